// The project's fixture-unit and pipe tables in the project file, with the settings that
// stand around each pipe table.
#include "model/project/CProject.h"

#include "common/CQuorvexFile.h"
#include "data/PipeTableDefaults.h"
#include "data/ProjectComponentDefaults.h"
#include "data/ProjectDefaults.h"
#include "data/ProjectTableDefaults.h"
#include "model/CCostData.h"
#include "platform/core/CArchive.h"

#include <algorithm>

namespace {

// Bytes a stored row or line takes at least, for checking counts against the bytes left.
constexpr ULONGLONG PipeFixtureRowBytes = 3 * sizeof(double);
constexpr ULONGLONG HeaterFixtureRowBytes = 2 * sizeof(double);
constexpr ULONGLONG DiameterRowBytes = 3 * sizeof(double);
constexpr ULONGLONG CostLineBytes = sizeof(WORD) + 1 + 4 * sizeof(double); // tag, flags, four inputs
constexpr ULONGLONG SizedCostLineBytes = sizeof(double) + CostLineBytes;

// Lists are counted in a byte: a writer stores at most this many entries of a list.
constexpr INT_PTR ByteCountLimit = 255;

// First versions of the table forms.
constexpr WORD FirstHydronicSteamTables = 10;    // excluded sizes only (to 11)
constexpr WORD FirstMaterialRecords = 12;        // hydronic and steam material records
constexpr WORD FirstDomesticDWVTables = 46;      // domestic and DWV tables (46 replaced by defaults)
constexpr WORD FirstFixtureUnitTables = 47;      // fixture-unit tables; domestic and DWV in their current form
constexpr WORD FirstHydronicSteamDiameters = 39; // hydronic/steam diameters, hydronic connection types
constexpr WORD FirstHydronicFittingTypes = 41;   // hydronic fitting lists per connection type
constexpr WORD FirstWholeDiameterLists = 52;
constexpr WORD FirstMaterialSetting = 22; // hydronic and steam material settings
constexpr WORD FirstLengthAllowance = 23; // hydronic length allowance
constexpr WORD FirstCostMultiplier = 14;  // hydronic and steam cost multipliers

enum class Service { Domestic, DWV, Hydronic, Steam };

// What the reader and writer of one pipe table need to know of its service.
struct TableForm {
    Service m_Service;
    const char* m_Name;    // "PipeDomestic" ..., as the file's checks name the table
    int m_ConnectionTypes; // 0 for steam
    double (*m_DefaultUnitLength)(BYTE, double);
    double (*m_DefaultMinimumLength)(BYTE, double);
};

const TableForm s_Domestic = {Service::Domestic, "PipeDomestic", PipeDomesticFittingConnectionType_Total,
                              GetDefaultPipeDomesticUnitLength, GetDefaultPipeDomesticMinimumLength};
const TableForm s_DWV = {Service::DWV, "PipeDWV", PipeDWVFittingConnectionType_Total, GetDefaultPipeDWVUnitLength,
                         GetDefaultPipeDWVMinimumLength};
const TableForm s_Hydronic = {Service::Hydronic, "PipeHydronic", PipeHydronicFittingConnectionType_Total,
                              GetDefaultPipeHydronicUnitLength, GetDefaultPipeHydronicMinimumLength};
const TableForm s_Steam = {Service::Steam, "PipeSteam", 0, GetDefaultPipeSteamUnitLength,
                           GetDefaultPipeSteamMinimumLength};

bool IsHydronicOrSteam(const TableForm& form)
{
    return form.m_Service == Service::Hydronic || form.m_Service == Service::Steam;
}

// The materials whose default lengths came after their two stored lengths did: their rows take
// the default lengths instead of the stored ones.
bool HasLaterDefaultLengths(const TableForm& form, int material)
{
    switch (form.m_Service) {
    case Service::Domestic:
        return material >= 26 && material <= 28;
    case Service::DWV:
        return material == 20;
    case Service::Hydronic:
        return material == 8 || (material >= 22 && material <= 24);
    case Service::Steam:
        return false;
    }
    return false;
}

[[noreturn]] void ThrowFormat(CArchive& ar, WORD version, const CString& text)
{
    ThrowInvalidFileFormat(ar, version, CProject::FileVersion, text);
}

BYTE CountByte(INT_PTR size)
{
    return static_cast<BYTE>(std::min(size, ByteCountLimit));
}

// ---- Writing

// A tagged cost line; null writes an empty line.
void WriteLine(CArchive& ar, CQuorvexFile* file, const CCostData* line)
{
    CCostData copy = line ? *line : CCostData();
    ar << static_cast<WORD>(ClassTag::CostData);
    copy.Serialize(ar, file);
}

const CCostData* LineAt(const CCostDataArray& lines, INT_PTR i)
{
    return i < lines.GetSize() ? lines.GetAt(i) : nullptr;
}

void WriteTable(CArchive& ar, CQuorvexFile* file, const CPipeTable& table, const TableForm& form)
{
    ar << static_cast<BYTE>(table.GetMaterialCount());
    for (int m = 0; m < table.GetMaterialCount(); ++m) {
        if (form.m_Service != Service::Steam)
            ar << table.GetFittingConnectionType(m);

        const CPipeDiameterDataArray& rows = table.DiameterData(m);
        const BYTE rowCount = CountByte(rows.GetSize());
        ar << rowCount;
        for (INT_PTR i = 0; i < rowCount; ++i)
            ar << rows[i].m_NominalSize << rows[i].m_UnitLength << rows[i].m_MinimumLength;

        const CMyArray<double, double>& excluded = table.ExcludedSizes(m);
        const BYTE excludedCount = CountByte(excluded.GetSize());
        ar << excludedCount;
        for (INT_PTR i = 0; i < excludedCount; ++i)
            ar << excluded[i];

        // Each cost size with its pipe line; a missing line is written empty so that the two
        // lists come back parallel.
        const CMyArray<double, double>& sizes = table.CostSizes(m);
        const BYTE costCount = CountByte(sizes.GetSize());
        ar << costCount;
        for (INT_PTR i = 0; i < costCount; ++i) {
            ar << sizes[i];
            WriteLine(ar, file, LineAt(table.CostData(m), i));
        }

        ar << static_cast<BYTE>(CPipeTable::FittingKinds);
        if (form.m_Service == Service::Steam) {
            // One line per cost size and fitting kind, without a count: a shorter list is
            // filled with empty lines, a longer one cut to the cost sizes.
            for (int k = 0; k < CPipeTable::FittingKinds; ++k)
                for (INT_PTR i = 0; i < costCount; ++i)
                    WriteLine(ar, file, LineAt(table.FittingCostData(m, k, 0), i));
            continue;
        }
        ar << static_cast<BYTE>(form.m_ConnectionTypes);
        for (int k = 0; k < CPipeTable::FittingKinds; ++k) {
            for (int t = 0; t < form.m_ConnectionTypes; ++t) {
                const CCostDataArray& lines = table.FittingCostData(m, k, t);
                const BYTE lineCount = CountByte(lines.GetSize());
                ar << lineCount;
                for (INT_PTR i = 0; i < lineCount; ++i)
                    WriteLine(ar, file, lines.GetAt(i));
            }
        }
    }
}

// ---- Reading

// The byte count of a list about to be read, checked against the bytes left: every element
// takes at least bytesEach.
BYTE ReadByteCount(CArchive& ar, ULONGLONG bytesEach)
{
    BYTE count = 0;
    ar >> count;
    ar.CheckCount(count, bytesEach);
    return count;
}

// Reads one tagged cost line into the list (which owns it before it reads itself).
void ReadLine(CArchive& ar, CQuorvexFile* file, WORD version, CCostDataArray& lines, const CString& member)
{
    WORD tag = 0;
    ar >> tag;
    if (tag != ClassTag::CostData)
        ThrowFormat(ar, version, "CProject: " + member + ": Unsupported Object Type");
    CCostData* line = new CCostData;
    lines.Add(line);
    line->Serialize(ar, file);
}

// The diameter rows of a material record.
void ReadDiameters(CArchive& ar, WORD version, CPipeTable& table, const CPipeTable& defaults, const TableForm& form,
                   int m)
{
    CPipeDiameterDataArray& rows = table.DiameterData(m);
    if (IsHydronicOrSteam(form) && version < FirstHydronicSteamDiameters) {
        rows.Copy(defaults.DiameterData(m));
    } else if (version >= FirstWholeDiameterLists) {
        const BYTE count = ReadByteCount(ar, DiameterRowBytes);
        rows.RemoveAll();
        for (BYTE i = 0; i < count; ++i) {
            CPipeDiameterData row;
            ar >> row.m_NominalSize >> row.m_UnitLength >> row.m_MinimumLength;
            rows.Add(row);
        }
    } else {
        // One unit length and one minimum length for the whole material, each set into every
        // default row when it is given (0.1 or more).
        double unitLength = 0.0;
        double minimumLength = 0.0;
        ar >> unitLength >> minimumLength;
        rows.Copy(defaults.DiameterData(m));
        for (CPipeDiameterData& row : rows) {
            if (HasLaterDefaultLengths(form, m)) {
                row.m_UnitLength = form.m_DefaultUnitLength(static_cast<BYTE>(m), row.m_NominalSize);
                row.m_MinimumLength = form.m_DefaultMinimumLength(static_cast<BYTE>(m), row.m_NominalSize);
                continue;
            }
            if (unitLength >= 0.1)
                row.m_UnitLength = unitLength;
            if (minimumLength >= 0.1)
                row.m_MinimumLength = minimumLength;
        }
    }
    MergePipeDiameterList(rows, defaults.DiameterData(m));
}

// One material's excluded sizes: a byte count, checked against the bytes left, then the
// sizes.
void ReadExcludedSizes(CArchive& ar, CMyArray<double, double>& excluded)
{
    const BYTE count = ReadByteCount(ar, sizeof(double));
    excluded.RemoveAll();
    for (BYTE i = 0; i < count; ++i) {
        double size = 0.0;
        ar >> size;
        excluded.Add(size);
    }
}

// Reads the material records of one table written from version 12 on into table, which holds
// the defaults.
void ReadTable(CArchive& ar, CQuorvexFile* file, WORD version, CPipeTable& table, const CPipeTable& defaults,
               const TableForm& form)
{
    const CString name = form.m_Name;
    BYTE count = 0;
    ar >> count;
    if (count > table.GetMaterialCount())
        ThrowFormat(ar, version, "CProject: bCount > " + name + "Material_Total");

    for (int m = 0; m < count; ++m) {
        bool hasType = false;
        switch (form.m_Service) {
        case Service::Domestic:
        case Service::DWV:
            hasType = version >= FirstFixtureUnitTables;
            break;
        case Service::Hydronic:
            hasType = version >= FirstHydronicSteamDiameters;
            break;
        case Service::Steam:
            break;
        }
        if (hasType)
            ar >> table.FittingConnectionType(m);

        ReadDiameters(ar, version, table, defaults, form, m);

        ReadExcludedSizes(ar, table.ExcludedSizes(m));

        table.ClearCosts(m);
        const BYTE costCount = ReadByteCount(ar, SizedCostLineBytes);
        for (BYTE i = 0; i < costCount; ++i) {
            double size = 0.0;
            ar >> size;
            table.CostSizes(m).Add(size);
            ReadLine(ar, file, version, table.CostData(m), "m_" + name + "CostData");
        }
        // Older hydronic and steam costs were per foot; they become per stock length.
        if (IsHydronicOrSteam(form) && version < FirstHydronicSteamDiameters && !table.DiameterData(m).IsEmpty()) {
            const double unitLength = table.DiameterData(m)[0].m_UnitLength;
            for (CCostData* line : table.CostData(m))
                line->SetMaterialCost(line->GetMaterialCost() * unitLength);
        }

        BYTE kinds = 0;
        ar >> kinds;
        if (kinds > CPipeTable::FittingKinds)
            ThrowFormat(ar, version, "CProject: bFittingCostDataTotal > " + name + "FittingCostData_Total");
        const CString fittingsMember = "m_" + name + "FittingsCostData";

        // Lists without counts: one line per cost size, connection type 0 only.
        const bool uncounted = form.m_Service == Service::Steam ||
                               (form.m_Service == Service::Hydronic && version < FirstHydronicFittingTypes);
        int types = form.m_ConnectionTypes;
        if (form.m_Service != Service::Steam &&
            (form.m_Service != Service::Hydronic || version >= FirstHydronicSteamDiameters)) {
            BYTE typeCount = 0;
            ar >> typeCount;
            if (typeCount > form.m_ConnectionTypes)
                ThrowFormat(ar, version,
                            "CProject: bFittingConnectionTypeTotal > " + name + "FittingConnectionType_Total");
            types = typeCount;
        }
        if (uncounted) {
            ar.CheckCount(static_cast<ULONGLONG>(kinds) * costCount, CostLineBytes);
            for (int k = 0; k < kinds; ++k)
                for (BYTE i = 0; i < costCount; ++i)
                    ReadLine(ar, file, version, table.FittingCostData(m, k, 0), fittingsMember);
            continue;
        }
        for (int k = 0; k < kinds; ++k) {
            for (int t = 0; t < types; ++t) {
                const BYTE lineCount = ReadByteCount(ar, CostLineBytes);
                for (BYTE i = 0; i < lineCount; ++i)
                    ReadLine(ar, file, version, table.FittingCostData(m, k, t), fittingsMember);
            }
        }
    }
}

// Hydronic and steam tables of versions 10 and 11: the excluded sizes of the first materials.
void ReadExcludedSizeLists(CArchive& ar, CPipeTable& table, int materials)
{
    for (int m = 0; m < materials; ++m)
        ReadExcludedSizes(ar, table.ExcludedSizes(m));
}

// A table with the settings before and after it: material, length allowance (not for steam),
// the records, cost multiplier and, except for steam, the tag prefix of the pipe class.
struct TableSettings {
    BYTE& m_Material;
    double* m_LengthAllowance; // null for steam
    double& m_CostMultiplier;
    CString* m_TagPrefix; // null for steam (its prefix follows with the later settings)
};

void WriteTableWithSettings(CArchive& ar, CQuorvexFile* file, const CPipeTable& table, const TableForm& form,
                            const TableSettings& s)
{
    ar << s.m_Material;
    if (s.m_LengthAllowance)
        ar << *s.m_LengthAllowance;
    WriteTable(ar, file, table, form);
    ar << s.m_CostMultiplier;
    if (s.m_TagPrefix)
        ar << *s.m_TagPrefix;
}

// Domestic water and drain-waste-vent, which appear together from version 46.
void ReadDomesticOrDWV(CArchive& ar, CQuorvexFile* file, WORD version, CPipeTable& table, const CPipeTable& defaults,
                       const TableForm& form, const TableSettings& s)
{
    table = defaults;
    if (version < FirstDomesticDWVTables)
        return;
    ar >> s.m_Material >> *s.m_LengthAllowance;
    if (version < FirstFixtureUnitTables) {
        // The first form of these tables is read past; the table and its settings start again
        // from the defaults.
        CPipeTable scratch(defaults);
        ReadTable(ar, file, version, scratch, defaults, form);
    } else {
        ReadTable(ar, file, version, table, defaults, form);
    }
    ar >> s.m_CostMultiplier >> *s.m_TagPrefix;
    if (version < FirstFixtureUnitTables) {
        const ProjectDefaults& d = GetProjectDefaults();
        const bool domestic = form.m_Service == Service::Domestic;
        s.m_Material = domestic ? d.m_PipeDomesticMaterial : d.m_PipeDWVMaterial;
        *s.m_LengthAllowance = domestic ? d.m_PipeDomesticLengthAllowance : d.m_PipeDWVLengthAllowance;
        s.m_CostMultiplier =
            domestic ? d.m_PipeDomesticNonStandardTeeCostMultiplier : d.m_PipeDWVNonStandardTeeCostMultiplier;
        *s.m_TagPrefix =
            ProjectComponentDefaults::Get().GetTagPrefix(domestic ? TagPrefix::PipeDomestic : TagPrefix::PipeDWV);
    }
}

} // namespace

void CProject::SerializeFixtureUnitTables(CArchive& ar, CQuorvexFile*, WORD version)
{
    if (ar.IsStoring()) {
        ar << static_cast<DWORD>(m_DomesticPipeFixtureUnitsToFlowArray.GetSize());
        for (const CDomesticPipeFixtureUnitsToFlow* row : m_DomesticPipeFixtureUnitsToFlowArray)
            ar << row->m_FixtureUnits << row->m_FlowFlushTank << row->m_FlowFlushometer;
        ar << static_cast<BYTE>(ProjectHunterCurveSystemType_Total);
        for (const CDomesticWaterHeaterFixtureUnitsToFlowArray& table : m_DomesticWaterHeaterFixtureUnitsToFlowArray) {
            ar << static_cast<DWORD>(table.GetSize());
            for (const CDomesticWaterHeaterFixtureUnitsToFlow* row : table)
                ar << row->m_FixtureUnits << row->m_Flow;
        }
        return;
    }
    if (version < FirstFixtureUnitTables)
        return;

    m_DomesticPipeFixtureUnitsToFlowArray.DeleteAll();
    for (CDomesticWaterHeaterFixtureUnitsToFlowArray& table : m_DomesticWaterHeaterFixtureUnitsToFlowArray)
        table.DeleteAll();

    DWORD count = 0;
    ar >> count;
    ar.CheckCount(count, PipeFixtureRowBytes);
    for (DWORD i = 0; i < count; ++i) {
        double units = 0.0, flushTank = 0.0, flushometer = 0.0;
        ar >> units >> flushTank >> flushometer;
        m_DomesticPipeFixtureUnitsToFlowArray.AddRow(units, flushTank, flushometer);
    }
    BYTE types = 0;
    ar >> types;
    if (types > ProjectHunterCurveSystemType_Total)
        ThrowFormat(ar, version, "CProject: bCount > ProjectHunterCurveSystemType_Total");
    for (BYTE type = 0; type < types; ++type) {
        ar >> count;
        ar.CheckCount(count, HeaterFixtureRowBytes);
        for (DWORD i = 0; i < count; ++i) {
            double units = 0.0, flow = 0.0;
            ar >> units >> flow;
            m_DomesticWaterHeaterFixtureUnitsToFlowArray[type].AddRow(units, flow);
        }
    }
}

void CProject::SerializePipeTables(CArchive& ar, CQuorvexFile* file, WORD version)
{
    const TableSettings domestic{m_PipeDomesticMaterial, &m_PipeDomesticLengthAllowance,
                                 m_PipeDomesticNonStandardTeeCostMultiplier,
                                 &m_ComponentSettings.TagPrefixRef(TagPrefix::PipeDomestic)};
    const TableSettings dwv{m_PipeDWVMaterial, &m_PipeDWVLengthAllowance, m_PipeDWVNonStandardTeeCostMultiplier,
                            &m_ComponentSettings.TagPrefixRef(TagPrefix::PipeDWV)};
    const TableSettings hydronic{m_PipeHydronicMaterial, &m_PipeHydronicLengthAllowance,
                                 m_PipeHydronicNonStandardTeeCostMultiplier,
                                 &m_ComponentSettings.TagPrefixRef(TagPrefix::PipeHydronic)};
    const TableSettings steam{m_PipeSteamMaterial, nullptr, m_PipeSteamNonStandardTeeCostMultiplier, nullptr};

    if (ar.IsStoring()) {
        WriteTableWithSettings(ar, file, m_PipeDomesticTable, s_Domestic, domestic);
        WriteTableWithSettings(ar, file, m_PipeDWVTable, s_DWV, dwv);
        WriteTableWithSettings(ar, file, m_PipeHydronicTable, s_Hydronic, hydronic);
        WriteTableWithSettings(ar, file, m_PipeSteamTable, s_Steam, steam);
        return;
    }

    const ProjectTableDefaults& defaults = GetProjectTableDefaults();
    ReadDomesticOrDWV(ar, file, version, m_PipeDomesticTable, defaults.m_PipeDomesticTable, s_Domestic, domestic);
    ReadDomesticOrDWV(ar, file, version, m_PipeDWVTable, defaults.m_PipeDWVTable, s_DWV, dwv);

    // Hydronic.
    if (version >= FirstMaterialSetting)
        ar >> hydronic.m_Material;
    if (version >= FirstLengthAllowance)
        ar >> *hydronic.m_LengthAllowance;
    m_PipeHydronicTable = defaults.m_PipeHydronicTable;
    if (version >= FirstMaterialRecords)
        ReadTable(ar, file, version, m_PipeHydronicTable, defaults.m_PipeHydronicTable, s_Hydronic);
    else if (version >= FirstHydronicSteamTables)
        ReadExcludedSizeLists(ar, m_PipeHydronicTable, 5);
    if (version >= FirstCostMultiplier)
        ar >> hydronic.m_CostMultiplier;
    if (version >= 1)
        ar >> *hydronic.m_TagPrefix;

    // Steam.
    if (version >= FirstMaterialSetting)
        ar >> steam.m_Material;
    m_PipeSteamTable = defaults.m_PipeSteamTable;
    if (version >= FirstMaterialRecords)
        ReadTable(ar, file, version, m_PipeSteamTable, defaults.m_PipeSteamTable, s_Steam);
    else if (version >= FirstHydronicSteamTables)
        ReadExcludedSizeLists(ar, m_PipeSteamTable, PipeSteamMaterial_Total);
    if (version >= FirstCostMultiplier)
        ar >> steam.m_CostMultiplier;
}
