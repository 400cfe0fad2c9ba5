// The project's settings blocks of the project file: every setting written and read back, the
// blocks of older versions written by this test's own writer and read as they say.
#include "model/project/CProject.h"

#include "model/CCostData.h"
#include "model/tests/RecordArchive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

// A named namespace: the test files of a unity build share one translation unit.
namespace ProjectFileSettingsTest {

using namespace RecordArchive;

constexpr WORD Current = 57;

// ---- Passing blocks through memory

// The archive steps of one test: a memory file written, or read with a file's version table.
using Step = std::function<void(CProject&, CArchive&, CQuorvexFile*)>;

Bytes StoreWith(CProject& project, CQuorvexFile& file, const Step& step)
{
    CMemFile mem;
    {
        CArchive ar(&mem, CArchive::store);
        step(project, ar, &file);
        ar.Close();
    }
    return Bytes(mem.GetData(), mem.GetData() + mem.GetLength());
}

// Reads the bytes; returns how many were left unread.
ULONGLONG LoadWith(CProject& project, const Bytes& bytes, CQuorvexFile& file, const Step& step)
{
    CMemFile mem(bytes.data(), bytes.size());
    CArchive ar(&mem, CArchive::load);
    step(project, ar, &file);
    return ar.GetRemaining();
}

// The three blocks one after the other, as the project file holds them around its lists and
// tables.
Step AllBlocks(WORD version)
{
    return [version](CProject& p, CArchive& ar, CQuorvexFile* file) {
        p.SerializeSettingsHead(ar, file, version);
        p.SerializeSettingsAfterNotes(ar, file, version);
        p.SerializeSettingsAfterPipeTables(ar, file, version);
    };
}
Step Head(WORD version)
{
    return [version](CProject& p, CArchive& ar, CQuorvexFile* file) { p.SerializeSettingsHead(ar, file, version); };
}

// A file whose table holds what another file's writer entered.
void CopyTable(CQuorvexFile& to, const CQuorvexFile& from)
{
    for (const CObjectVersion& entry : from.GetVersionTable())
        to.AddObjectVersion(entry.m_Tag, entry.m_Version);
}

// The value types' own record tables, as a file of any version lists them.
void FillValueTypes(CQuorvexFile& file)
{
    FillTable(file, {{ClassTag::PsychrometricData, 0},
                     {ClassTag::VoltPhase, 0},
                     {ClassTag::QuorvexFont, 1},
                     {ClassTag::CostData, 0}});
}

// ---- Giving every setting a value of its own

// The pipe tables' scalars and tag prefixes are the pipe tables' block, not these.
bool IsPipeTableSetting(const SharedSettingField& field)
{
    return std::string(field.m_Name).rfind("m_Pipe", 0) == 0;
}
bool IsPipeTablePrefix(int which)
{
    return which == TagPrefix::PipeDomestic || which == TagPrefix::PipeDWV || which == TagPrefix::PipeHydronic;
}

// Changes a value to another one of its kind; n makes each changed value its own.
struct Changer {
    int n = 0;
    void operator()(BYTE& v) { v = v == 0 ? 1 : v == 1 ? 0 : static_cast<BYTE>(v + 1); }
    void operator()(bool& v) { v = !v; }
    void operator()(WORD& v) { v = static_cast<WORD>(v + 7); }
    void operator()(int& v) { v += 3; }
    void operator()(DWORD& v) { v ^= 0x5A5A5A; }
    void operator()(double& v) { v += 0.375 + 0.125 * ++n; }
    void operator()(CString& v) { v += "~" + std::to_string(++n); }
    void operator()(CSizeD& v) { v = CSizeD(v.cx + 0.5, v.cy + 0.25); }
    void operator()(CRectD& v) { v = CRectD(v.left + 0.125, v.top + 0.25, v.right + 0.375, v.bottom + 0.625); }
    void operator()(CVoltPhase& v) { v.Set(v.m_Volts + 11, v.m_Phases == 1 ? 3 : 1); }
    void operator()(CPsychrometricData& v)
    {
        ++n;
        v = CPsychrometricData(50.0 + n, CPsychrometricData::GivenRelativeHumidity, 0.2 + 0.01 * n);
    }
    void operator()(CQuorvexFont& v)
    {
        ++n;
        v.SetPointSize(7.0 + 0.5 * n);
        v.SetColour(0x010203 * n);
    }
    void operator()(CAnnotationTypeHiddenArray& v)
    {
        v.SetItemHidden(5, 7, true);
        v.SetItemHidden(9, 3, true);
        v.SetItemHidden(9, 11, true);
    }
    template <class T, std::size_t N> void operator()(T (&values)[N])
    {
        for (T& value : values)
            (*this)(value);
    }
};

// The two values differ as the settings comparison sees them.
struct Differ {
    template <class T> bool operator()(const T& a, const T& b) const { return a != b; }
    bool operator()(const CQuorvexFont& a, const CQuorvexFont& b) const { return a.IsDifferent(b); }
    bool operator()(const CSizeD& a, const CSizeD& b) const { return a.cx != b.cx || a.cy != b.cy; }
    bool operator()(const CRectD& a, const CRectD& b) const
    {
        return a.left != b.left || a.top != b.top || a.right != b.right || a.bottom != b.bottom;
    }
    template <class T, std::size_t N> bool operator()(const T (&a)[N], const T (&b)[N]) const
    {
        for (std::size_t i = 0; i < N; ++i)
            if ((*this)(a[i], b[i]))
                return true;
        return false;
    }
};

// Every setting that the three blocks hold, other than the pipe tables' own, changed from the
// new project's value.
void ChangeEverySetting(CProject& p)
{
    Changer change;
    std::set<const void*> changed; // a member that two rows name changes once
    for (const SharedSettingField& field : GetSharedSettingFields()) {
        if (field.m_Copy == SharedSettingCopy::None || IsPipeTableSetting(field))
            continue;
        VisitSharedSetting(field, static_cast<ProjectSharedSettings&>(p), [&](auto& value) {
            if (changed.insert(&value).second)
                change(value);
        });
    }
    // Loaded coordination flags come from the file only within the kinds mask.
    p.m_CoordinationMask = 0x3FF;
    p.m_CoordinationFlags = 0x0B ^ 0x25A;

    p.m_ProjectName = "Riverside Annex";
    p.m_ProjectLocation = "Block C";
    p.m_LoadCalculationMethod = 0;
    p.m_SchematicScale = 1.5;
    p.m_FloorPlanGridSpacing = 18.0;
    p.m_ColourScheme = 2;
    p.m_AnnotationItems = 0x7F3;
    p.m_NorthOrientation = 5;
    p.m_bLoadHeating = 0;
    p.m_bLoadCooling = 0;
    p.m_IndoorAir[0] = CPsychrometricData(68.0, CPsychrometricData::GivenRelativeHumidity, 0.35);
    p.m_IndoorAir[1] = CPsychrometricData(76.0, CPsychrometricData::GivenWetBulb, 63.0);

    CASHRAECLTDDataProject& cltd = p.m_ASHRAECLTDDataProject;
    cltd.m_bSingleFamilyDetached = 0;
    cltd.m_InfiltrationClass = 3;
    cltd.m_HeatingSafetyFactor = 0.15;
    cltd.m_CoolingSafetyFactor = 0.2;
    cltd.m_bInputUValues = 1;
    CManualJDataProject& mj = p.m_ManualJDataProject;
    mj.m_ConstructionTightness = 4;
    mj.m_WindSpeed[0] = 12.5;
    mj.m_WindSpeed[1] = 5.0;
    mj.m_EffectiveLeakageArea = 80.0;
    mj.m_ShieldingClass = 3;
    mj.m_Bedrooms = 4;
    mj.m_Guests = 2;
    mj.m_Fireplaces = 1;
    mj.m_bEngineeredVentilation = 1;
    mj.m_bDuctedToReturn = 0;
    mj.m_bVentilationAsAirflow = 1;
    mj.m_VentilationAirChanges = 0.35;
    mj.m_VentilationAirflow = 60.0;
    mj.m_bVentilationIncludesInfiltration = 0;
    mj.m_DesignerVentilation = 45.0;
    mj.m_bOccupantsByASHRAE622 = 0;
    mj.m_bEngineeredExhaust = 1;
    mj.m_DesignerExhaust = 30.0;
    mj.m_CombustionAirLoad = 1200.0;
    mj.m_DefaultApplianceLoad = 2;
    mj.m_Walls[1].m_Type = 14;
    mj.m_Ceilings[1].m_Angle = 30.0;
    mj.m_Floors[3].m_bRadiantHeating = 1;
    p.m_ASHRAE62DataProject.m_DistributionConfiguration[0] = 7;
    p.m_ASHRAE62DataProject.m_DistributionConfiguration[1] = 9;
    CPDFFile pdf;
    pdf.m_Path = "C:\\Plans\\Level 1.pdf";
    p.m_PDFBackground.m_fileArray.Add(pdf);
    CPDFMapping mapping;
    mapping.m_bVisible = 0;
    mapping.m_Column = 2;
    mapping.m_Row = 3;
    mapping.m_FileIndex = 0;
    mapping.m_Page = 4;
    mapping.SetOffsetX(-1.25);
    mapping.SetOffsetY(0.5);
    mapping.m_Scale = 0.75;
    mapping.m_Rotation = 3;
    p.m_PDFBackground.m_mappingArray.Add(mapping);

    CProjectComponentSettings& cs = p.m_ComponentSettings;
    for (int i = 0; i < TagPrefix::Count; ++i)
        if (!IsPipeTablePrefix(i))
            cs.SetTagPrefix(i, "P" + std::to_string(i));
    for (int i = 0; i < CalloutText::Count; ++i)
        cs.SetCalloutText(i, "C" + std::to_string(i));
    change(cs.m_ActiveChilledBeamPrimaryAir);
    change(cs.m_ActiveChilledBeamRoomAir);
    change(cs.m_bActiveChilledBeamUseActualHeadLoss);
    change(cs.m_FanCoilFanSpeed);
    change(cs.m_FanCoilAllowedLoadDeficiency);
    change(cs.m_FanCoilAllowedAirflowDeficiency);
    change(cs.m_FanCoilEnteringAir);
    change(cs.m_bFanCoilIgnoreDesignHeadLoss);
    change(cs.m_FinnedRadiatorAllowedLoadDeficiency);
    change(cs.m_FinnedRadiatorEnteringAir);
    change(cs.m_bFinnedRadiatorIgnoreDesignHeadLoss);
    change(cs.m_HeatPumpFAFanSpeed);
    change(cs.m_HeatPumpFAAllowedLoadDeficiency);
    change(cs.m_HeatPumpFAAllowedAirflowDeficiency);
    change(cs.m_HeatPumpFAEnteringAir);
    change(cs.m_bHeatPumpFAIgnoreDesignHeadLoss);
    change(cs.m_PassiveChilledBeamRoomAir);
    change(cs.m_bPassiveChilledBeamUseActualHeadLoss);
    change(cs.m_UnitHeaterAllowedLoadDeficiency);
    change(cs.m_UnitHeaterAllowedAirflowDeficiency);
    change(cs.m_UnitHeaterEnteringAir);
    change(cs.m_bUnitHeaterIgnoreDesignHeadLoss);
    cs.m_DuctCost.SetMaterialCost(3.5);
    cs.m_DuctCost.SetLaborPerUnit(0.25);
    change(cs.m_DuctCostWasteAllowance);
    for (int k = 0; k < 4; ++k) {
        cs.m_WiringCost[k].SetMaterialCost(0.5 + k);
        cs.m_WiringCost[k].SetLaborRate(40.0 + k);
        change(cs.m_WiringCostWasteAllowance[k]);
    }
}

TEST(ProjectFileSettings, EverySettingGivenItsOwnValueIsWrittenAndReadBack)
{
    CProject source;
    ChangeEverySetting(source);
    const CProject fresh;

    // Each shared setting really was changed, so that the round trip below sees it.
    for (const SharedSettingField& field : GetSharedSettingFields()) {
        if (field.m_Copy == SharedSettingCopy::None || IsPipeTableSetting(field))
            continue;
        bool differs = false;
        VisitSharedSettingPair(field, static_cast<const ProjectSharedSettings&>(source),
                               static_cast<const ProjectSharedSettings&>(fresh),
                               [&](const auto& a, const auto& b) { differs = Differ{}(a, b); });
        EXPECT_TRUE(differs) << field.m_Name << " kept its new-project value";
    }
    ASSERT_TRUE(source.SettingsDiffer(fresh));

    CQuorvexFile written;
    const Bytes bytes = StoreWith(source, written, AllBlocks(Current));
    CQuorvexFile reading;
    CopyTable(reading, written);
    CProject loaded;
    EXPECT_EQ(0u, LoadWith(loaded, bytes, reading, AllBlocks(Current)));
    EXPECT_FALSE(loaded.SettingsDiffer(source));
    EXPECT_FALSE(source.SettingsDiffer(loaded));
    // The records the file version table must list for a reader.
    for (WORD tag : {ClassTag::PsychrometricData, ClassTag::VoltPhase, ClassTag::QuorvexFont, ClassTag::CostData,
                     ClassTag::AnnotationTypeHidden, ClassTag::ASHRAECLTDDataProject, ClassTag::ManualJDataProject,
                     ClassTag::ASHRAE62DataProject, ClassTag::PDF, ClassTag::PDFFile, ClassTag::PDFMapping})
        EXPECT_NE(AbsentObjectVersion, written.GetObjectVersion(tag)) << std::hex << tag;

    // A loaded project differs again as soon as one value does.
    loaded.m_ComponentSettings.SetTagPrefix(TagPrefix::WiringControlPower, "WCP");
    EXPECT_TRUE(loaded.SettingsDiffer(source));
}

TEST(ProjectFileSettings, TheCurrentVersionReadsExactlyWhatANewProjectWrites)
{
    CProject source;
    CQuorvexFile written;
    const Bytes bytes = StoreWith(source, written, AllBlocks(Current));
    CQuorvexFile reading;
    CopyTable(reading, written);
    CProject loaded;
    ChangeEverySetting(loaded);
    loaded.m_CoordinationFlags = 0x0B ^ 0x5A; // within the file's mask 0xFF, so all of them are read
    EXPECT_EQ(0u, LoadWith(loaded, bytes, reading, AllBlocks(Current)));
    EXPECT_FALSE(loaded.SettingsDiffer(source));
}

// ---- Blocks 1 to 7 of older versions, written by this test's own writer

// The values the writer puts into a head block. Records (air states, supplies, fonts, the
// load-method records) are written by their own classes at their defaults.
struct HeadValues {
    DWORD flags = 0x00001A06;         // from 9
    DWORD domesticFlags = 0x0F;       // from 46
    BYTE flagBytes[2] = {0x00, 0x00}; // 0 to 8; the second from 6
    CString name = "Boiler House";
    CString location = "Level 2";
    BYTE loadMethod = 0; // from 50
    double altitude = 2500.0;
    BYTE ventilation[2] = {4, 6}; // 54 to 56
    DWORD items = 0x33;           // a byte before 14
    DWORD coordinationMask = 0x0F;
    DWORD coordinationFlags = 0xF4;
    BYTE outputCount = 12;
    BYTE outputs[12][2] = {{1, 5}, {1, 4}, {0, 3}, {1, 2}, {0, 1}, {1, 0},
                           {0, 5}, {1, 4}, {0, 3}, {1, 2}, {0, 1}, {1, 0}};
    BYTE oldCoordination[4] = {0x05, 0, 7, 3}; // 7 to 11: flag bits, then outputs 0 to 2
    double schematicScale = 1.25;
    double motorSize = 2.0; // hp
    CVoltPhase smallMotor{230, 1};
    CString printer = "Plotter A";
    int oldPage[2] = {850, 1100};          // hundredths of an inch, before 14
    int oldMargins[4] = {25, 50, 75, 100}; // hundredths of an inch, before 14
    CSizeD page{11.0, 17.0};               // from 14
    CRectD margins{0.3, 0.4, 0.6, 0.7};    // from 14
    BYTE orientation = 1;
    WORD paperNumber = 9;
};

// The head block of a file of version v, written field by field in the file's order.
Bytes WriteHead(WORD v, const HeadValues& h, CQuorvexFile& file)
{
    CMemFile mem;
    CArchive ar(&mem, CArchive::store);
    const auto records = [&](auto&... record) { (record.Serialize(ar, &file), ...); };
    const auto flag = [&](bool value) { ar << value; };
    if (v >= 9)
        ar << h.flags;
    if (v >= 46)
        ar << h.domesticFlags;
    if (v <= 8) {
        ar << h.flagBytes[0];
        if (v >= 6)
            ar << h.flagBytes[1];
    }
    if (v >= 28)
        flag(true);
    if (v >= 14) {
        flag(true);
        flag(false);
        ar << BYTE{0x5C}; // reserved
    }
    if (v >= 48)
        ar << BYTE{0x5C}; // reserved
    if (v >= 29 && v <= 42)
        flag(true); // dropped
    ar << h.name << h.location;
    if (v >= 50) {
        ar << h.loadMethod;
        CASHRAECLTDDataProject cltd;
        CManualJDataProject manualJ;
        records(cltd, manualJ);
    }
    if (v >= 14) {
        flag(true);
        ar << CString("Canada") << CString("Ontario") << CString("Ottawa") << 45.3 << true << 75.7 << false;
    }
    if (v >= 26)
        ar << 41.0;
    if (v >= 14)
        ar << 21.0;
    ar << h.altitude;
    for (int season = 0; season < 2; ++season) {
        CPsychrometricData air(season == 0 ? 5.0 : 88.0, CPsychrometricData::GivenWetBulb, season == 0 ? 4.0 : 72.0);
        records(air);
        if (v >= 50) {
            CPsychrometricData indoor;
            records(indoor);
        }
        if (v >= 54 && v <= 56)
            ar << h.ventilation[season];
    }
    if (v >= 14)
        ar << h.items;
    else
        ar << static_cast<BYTE>(h.items);
    if (v >= 27)
        ar << true << DWORD{0x11} << DWORD{0x22} << DWORD{0x33};
    if (v >= 51)
        ar << DWORD{0};
    if (v >= 12)
        ar << h.coordinationMask << h.coordinationFlags;
    if (v >= 40)
        flag(true);
    if (v >= 12) {
        ar << h.outputCount;
        for (int i = 0; i < h.outputCount && i < 12; ++i)
            ar << h.outputs[i][0] << h.outputs[i][1];
    }
    if (v >= 7 && v <= 11)
        for (BYTE value : h.oldCoordination)
            ar << value;
    ar << h.schematicScale;
    if (v >= 28)
        ar << 0.25 << 4;
    if (v >= 14)
        ar << 0.03125 << 6.0;
    if (v >= 49) {
        CPDF pdf;
        records(pdf);
    }
    ar << BYTE{1};
    CVoltPhase large(575, 3);
    CVoltPhase small = h.smallMotor;
    records(large, small);
    ar << h.motorSize;
    CVoltPhase other(240, 1);
    if (v >= 48)
        records(other);
    if (v >= 18)
        records(other);
    if (v >= 24)
        records(other);
    if (v >= 24 && v <= 48)
        records(other); // dropped
    if (v >= 27)
        records(other, other, other);
    if (v >= 48)
        records(other);
    if (v >= 10)
        ar << 2500.0 << 1000.0;
    if (v >= 57) {
        CASHRAE62DataProject ventilation;
        ventilation.m_DistributionConfiguration[0] = 1;
        ventilation.m_DistributionConfiguration[1] = 3;
        records(ventilation);
    }
    ar << h.printer;
    if (v >= 14)
        ar << h.page;
    else
        ar << h.oldPage[0] << h.oldPage[1];
    ar << h.orientation << h.paperNumber;
    if (v >= 14)
        ar << h.margins;
    else
        for (int value : h.oldMargins)
            ar << value;
    int fonts = 3 + 3;
    if (v >= 24)
        fonts += 2;
    if (v >= 14)
        fonts += 4 + 3;
    if (v >= 33)
        fonts += 2;
    for (int i = 0; i < fonts; ++i) {
        CQuorvexFont font("Courier New", 6.0 + i, i % 2 == 1);
        records(font);
    }
    ar.Close();
    return Bytes(mem.GetData(), mem.GetData() + mem.GetLength());
}

// Reads a head block of version v from the writer into a new project.
struct LoadedHead {
    explicit LoadedHead(WORD v, const HeadValues& values = HeadValues(),
                        const std::function<void(CProject&)>& prepare = nullptr)
    {
        if (prepare)
            prepare(project);
        CQuorvexFile written;
        const Bytes bytes = WriteHead(v, values, written);
        CQuorvexFile reading;
        CopyTable(reading, written);
        FillValueTypes(reading);
        left = LoadWith(project, bytes, reading, Head(v));
    }
    CProject project;
    ULONGLONG left = 0;
};

TEST(ProjectFileSettingsHead, EveryVersionIsReadToItsEnd)
{
    for (WORD v = 0; v <= Current; ++v) {
        LoadedHead head(v);
        const CProject& p = head.project;
        EXPECT_EQ(0u, head.left) << "version " << v;
        EXPECT_EQ(CString("Boiler House"), p.m_ProjectName) << v;
        EXPECT_EQ(CString("Level 2"), p.m_ProjectLocation) << v;
        EXPECT_EQ(2500.0, p.m_Altitude) << v;
        EXPECT_EQ(1.25, p.m_SchematicScale) << v;
        EXPECT_EQ(CString("Plotter A"), p.m_PrinterName) << v;
        EXPECT_EQ(9, p.m_PaperSizeNumber) << v;
        EXPECT_EQ(1, p.m_PageOrientation) << v;
        EXPECT_EQ(1, p.m_ColourScheme) << v;
        EXPECT_EQ(575, p.m_VoltPhaseMotorLarge.m_Volts) << v;
        EXPECT_EQ(230, p.m_VoltPhaseMotorSmall.m_Volts) << v;
        EXPECT_EQ(2.0, p.m_MotorLargeMinimumSize) << v;
        if (v >= 14) {
            EXPECT_EQ(CString("Ottawa"), p.m_WeatherStation) << v;
            EXPECT_EQ(45.3, p.m_Latitude) << v;
            EXPECT_EQ(75.7, p.m_Longitude) << v;
            EXPECT_EQ(0, p.m_bLongitudeEast) << v;
            EXPECT_EQ(21.0, p.m_MeanDailyRangeCooling) << v;
            EXPECT_EQ(0.03125, p.m_FloorPlanScale) << v;
            EXPECT_EQ(6.0, p.m_FloorPlanGridSpacing) << v;
            EXPECT_EQ(0, p.m_bSnapGridFloorPlan) << v;
        }
        EXPECT_EQ(v >= 26 ? 41.0 : CProject().m_MeanGroundTemperatureHeating, p.m_MeanGroundTemperatureHeating) << v;
        if (v >= 27) {
            EXPECT_EQ(0x11u, p.m_AnnotationColorHeating) << v;
            EXPECT_EQ(0x33u, p.m_AnnotationColorAll) << v;
        }
        if (v >= 28) {
            EXPECT_EQ(0.25, p.m_GridMajorSpacing) << v;
            EXPECT_EQ(4, p.m_GridMinorDivisions) << v;
        }
        EXPECT_EQ(v >= 10 ? 1000.0 : CProject().m_HeatingValueNaturalGas, p.m_HeatingValueNaturalGas) << v;
        EXPECT_EQ(v >= 27 ? 240 : CProject().m_VoltPhaseTerminalFanPowered.m_Volts,
                  p.m_VoltPhaseTerminalFanPowered.m_Volts)
            << v;
        EXPECT_EQ(v >= 12 ? 5 : CProject().m_CoordinationFormat[0], p.m_CoordinationFormat[0]) << v;
        // The last font the file holds is the floor-plan text's from 14, the schematic text's before.
        const int lastFont = v >= 14 ? ProjectFont::FloorPlanText : ProjectFont::Text;
        const int count = v >= 33 ? 17 : v >= 24 ? 15 : v >= 14 ? 13 : 6;
        EXPECT_DOUBLE_EQ((6.0 + count - 1) / 72.0, p.m_AnnotationFonts[lastFont].GetSize()) << v; // points -> in
    }
}

// Flag bytes of versions 0 to 8 and the flags word after them.
TEST(ProjectFileSettingsHead, OldFlagBytesBecomeTheFlagsWord)
{
    struct Case {
        const char* what;
        WORD version;
        BYTE first, second;
        DWORD flags;           // Project Flags after reading
        BYTE enable1, format1; // coordination output 1 afterwards (new project: 0, 2)
    };
    const Case cases[] = {
        // (0x00 | 0x50) << 8 = 0x5000; bit 30 below version 27; the low three bits cleared
        // before 7 and taken as output 1: enabled, bits 1 and 2 both set: format 4.
        {"version 6, 0x07 0x00", 6, 0x07, 0x00, 0x40005000, 1, 4},
        // From 7 the byte keeps its low bits; the outputs come from the coordination bytes
        // (here 7 for output 1: unchanged).
        {"version 8, 0x07 0x00", 8, 0x07, 0x00, 0x40005007, 0, 2},
        // Before 6 there is no second byte: 0x5000 | (0xF3 & ~7) = 0x50F0 | bit 30.
        {"version 5, bit 1 alone: format 0", 5, 0xF3, 0xAA, 0x400050F0, 1, 0},
        {"version 5, bit 2 alone: format 1", 5, 0x05, 0xAA, 0x40005000, 1, 1},
        {"version 5, bit 0 alone: format unchanged", 5, 0x01, 0xAA, 0x40005000, 1, 2},
        {"version 5, bit 0 clear: output untouched", 5, 0x06, 0xAA, 0x40005000, 0, 2},
        // Version 6 ORs the second byte into the fixed bits: (0x21 | 0x50) << 8 = 0x7100.
        {"version 6, second byte 0x21", 6, 0x08, 0x21, 0x40007108, 0, 2},
        {"version 0", 0, 0x80, 0x00, 0x40005080, 0, 2},
    };
    for (const Case& c : cases) {
        HeadValues values;
        values.flagBytes[0] = c.first;
        values.flagBytes[1] = c.second;
        values.oldCoordination[2] = 7; // output 1 unchanged by versions 7 to 11
        LoadedHead head(c.version, values);
        EXPECT_EQ(c.flags, head.project.m_OptionFlags) << c.what;
        EXPECT_EQ(c.enable1, head.project.m_CoordinationEnable[1]) << c.what;
        EXPECT_EQ(c.format1, head.project.m_CoordinationFormat[1]) << c.what;
    }
}

TEST(ProjectFileSettingsHead, TheFlagsWordGainsBit30Before27)
{
    HeadValues values;
    values.flags = 0x00001A06;
    EXPECT_EQ(0x40001A06u, LoadedHead(26, values).project.m_OptionFlags);
    EXPECT_EQ(0x00001A06u, LoadedHead(27, values).project.m_OptionFlags);
    // The unit system follows the word read: 0x20 metric, 0x400000 litres per second.
    values.flags = 0x00400020;
    EXPECT_EQ(UnitSystemMetricLps, LoadedHead(Current, values).project.m_UnitSystem.m_PrimarySystem);
}

TEST(ProjectFileSettingsHead, VersionFortySixClearsTwoDomesticBits)
{
    // 0x0F with bits 2 and 3 cleared: 0x03.
    EXPECT_EQ(0x03u, LoadedHead(46, HeadValues()).project.m_DomesticFlags);
    EXPECT_EQ(0x0Fu, LoadedHead(47, HeadValues()).project.m_DomesticFlags);
    // Before 46 the new project's value stays.
    EXPECT_EQ(CProject().m_DomesticFlags, LoadedHead(45, HeadValues()).project.m_DomesticFlags);
}

TEST(ProjectFileSettingsHead, AnnotationItemsOfOldFilesShowTheRoomZone)
{
    HeadValues values;
    values.items = 0x1F3; // before 14 only its low byte 0xF3 is written
    EXPECT_EQ(0xF3u | 0x400u, LoadedHead(13, values).project.m_AnnotationItems);
    EXPECT_EQ(0x1F3u | 0x400u, LoadedHead(31, values).project.m_AnnotationItems);
    EXPECT_EQ(0x1F3u, LoadedHead(32, values).project.m_AnnotationItems);
}

TEST(ProjectFileSettingsHead, CoordinationOfVersionsSevenToEleven)
{
    // First byte 0x05 replaces the low three bits of the new project's 0x0B: 0x08 | 0x05 = 0x0D.
    // Output 0: byte 0, disabled; output 1: byte 7, unchanged; output 2: byte 3, enabled with
    // format 2.
    HeadValues values;
    LoadedHead head(11, values);
    const CProject& p = head.project;
    EXPECT_EQ(0x0Du, p.m_CoordinationFlags);
    EXPECT_EQ(0, p.m_CoordinationEnable[0]);
    // Byte 0 disables an output that was enabled; byte 1 enables one with format 0.
    values.oldCoordination[1] = 1;
    values.oldCoordination[2] = 0;
    LoadedHead switched(11, values, [](CProject& project) {
        project.m_CoordinationEnable[1] = 1;
        project.m_CoordinationFormat[0] = 3;
    });
    EXPECT_EQ(1, switched.project.m_CoordinationEnable[0]);
    EXPECT_EQ(0, switched.project.m_CoordinationFormat[0]);
    EXPECT_EQ(0, switched.project.m_CoordinationEnable[1]);
    EXPECT_EQ(0, p.m_CoordinationEnable[1]);
    EXPECT_EQ(2, p.m_CoordinationFormat[1]);
    EXPECT_EQ(1, p.m_CoordinationEnable[2]);
    EXPECT_EQ(2, p.m_CoordinationFormat[2]);
    // Byte 6 is the last that enables: format 5.
    values.oldCoordination[1] = 6;
    EXPECT_EQ(5, LoadedHead(7, values).project.m_CoordinationFormat[0]);
    EXPECT_EQ(1, LoadedHead(7, values).project.m_CoordinationEnable[0]);
}

TEST(ProjectFileSettingsHead, CoordinationFromTwelveTakesTheFileFlagsWithinTheMask)
{
    // Own 0x0B, file 0xF4, mask 0x0F: (0x0B & ~0x0F) | (0xF4 & 0x0F) = 0x04.
    LoadedHead head(12, HeadValues());
    EXPECT_EQ(0x0Fu, head.project.m_CoordinationMask);
    EXPECT_EQ(0x04u, head.project.m_CoordinationFlags);
    EXPECT_EQ(1, head.project.m_CoordinationEnable[3]);
    EXPECT_EQ(2, head.project.m_CoordinationFormat[3]);
    EXPECT_EQ(0, head.project.m_CoordinationFormat[11]);

    // Fewer pairs than outputs: the others keep the new project's.
    HeadValues three;
    three.outputCount = 3;
    LoadedHead short3(Current, three);
    EXPECT_EQ(0u, short3.left);
    EXPECT_EQ(1, short3.project.m_CoordinationEnable[0]);
    EXPECT_EQ(3, short3.project.m_CoordinationFormat[2]);
    EXPECT_EQ(CProject().m_CoordinationFormat[3], short3.project.m_CoordinationFormat[3]);
    EXPECT_EQ(1, short3.project.m_CoordinationEnable[11]);
}

TEST(ProjectFileSettingsHead, MoreThanTwelveOutputsAreRefused)
{
    HeadValues values;
    values.outputCount = 13;
    CQuorvexFile written;
    const Bytes bytes = WriteHead(Current, values, written);
    CQuorvexFile reading;
    CopyTable(reading, written);
    CProject project;
    EXPECT_TRUE(RefusedAsUnreadable([&] { LoadWith(project, bytes, reading, Head(Current)); },
                                    "CProject: bCount > CoordinationExportType_Total (stored version 13, "
                                    "current version 12)"));
}

TEST(ProjectFileSettingsHead, PageSizeAndMarginsInHundredthsBefore14)
{
    // 850 and 1100 hundredths: 8.5 by 11 in; margins 0.25, 0.5, 0.75, 1.
    HeadValues values;
    values.oldPage[0] = 1100;
    values.oldPage[1] = 1700;
    LoadedHead head(13, values);
    EXPECT_EQ(11.0, head.project.m_PageSize.cx);
    EXPECT_EQ(17.0, head.project.m_PageSize.cy);
    EXPECT_EQ(0.25, head.project.m_PageMargins.left);
    EXPECT_EQ(0.5, head.project.m_PageMargins.top);
    EXPECT_EQ(0.75, head.project.m_PageMargins.right);
    EXPECT_EQ(1.0, head.project.m_PageMargins.bottom);
    LoadedHead letter(0, HeadValues());
    EXPECT_EQ(8.5, letter.project.m_PageSize.cx);
    EXPECT_EQ(11.0, letter.project.m_PageSize.cy);
    // From 14 the doubles themselves.
    LoadedHead newer(14, HeadValues());
    EXPECT_EQ(17.0, newer.project.m_PageSize.cy);
    EXPECT_EQ(0.7, newer.project.m_PageMargins.bottom);
}

TEST(ProjectFileSettingsHead, ATruncatedOldPageSizeEndsTheLoad)
{
    CQuorvexFile written;
    Bytes bytes = WriteHead(13, HeadValues(), written);
    CQuorvexFile reading;
    CopyTable(reading, written);
    // Cut inside the page size, which follows the printer name (the only text "Plotter A"):
    // its first value and half of the second are left.
    std::size_t cut = 0;
    {
        const std::string text = "Plotter A";
        const auto at = std::search(bytes.begin(), bytes.end(), text.begin(), text.end());
        ASSERT_NE(bytes.end(), at);
        cut = static_cast<std::size_t>(at - bytes.begin()) + text.size() + 4 + 2;
    }
    bytes.resize(cut);
    CProject project;
    try {
        LoadWith(project, bytes, reading, Head(13));
        ADD_FAILURE() << "read past the end";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(CArchiveException::endOfFile, e.m_cause);
    }
}

TEST(ProjectFileSettingsHead, LoadMethodBefore50IsTheCltdMethod)
{
    HeadValues values;
    values.loadMethod = 0;
    EXPECT_EQ(1, LoadedHead(49, values).project.m_LoadCalculationMethod);
    EXPECT_EQ(0, LoadedHead(50, values).project.m_LoadCalculationMethod);
}

TEST(ProjectFileSettingsHead, VentilationBytesOfVersions54To56)
{
    // 54 to 56: the two bytes beside the outside air (4, 6); 57: the record (1, 3); 53: none
    // (the new project's 2 and 0).
    const struct {
        WORD version;
        BYTE heating, cooling;
    } cases[] = {{53, 2, 0}, {54, 4, 6}, {56, 4, 6}, {57, 1, 3}};
    for (const auto& c : cases) {
        LoadedHead head(c.version);
        EXPECT_EQ(c.heating, head.project.m_ASHRAE62DataProject.m_DistributionConfiguration[0]) << c.version;
        EXPECT_EQ(c.cooling, head.project.m_ASHRAE62DataProject.m_DistributionConfiguration[1]) << c.version;
    }
}

TEST(ProjectFileSettingsHead, FanCoilSupplyBefore18IsTheSmallMotorSupply)
{
    LoadedHead old(17);
    EXPECT_EQ(230, old.project.m_VoltPhaseFanCoil.m_Volts);
    LoadedHead newer(18);
    EXPECT_EQ(240, newer.project.m_VoltPhaseFanCoil.m_Volts);
}

TEST(ProjectFileSettingsHead, MotorSizeSnapsToAStandardSizeInMetricProjects)
{
    // 0.496178 hp x 0.7457 = 0.37 kW, a standard size paired with 0.5 hp (metric only).
    HeadValues values;
    values.motorSize = 0.496178;
    values.flags = 0x20; // metric
    EXPECT_EQ(0.5, LoadedHead(Current, values).project.m_MotorLargeMinimumSize);
    values.flags = 0;
    EXPECT_EQ(0.496178, LoadedHead(Current, values).project.m_MotorLargeMinimumSize);
}

TEST(ProjectFileSettingsHead, AHiddenTypeCountBeyondTheBytesLeftIsRefusedBeforeSizing)
{
    // A version-51 file whose hidden-type count claims 0x7FFFFFFF records: the head is written
    // up to the count by hand, and the count is checked against the 0 bytes that follow.
    CProject source;
    source.m_AnnotationTypeHiddenArray.SetItemHidden(3, 1, true);
    CQuorvexFile written;
    Bytes bytes = StoreWith(source, written, Head(Current));
    // The one record stored: count 1, type 3, one item 1.
    Bytes record;
    AppendDword(record, 1);
    AppendWord(record, 3);
    AppendDword(record, 1);
    AppendWord(record, 1);
    const auto at = std::search(bytes.begin(), bytes.end(), record.begin(), record.end());
    ASSERT_NE(bytes.end(), at);
    Bytes damaged(bytes.begin(), at);
    AppendDword(damaged, 0x7FFFFFFF);
    CQuorvexFile reading;
    CopyTable(reading, written);
    CProject project;
    try {
        LoadWith(project, damaged, reading, Head(Current));
        ADD_FAILURE() << "a count without its records was read";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(CArchiveException::endOfFile, e.m_cause);
    }
    EXPECT_EQ(0, project.m_AnnotationTypeHiddenArray.GetSize());
}

// ---- Blocks 12 and 14 of every version, written by this test's own writer from a table of the
// fields in file order with the versions that hold them (Later: and later).

constexpr WORD Later = 0xFFFF;
struct Range {
    WORD first, last;
};

// What the writer writes for a row: the source project's value of a setting, its tag prefix
// or callout text, or filler for a value that older files hold and nothing reads.
struct Out {
    CArchive& ar;
    CProject& s;
    CProjectComponentSettings& cs;
    CQuorvexFile* file;
    template <class T> void Value(const T& value) { ar << value; }
    void Flag(BYTE value) { ar << (value != 0); }
    void Flag(bool value) { ar << value; }
    template <class T> void Record(T& record) { record.Serialize(ar, file); }
};

enum class Skip { Bytes, Words, Ints, Doubles, Texts };
enum class FieldKind { Skip, Prefix, Callout, Setting };
struct Field {
    FieldKind kind;
    int index = 0;
    std::function<void(Out&)> write;
};
Field Prefix(int which)
{
    return {FieldKind::Prefix, which, nullptr};
}
Field Callout(int which)
{
    return {FieldKind::Callout, which, nullptr};
}
Field Setting(std::function<void(Out&)> write)
{
    return {FieldKind::Setting, 0, std::move(write)};
}

struct Row {
    Row(std::initializer_list<Range> versions, Skip skip, int count)
        : ranges(versions), field{FieldKind::Skip, 0, nullptr}, skip(skip), count(count)
    {
    }
    Row(std::initializer_list<Range> versions, Field f) : ranges(versions), field(std::move(f)) {}
    bool Holds(WORD v) const
    {
        for (const Range& r : ranges)
            if (v >= r.first && v <= r.last)
                return true;
        return false;
    }
    std::vector<Range> ranges;
    Field field;
    Skip skip = Skip::Bytes;
    int count = 0;
};

// clang-format off
const std::vector<Row> Block12 = {
    {{{15, Later}}, Setting([](Out& o) { o.Value(o.s.m_DripTrapWarmUpTime); })},
    {{{8, Later}}, Setting([](Out& o) { o.Value(o.s.m_ArrowMinLength); })},
    {{{8, Later}}, Setting([](Out& o) { o.Value(o.s.m_ArrowSpacing); })},
    {{{44, Later}}, Setting([](Out& o) { o.Flag(o.s.m_bShowWireCount); })},
    {{{44, Later}}, Setting([](Out& o) { o.Value(o.s.m_WireMarkMinLength); })},
    {{{44, Later}}, Setting([](Out& o) { o.Value(o.s.m_WireMarkSpacing); })},
    {{{14, Later}}, Setting([](Out& o) { o.Value(o.s.m_GuideVerticalStart); })},
    {{{14, Later}}, Setting([](Out& o) { o.Value(o.s.m_GuideHorizontalStart); })},
    {{{14, Later}}, Setting([](Out& o) { o.Value(o.s.m_GuideHorizontalSpacing); })},
    {{{14, Later}}, Setting([](Out& o) { o.Value(o.s.m_FloorsAbove); })},
    {{{14, Later}}, Setting([](Out& o) { o.Value(o.s.m_FloorsBelow); })},
    {{{14, Later}}, Setting([](Out& o) { o.Value(o.s.m_NorthOrientation); })},
    {{{14, Later}}, Setting([](Out& o) { o.Flag(o.s.m_bLoadHeating); })},
    {{{14, Later}}, Setting([](Out& o) { o.Flag(o.s.m_bLoadCooling); })},
    {{{16, 49}}, Setting([](Out& o) { o.Flag(o.s.m_ASHRAECLTDDataProject.m_bInputUValues); })},
    {{{14, 49}}, Setting([](Out& o) { o.Flag(o.s.m_ASHRAECLTDDataProject.m_bSingleFamilyDetached); })},
    {{{14, 49}}, Setting([](Out& o) { o.Value(o.s.m_ASHRAECLTDDataProject.m_InfiltrationClass); })},
    {{{14, 49}}, Setting([](Out& o) { o.Value(o.s.m_ASHRAECLTDDataProject.m_HeatingSafetyFactor); })},
    {{{14, 49}}, Setting([](Out& o) { o.Value(o.s.m_ASHRAECLTDDataProject.m_CoolingSafetyFactor); })},
    {{{46, Later}}, Setting([](Out& o) { o.Value(o.s.m_WaterHeaterSystemType); })},
    {{{47, Later}}, Setting([](Out& o) { o.Value(o.s.m_SewerSlope); })},
    {{{36, Later}}, Setting([](Out& o) { o.Flag(o.s.m_bControlsWiringAsReference); })},
    {{{36, Later}}, Setting([](Out& o) { o.Flag(o.s.m_bEquipmentIdInControlsReference); })},
    {{{42, Later}}, Setting([](Out& o) { o.Flag(o.s.m_ControlPointTypesDeviceRelative); })},
    {{{46, Later}}, Setting([](Out& o) { o.Flag(o.s.m_bCalloutsShowAutomatic); })},
    {{{46, Later}}, Setting([](Out& o) { o.Value(o.s.m_CalloutMinLength); })},
    {{{46, Later}}, Setting([](Out& o) { o.Value(o.s.m_CalloutSpacing); })},
    {{{46, Later}}, Setting([](Out& o) { o.Value(o.s.m_GlycolPrefix); })},
    {{{46, Later}}, Callout(CalloutText::BoilerSupply)},
    {{{46, Later}}, Callout(CalloutText::BoilerReturn)},
    {{{46, Later}}, Callout(CalloutText::ChillerACSupply)},
    {{{46, Later}}, Callout(CalloutText::ChillerACReturn)},
    {{{46, Later}}, Callout(CalloutText::ChillerACHR1)},
    {{{46, Later}}, Callout(CalloutText::ChillerACHR2)},
    {{{46, Later}}, Callout(CalloutText::ChillerACHR3)},
    {{{46, Later}}, Callout(CalloutText::ChillerACHR4)},
    {{{46, Later}}, Callout(CalloutText::ChillerWC1)},
    {{{46, Later}}, Callout(CalloutText::ChillerWC2)},
    {{{46, Later}}, Callout(CalloutText::ChillerWCHR1)},
    {{{46, Later}}, Callout(CalloutText::ChillerWCHR2)},
    {{{46, Later}}, Callout(CalloutText::ChillerWCHR3)},
    {{{46, Later}}, Callout(CalloutText::ChillerWCHR4)},
    {{{46, Later}}, Callout(CalloutText::Coil1)},
    {{{46, Later}}, Callout(CalloutText::Coil2)},
    {{{46, Later}}, Callout(CalloutText::Coil3)},
    {{{46, Later}}, Callout(CalloutText::Coil4)},
    {{{46, Later}}, Callout(CalloutText::CoolingTower1)},
    {{{46, Later}}, Callout(CalloutText::CoolingTower2)},
    {{{46, Later}}, Callout(CalloutText::DryCooler1)},
    {{{46, Later}}, Callout(CalloutText::DryCooler2)},
    {{{46, Later}}, Callout(CalloutText::HeatExchangerTransferHeatingSupply)},
    {{{46, Later}}, Callout(CalloutText::HeatExchangerTransferHeatingReturn)},
    {{{46, Later}}, Callout(CalloutText::HeatExchangerTransferCoolingSupply)},
    {{{46, Later}}, Callout(CalloutText::HeatExchangerTransferCoolingReturn)},
    {{{46, Later}}, Callout(CalloutText::HeatPumpAFHeatingSupply)},
    {{{46, Later}}, Callout(CalloutText::HeatPumpAFHeatingReturn)},
    {{{46, Later}}, Callout(CalloutText::HeatPumpAFCoolingSupply)},
    {{{46, Later}}, Callout(CalloutText::HeatPumpAFCoolingReturn)},
    {{{49, Later}}, Callout(CalloutText::HeatPumpAFHR1)},
    {{{49, Later}}, Callout(CalloutText::HeatPumpAFHR2)},
    {{{49, Later}}, Callout(CalloutText::HeatPumpAFHR3)},
    {{{49, Later}}, Callout(CalloutText::HeatPumpAFHR4)},
    {{{49, Later}}, Callout(CalloutText::Spare1)},
    {{{49, Later}}, Callout(CalloutText::Spare2)},
    {{{49, Later}}, Callout(CalloutText::HeatPumpAFSimultaneous1)},
    {{{49, Later}}, Callout(CalloutText::HeatPumpAFSimultaneous2)},
    {{{49, Later}}, Callout(CalloutText::HeatPumpAFSimultaneous3)},
    {{{49, Later}}, Callout(CalloutText::HeatPumpAFSimultaneous4)},
    {{{49, Later}}, Callout(CalloutText::HeatPumpAFSimultaneous5)},
    {{{49, Later}}, Callout(CalloutText::HeatPumpAFSimultaneous6)},
    {{{46, Later}}, Callout(CalloutText::HeatPumpFFTransferHeatingSupply)},
    {{{46, Later}}, Callout(CalloutText::HeatPumpFFTransferHeatingReturn)},
    {{{46, Later}}, Callout(CalloutText::HeatPumpFFTransferCoolingSupply)},
    {{{46, Later}}, Callout(CalloutText::HeatPumpFFTransferCoolingReturn)},
    {{{49, Later}}, Callout(CalloutText::HeatPumpFFHR1)},
    {{{49, Later}}, Callout(CalloutText::HeatPumpFFHR2)},
    {{{49, Later}}, Callout(CalloutText::HeatPumpFFHR3)},
    {{{49, Later}}, Callout(CalloutText::HeatPumpFFHR4)},
    {{{49, Later}}, Callout(CalloutText::Spare3)},
    {{{49, Later}}, Callout(CalloutText::Spare4)},
    {{{49, Later}}, Callout(CalloutText::HeatPumpFFSimultaneous1)},
    {{{49, Later}}, Callout(CalloutText::HeatPumpFFSimultaneous2)},
    {{{49, Later}}, Callout(CalloutText::HeatPumpFFSimultaneous3)},
    {{{49, Later}}, Callout(CalloutText::HeatPumpFFSimultaneous4)},
    {{{49, Later}}, Callout(CalloutText::HeatPumpFFSimultaneous5)},
    {{{49, Later}}, Callout(CalloutText::HeatPumpFFSimultaneous6)},
    {{{46, Later}}, Callout(CalloutText::HeatSourceSinkHeatingSupply)},
    {{{46, Later}}, Callout(CalloutText::HeatSourceSinkHeatingReturn)},
    {{{46, Later}}, Callout(CalloutText::HeatSourceSinkCoolingSupply)},
    {{{46, Later}}, Callout(CalloutText::HeatSourceSinkCoolingReturn)},
    {{{46, Later}}, Callout(CalloutText::SolarCollector1)},
    {{{46, Later}}, Callout(CalloutText::SolarCollector2)},
    {{{46, Later}}, Callout(CalloutText::StorageTankMixing1)},
    {{{46, Later}}, Callout(CalloutText::StorageTankMixing2)},
    {{{46, Later}}, Callout(CalloutText::StorageTankMixing3)},
    {{{46, Later}}, Callout(CalloutText::StorageTankMixing4)},
    {{{46, Later}}, Callout(CalloutText::TankHeaterIndirect1)},
    {{{46, Later}}, Callout(CalloutText::TankHeaterIndirect2)},
    {{{46, Later}}, Callout(CalloutText::TankHeaterIndirect3)},
    {{{46, Later}}, Callout(CalloutText::TankHeaterIndirect4)},
    {{{46, Later}}, Callout(CalloutText::LunderBlockTransferSupply)},
    {{{46, Later}}, Callout(CalloutText::LunderBlockTransferReturn)},
    {{{35, Later}}, Setting([](Out& o) { o.Record(o.cs.m_ActiveChilledBeamPrimaryAir[0]); })},
    {{{35, Later}}, Setting([](Out& o) { o.Record(o.cs.m_ActiveChilledBeamRoomAir[0]); })},
    {{{35, Later}}, Setting([](Out& o) { o.Record(o.cs.m_ActiveChilledBeamPrimaryAir[1]); })},
    {{{35, Later}}, Setting([](Out& o) { o.Record(o.cs.m_ActiveChilledBeamRoomAir[1]); })},
    {{{35, Later}}, Setting([](Out& o) { o.Flag(o.cs.m_bActiveChilledBeamUseActualHeadLoss); })},
    {{{35, Later}}, Prefix(TagPrefix::ActiveChilledBeam)},
    {{{14, 22}}, Skip::Doubles, 3},
    {{{14, 22}}, Skip::Bytes, 1},
    {{{14, 22}}, Skip::Doubles, 2},
    {{{15, 22}}, Skip::Ints, 1},
    {{{15, 22}}, Skip::Doubles, 1},
    {{{15, 22}}, Skip::Ints, 1},
    {{{15, 22}}, Skip::Bytes, 2},
    {{{1, Later}}, Prefix(TagPrefix::AirHandler)},
    {{{1, 22}}, Skip::Bytes, 1},
    {{{1, Later}}, Prefix(TagPrefix::AirSeparator)},
    {{{23, Later}}, Prefix(TagPrefix::AirVent)},
    {{{10, 22}}, Skip::Bytes, 1},
    {{{10, Later}}, Prefix(TagPrefix::Areaway)},
    {{{9, Later}}, Prefix(TagPrefix::AutomaticPumpTrap)},
    {{{15, Later}}, Prefix(TagPrefix::BlowdownSeparator)},
    {{{9, 22}}, Skip::Bytes, 1},
    {{{1, 22}}, Skip::Bytes, 1},
    {{{1, Later}}, Prefix(TagPrefix::Boiler1)},
    {{{9, Later}}, Prefix(TagPrefix::Boiler2)},
    {{{9, 22}}, Skip::Bytes, 1},
    {{{9, Later}}, Prefix(TagPrefix::BoilerFeed)},
    {{{7, 22}}, Skip::Bytes, 1},
    {{{7, Later}}, Prefix(TagPrefix::ChemicalFeedSystem)},
    {{{1, 22}}, Skip::Bytes, 1},
    {{{1, Later}}, Prefix(TagPrefix::ChillerAC)},
    {{{46, Later}}, Prefix(TagPrefix::ChillerACHR)},
    {{{1, 22}}, Skip::Bytes, 1},
    {{{1, Later}}, Prefix(TagPrefix::ChillerWC)},
    {{{46, Later}}, Prefix(TagPrefix::ChillerWCHR)},
    {{{10, 22}}, Skip::Bytes, 26},
    {{{9, 22}}, Skip::Bytes, 4},
    {{{1, 22}}, Skip::Bytes, 12},
    {{{1, Later}}, Prefix(TagPrefix::Coil1)},
    {{{1, Later}}, Prefix(TagPrefix::Coil2)},
    {{{1, Later}}, Prefix(TagPrefix::Coil3)},
    {{{1, Later}}, Prefix(TagPrefix::Coil4)},
    {{{1, Later}}, Prefix(TagPrefix::Coil5)},
    {{{1, Later}}, Prefix(TagPrefix::Coil6)},
    {{{9, Later}}, Prefix(TagPrefix::Coil7)},
    {{{9, Later}}, Prefix(TagPrefix::Coil8)},
    {{{9, Later}}, Prefix(TagPrefix::Coil9)},
    {{{10, Later}}, Prefix(TagPrefix::Coil10)},
    {{{10, Later}}, Prefix(TagPrefix::Coil11)},
    {{{10, Later}}, Prefix(TagPrefix::Coil12)},
    {{{10, Later}}, Prefix(TagPrefix::Coil13)},
    {{{10, Later}}, Prefix(TagPrefix::Coil14)},
    {{{10, Later}}, Prefix(TagPrefix::Coil15)},
    {{{10, Later}}, Prefix(TagPrefix::Coil16)},
    {{{10, Later}}, Prefix(TagPrefix::Coil17)},
    {{{10, Later}}, Prefix(TagPrefix::Coil18)},
    {{{10, Later}}, Prefix(TagPrefix::Coil19)},
    {{{10, Later}}, Prefix(TagPrefix::Coil20)},
    {{{10, Later}}, Prefix(TagPrefix::Coil21)},
    {{{10, Later}}, Prefix(TagPrefix::Coil22)},
    {{{10, Later}}, Prefix(TagPrefix::Coil23)},
    {{{10, Later}}, Prefix(TagPrefix::Coil24)},
    {{{9, 22}}, Skip::Bytes, 1},
    {{{9, Later}}, Prefix(TagPrefix::CondensateReturn)},
    {{{36, Later}}, Prefix(TagPrefix::Controller)},
    {{{45, Later}}, Prefix(TagPrefix::ControlAccessory)},
    {{{36, Later}}, Prefix(TagPrefix::ControlPanel)},
    {{{1, 22}}, Skip::Bytes, 1},
    {{{1, Later}}, Prefix(TagPrefix::CoolingTower)},
    {{{1, 22}}, Skip::Bytes, 1},
    {{{1, Later}}, Prefix(TagPrefix::CoolingTowerSump)},
    {{{10, 22}}, Skip::Bytes, 4},
    {{{1, 22}}, Skip::Bytes, 2},
    {{{1, Later}}, Prefix(TagPrefix::Damper1)},
    {{{1, Later}}, Prefix(TagPrefix::Damper2)},
    {{{1, Later}}, Prefix(TagPrefix::Damper3)},
    {{{1, Later}}, Prefix(TagPrefix::Damper4)},
    {{{1, Later}}, Prefix(TagPrefix::Damper5)},
    {{{1, Later}}, Prefix(TagPrefix::Damper6)},
    {{{43, Later}}, Prefix(TagPrefix::Damper7)},
    {{{1, Later}}, Prefix(TagPrefix::Damper8)},
    {{{7, 22}}, Skip::Bytes, 1},
    {{{7, 9}}, Prefix(TagPrefix::DamperFireSmoke)},
    {{{7, Later}}, Prefix(TagPrefix::DamperFire)},
    {{{10, 22}}, Skip::Bytes, 1},
    {{{10, Later}}, Prefix(TagPrefix::DamperFireSmoke)},
    {{{10, 22}}, Skip::Bytes, 1},
    {{{7, Later}}, Prefix(TagPrefix::DamperSmoke)},
    {{{9, 22}}, Skip::Bytes, 1},
    {{{9, Later}}, Prefix(TagPrefix::Deaerator)},
    {{{32, Later}}, Prefix(TagPrefix::Diffuser)},
    {{{47, Later}}, Prefix(TagPrefix::DomesticWaterSource)},
    {{{13, Later}}, Prefix(TagPrefix::DryCooler)},
    {{{12, Later}}, Setting([](Out& o) { o.Record(o.cs.m_DuctCost); })},
    {{{12, Later}}, Setting([](Out& o) { o.Value(o.cs.m_DuctCostWasteAllowance); })},
    {{{1, Later}}, Prefix(TagPrefix::Duct)},
    {{{1, 9}, {12, 22}}, Skip::Bytes, 1},
    {{{12, 22}}, Skip::Bytes, 2},
    {{{12, Later}}, Prefix(TagPrefix::EnergyRecoveryAA)},
    {{{12, 22}}, Skip::Bytes, 3},
    {{{12, Later}}, Prefix(TagPrefix::EvaporativeCooler)},
    {{{10, 22}}, Skip::Bytes, 1},
    {{{1, Later}}, Prefix(TagPrefix::ExpansionTank)},
    {{{10, 22}}, Skip::Bytes, 2},
    {{{1, 22}}, Skip::Bytes, 4},
    {{{1, Later}}, Prefix(TagPrefix::Fan1)},
    {{{1, Later}}, Prefix(TagPrefix::Fan2)},
    {{{1, Later}}, Prefix(TagPrefix::Fan3)},
    {{{1, Later}}, Prefix(TagPrefix::Fan4)},
    {{{1, Later}}, Prefix(TagPrefix::Fan5)},
    {{{1, Later}}, Prefix(TagPrefix::Fan6)},
    {{{43, Later}}, Prefix(TagPrefix::Fan7)},
    {{{1, Later}}, Prefix(TagPrefix::Fan8)},
    {{{19, 22}}, Skip::Bytes, 2},
    {{{19, 22}}, Skip::Bytes, 1},
    {{{19, 22}}, Skip::Bytes, 2},
    {{{19, 22}}, Skip::Bytes, 1},
    {{{17, 22}}, Skip::Bytes, 12},
    {{{20, Later}}, Setting([](Out& o) { o.Value(o.cs.m_FanCoilFanSpeed); })},
    {{{20, Later}}, Setting([](Out& o) { o.Value(o.cs.m_FanCoilAllowedLoadDeficiency); })},
    {{{20, Later}}, Setting([](Out& o) { o.Value(o.cs.m_FanCoilAllowedAirflowDeficiency); })},
    {{{20, Later}}, Setting([](Out& o) { o.Record(o.cs.m_FanCoilEnteringAir[0]); })},
    {{{20, Later}}, Setting([](Out& o) { o.Record(o.cs.m_FanCoilEnteringAir[1]); })},
    {{{20, Later}}, Setting([](Out& o) { o.Flag(o.cs.m_bFanCoilIgnoreDesignHeadLoss); })},
    {{{1, 8}, {19, Later}}, Prefix(TagPrefix::FanCoil)},
    {{{17, 22}}, Skip::Bytes, 2},
    {{{19, 22}}, Skip::Bytes, 1},
    {{{17, 22}}, Skip::Bytes, 2},
    {{{19, 22}}, Skip::Bytes, 1},
    {{{17, 18}}, Skip::Bytes, 8},
    {{{9, 18}}, Prefix(TagPrefix::FanCoil)},
    {{{9, 18}}, Skip::Texts, 2},
    {{{9, 18}}, Skip::Bytes, 8},
    {{{2, 18}}, Skip::Bytes, 4},
    {{{1, 22}}, Skip::Bytes, 4},
    {{{1, Later}}, Prefix(TagPrefix::FanCoilGroup)},
    {{{9, 18}}, Skip::Texts, 2},
    {{{9, 22}}, Skip::Bytes, 2},
    {{{1, 22}}, Skip::Bytes, 2},
    {{{1, 8}, {10, 22}}, Skip::Bytes, 2},
    {{{1, Later}}, Prefix(TagPrefix::Filter)},
    {{{48, Later}}, Setting([](Out& o) { o.Value(o.cs.m_FinnedRadiatorAllowedLoadDeficiency); })},
    {{{48, Later}}, Setting([](Out& o) { o.Record(o.cs.m_FinnedRadiatorEnteringAir[0]); })},
    {{{48, Later}}, Setting([](Out& o) { o.Record(o.cs.m_FinnedRadiatorEnteringAir[1]); })},
    {{{48, Later}}, Setting([](Out& o) { o.Flag(o.cs.m_bFinnedRadiatorIgnoreDesignHeadLoss); })},
    {{{17, 22}}, Skip::Bytes, 6},
    {{{1, Later}}, Prefix(TagPrefix::FinnedRadiator)},
    {{{9, 18}}, Skip::Texts, 1},
    {{{9, 22}}, Skip::Bytes, 2},
    {{{1, 22}}, Skip::Bytes, 2},
    {{{1, Later}}, Prefix(TagPrefix::FinnedRadiatorGroup)},
    {{{9, 18}}, Skip::Texts, 1},
    {{{9, Later}}, Prefix(TagPrefix::FlashVessel)},
    {{{39, Later}}, Prefix(TagPrefix::FloorPlanDetail1)},
    {{{39, Later}}, Prefix(TagPrefix::FloorPlanDetail2)},
    {{{42, Later}}, Prefix(TagPrefix::Flowmeter1)},
    {{{38, 38}}, Skip::Texts, 1},
    {{{33, Later}}, Prefix(TagPrefix::Flowmeter2)},
    {{{34, Later}}, Prefix(TagPrefix::FlowSwitch)},
    {{{46, Later}}, Prefix(TagPrefix::FluidFilter)},
    {{{39, Later}}, Prefix(TagPrefix::GlycolFeedSystem)},
    {{{36, Later}}, Prefix(TagPrefix::ControlsCommunicationInterface)},
    {{{32, Later}}, Prefix(TagPrefix::Grille)},
    {{{53, Later}}, Prefix(TagPrefix::HeaderHydronic)},
    {{{9, 22}}, Skip::Bytes, 1},
    {{{1, 22}}, Skip::Bytes, 1},
    {{{1, Later}}, Prefix(TagPrefix::HeatExchanger1)},
    {{{9, Later}}, Prefix(TagPrefix::HeatExchanger2)},
    {{{9, Later}}, Prefix(TagPrefix::HeatExchanger3)},
    {{{9, Later}}, Prefix(TagPrefix::HeatExchanger4)},
    {{{27, Later}}, Prefix(TagPrefix::HeatPumpAF)},
    {{{49, Later}}, Prefix(TagPrefix::HeatPumpAFHR)},
    {{{49, Later}}, Prefix(TagPrefix::HeatPumpAFSimultaneous)},
    {{{24, Later}}, Setting([](Out& o) { o.Value(o.cs.m_HeatPumpFAFanSpeed); })},
    {{{24, Later}}, Setting([](Out& o) { o.Value(o.cs.m_HeatPumpFAAllowedLoadDeficiency); })},
    {{{24, Later}}, Setting([](Out& o) { o.Value(o.cs.m_HeatPumpFAAllowedAirflowDeficiency); })},
    {{{24, Later}}, Setting([](Out& o) { o.Record(o.cs.m_HeatPumpFAEnteringAir[0]); })},
    {{{24, Later}}, Setting([](Out& o) { o.Record(o.cs.m_HeatPumpFAEnteringAir[1]); })},
    {{{24, Later}}, Setting([](Out& o) { o.Flag(o.cs.m_bHeatPumpFAIgnoreDesignHeadLoss); })},
    {{{17, 22}}, Skip::Bytes, 10},
    {{{3, Later}}, Prefix(TagPrefix::HeatPumpFA)},
    {{{3, 22}}, Skip::Bytes, 8},
    {{{3, Later}}, Prefix(TagPrefix::HeatPumpFAGroup)},
    {{{17, 22}}, Skip::Bytes, 3},
    {{{3, Later}}, Prefix(TagPrefix::HeatPumpFF)},
    {{{49, Later}}, Prefix(TagPrefix::HeatPumpFFHR)},
    {{{49, Later}}, Prefix(TagPrefix::HeatPumpFFSimultaneous)},
    {{{3, 22}}, Skip::Bytes, 2},
    {{{3, 48}}, Skip::Texts, 1},
    {{{3, 22}}, Skip::Bytes, 1},
    {{{3, Later}}, Prefix(TagPrefix::HeatSourceSink)},
    {{{3, 22}}, Skip::Bytes, 1},
    {{{10, 22}}, Skip::Bytes, 1},
    {{{1, 2}, {10, 22}}, Skip::Bytes, 1},
    {{{1, Later}}, Prefix(TagPrefix::Hood)},
    {{{21, Later}}, Prefix(TagPrefix::HydraulicSeparator)},
    {{{47, Later}}, Prefix(TagPrefix::ImposedFixtures)},
    {{{9, 22}}, Skip::Bytes, 1},
    {{{4, 22}}, Skip::Bytes, 3},
    {{{4, Later}}, Prefix(TagPrefix::ImposedLoad1)},
    {{{1, 3}}, Prefix(TagPrefix::ImposedLoad3)},
    {{{1, Later}}, Prefix(TagPrefix::ImposedLoad2)},
    {{{4, Later}}, Prefix(TagPrefix::ImposedLoad3)},
    {{{4, Later}}, Prefix(TagPrefix::ImposedLoad4)},
    {{{9, Later}}, Prefix(TagPrefix::ImposedLoad5)},
    {{{9, Later}}, Prefix(TagPrefix::ImposedLoad6)},
    {{{7, 22}}, Skip::Bytes, 1},
    {{{7, Later}}, Prefix(TagPrefix::IndicatorAir)},
    {{{7, 22}}, Skip::Bytes, 1},
    {{{9, 22}}, Skip::Bytes, 1},
    {{{7, Later}}, Prefix(TagPrefix::IndicatorFluid1)},
    {{{9, Later}}, Prefix(TagPrefix::IndicatorFluid2)},
    {{{7, 22}}, Skip::Bytes, 1},
    {{{7, Later}}, Prefix(TagPrefix::JointDuct)},
    {{{7, 22}}, Skip::Bytes, 1},
    {{{9, 22}}, Skip::Bytes, 1},
    {{{7, Later}}, Prefix(TagPrefix::JointPipe1)},
    {{{9, Later}}, Prefix(TagPrefix::JointPipe2)},
    {{{9, 22}}, Skip::Bytes, 1},
    {{{7, 22}}, Skip::Bytes, 1},
    {{{7, Later}}, Prefix(TagPrefix::JointPipeExpansion1)},
    {{{9, Later}}, Prefix(TagPrefix::JointPipeExpansion2)},
    {{{28, Later}}, Prefix(TagPrefix::SemmetMixingBlock1)},
    {{{37, Later}}, Prefix(TagPrefix::SemmetMixingBlock2)},
    {{{37, Later}}, Prefix(TagPrefix::SemmetMixingBlock3)},
    {{{10, 22}}, Skip::Bytes, 2},
    {{{1, 22}}, Skip::Bytes, 1},
    {{{1, Later}}, Prefix(TagPrefix::Louver)},
    {{{32, Later}}, Prefix(TagPrefix::LowWaterCutoff)},
    {{{47, Later}}, Prefix(TagPrefix::ManifoldDomestic)},
    {{{53, Later}}, Prefix(TagPrefix::ManifoldHydronic)},
    {{{17, 22}}, Skip::Bytes, 6},
    {{{1, Later}}, Prefix(TagPrefix::PanelRadiator)},
    {{{9, 18}}, Skip::Texts, 1},
    {{{9, 22}}, Skip::Bytes, 2},
    {{{1, 22}}, Skip::Bytes, 2},
    {{{1, Later}}, Prefix(TagPrefix::PanelRadiatorGroup)},
    {{{9, 18}}, Skip::Texts, 1},
    {{{48, Later}}, Setting([](Out& o) { o.Record(o.cs.m_PassiveChilledBeamRoomAir[0]); })},
    {{{48, Later}}, Setting([](Out& o) { o.Record(o.cs.m_PassiveChilledBeamRoomAir[1]); })},
    {{{48, Later}}, Setting([](Out& o) { o.Flag(o.cs.m_bPassiveChilledBeamUseActualHeadLoss); })},
    {{{48, Later}}, Prefix(TagPrefix::PassiveChilledBeam)},
};
const std::vector<Row> Block14 = {
    {{{9, Later}}, Prefix(TagPrefix::PipeSteam)},
    {{{1, Later}}, Prefix(TagPrefix::Plenum)},
    {{{1, 22}}, Skip::Bytes, 1},
    {{{1, Later}}, Prefix(TagPrefix::Pump1)},
    {{{5, Later}}, Prefix(TagPrefix::Pump2)},
    {{{5, Later}}, Prefix(TagPrefix::Pump3)},
    {{{5, Later}}, Prefix(TagPrefix::Pump4)},
    {{{9, Later}}, Prefix(TagPrefix::PumpCondensateElectrical)},
    {{{9, 22}}, Skip::Bytes, 1},
    {{{9, Later}}, Prefix(TagPrefix::PumpCondensateMechanical)},
    {{{38, Later}}, Prefix(TagPrefix::CondensateNeutralizer)},
    {{{9, Later}}, Prefix(TagPrefix::CondensateReceiver)},
    {{{17, Later}}, Prefix(TagPrefix::RadiantMixingBlock)},
    {{{32, Later}}, Prefix(TagPrefix::Register)},
    {{{10, Later}}, Prefix(TagPrefix::RooftopUnit)},
    {{{47, Later}}, Prefix(TagPrefix::SanitarySewer)},
    {{{7, 22}}, Skip::Words, 1},
    {{{7, Later}}, Prefix(TagPrefix::SensorAir)},
    {{{7, 22}}, Skip::Words, 1},
    {{{9, 22}}, Skip::Words, 1},
    {{{7, Later}}, Prefix(TagPrefix::SensorFluid1)},
    {{{9, Later}}, Prefix(TagPrefix::SensorFluid2)},
    {{{45, Later}}, Prefix(TagPrefix::SensorMiscellaneous)},
    {{{36, 44}}, Prefix(TagPrefix::ControlAccessory)},
    {{{27, Later}}, Prefix(TagPrefix::SolarCollector)},
    {{{20, 22}}, Skip::Bytes, 3},
    {{{20, Later}}, Prefix(TagPrefix::SoundTrap)},
    {{{1, 22}}, Skip::Bytes, 1},
    {{{1, Later}}, Prefix(TagPrefix::Space)},
    {{{7, 8}, {10, 22}}, Skip::Bytes, 1},
    {{{10, Later}}, Prefix(TagPrefix::Stack)},
    {{{11, Later}}, Prefix(TagPrefix::SteamFilter)},
    {{{9, 22}}, Skip::Bytes, 1},
    {{{9, Later}}, Prefix(TagPrefix::SteamSeparator)},
    {{{9, 22}}, Skip::Bytes, 1},
    {{{9, Later}}, Prefix(TagPrefix::SteamTrap)},
    {{{9, 22}}, Skip::Bytes, 1},
    {{{12, Later}}, Prefix(TagPrefix::StorageTankHolding)},
    {{{12, 22}}, Skip::Bytes, 1},
    {{{20, Later}}, Prefix(TagPrefix::StorageTankMixing)},
    {{{20, 22}}, Skip::Bytes, 1},
    {{{9, 22}}, Skip::Bytes, 1},
    {{{7, Later}}, Prefix(TagPrefix::Strainer1)},
    {{{9, Later}}, Prefix(TagPrefix::Strainer2)},
    {{{9, Later}}, Prefix(TagPrefix::SurgeTank)},
    {{{30, Later}}, Prefix(TagPrefix::TankHeaterIndirect)},
    {{{30, 45}}, Skip::Texts, 1},
    {{{17, 22}}, Skip::Bytes, 6},
    {{{1, Later}}, Prefix(TagPrefix::TerminalUnitSingleDuct)},
    {{{9, 18}}, Skip::Texts, 1},
    {{{9, 22}}, Skip::Bytes, 2},
    {{{1, 22}}, Skip::Bytes, 2},
    {{{1, Later}}, Prefix(TagPrefix::TerminalUnitSingleDuctGroup)},
    {{{27, Later}}, Prefix(TagPrefix::TerminalUnitDualDuct)},
    {{{27, Later}}, Prefix(TagPrefix::TerminalUnitDualDuctGroup)},
    {{{27, Later}}, Prefix(TagPrefix::TerminalUnitFanPowered)},
    {{{27, Later}}, Prefix(TagPrefix::TerminalUnitFanPoweredGroup)},
    {{{9, 18}}, Skip::Texts, 1},
    {{{9, 22}}, Skip::Words, 1},
    {{{7, 22}}, Skip::Words, 1},
    {{{7, Later}}, Prefix(TagPrefix::TestPortFluid1)},
    {{{9, Later}}, Prefix(TagPrefix::TestPortFluid2)},
    {{{7, Later}}, Prefix(TagPrefix::Quillet)},
    {{{48, Later}}, Setting([](Out& o) { o.Value(o.cs.m_UnitHeaterAllowedLoadDeficiency); })},
    {{{48, Later}}, Setting([](Out& o) { o.Value(o.cs.m_UnitHeaterAllowedAirflowDeficiency); })},
    {{{48, Later}}, Setting([](Out& o) { o.Record(o.cs.m_UnitHeaterEnteringAir[0]); })},
    {{{48, Later}}, Setting([](Out& o) { o.Record(o.cs.m_UnitHeaterEnteringAir[1]); })},
    {{{48, Later}}, Setting([](Out& o) { o.Flag(o.cs.m_bUnitHeaterIgnoreDesignHeadLoss); })},
    {{{17, 22}}, Skip::Bytes, 6},
    {{{1, Later}}, Prefix(TagPrefix::UnitHeater)},
    {{{9, 18}}, Skip::Texts, 1},
    {{{9, 22}}, Skip::Bytes, 2},
    {{{1, 22}}, Skip::Bytes, 2},
    {{{1, Later}}, Prefix(TagPrefix::UnitHeaterGroup)},
    {{{9, 18}}, Skip::Texts, 1},
    {{{9, 22}}, Skip::Bytes, 1},
    {{{7, 22}}, Skip::Bytes, 1},
    {{{7, Later}}, Prefix(TagPrefix::Valve1)},
    {{{9, Later}}, Prefix(TagPrefix::Valve2)},
    {{{47, Later}}, Prefix(TagPrefix::Valve3)},
    {{{7, 22}}, Skip::Bytes, 1},
    {{{7, Later}}, Prefix(TagPrefix::ValveBackflowPreventer)},
    {{{7, 22}}, Skip::Bytes, 1},
    {{{7, Later}}, Prefix(TagPrefix::ValveBalancing)},
    {{{7, 22}}, Skip::Bytes, 1},
    {{{9, 22}}, Skip::Bytes, 1},
    {{{7, Later}}, Prefix(TagPrefix::ValveCheck1)},
    {{{9, Later}}, Prefix(TagPrefix::ValveCheck2)},
    {{{9, 22}}, Skip::Bytes, 1},
    {{{7, 22}}, Skip::Bytes, 1},
    {{{7, Later}}, Prefix(TagPrefix::ValveControl2Way1)},
    {{{9, Later}}, Prefix(TagPrefix::ValveControl2Way2)},
    {{{7, 22}}, Skip::Bytes, 1},
    {{{7, Later}}, Prefix(TagPrefix::ValveControl3Way)},
    {{{24, Later}}, Prefix(TagPrefix::ValveControlAirflow)},
    {{{56, Later}}, Prefix(TagPrefix::ValveControlPressureIndependent)},
    {{{34, Later}}, Prefix(TagPrefix::ValveDifferentialBypass)},
    {{{23, Later}}, Prefix(TagPrefix::ValveMixing2Way)},
    {{{23, Later}}, Prefix(TagPrefix::ValveMixing3Way)},
    {{{55, Later}}, Prefix(TagPrefix::ValveMixing4Way)},
    {{{7, 22}}, Skip::Bytes, 1},
    {{{7, Later}}, Prefix(TagPrefix::ValveMultiplePurpose)},
    {{{7, 22}}, Skip::Bytes, 1},
    {{{9, 22}}, Skip::Bytes, 1},
    {{{7, Later}}, Prefix(TagPrefix::ValvePressureReducing1)},
    {{{9, Later}}, Prefix(TagPrefix::ValvePressureReducing2)},
    {{{47, Later}}, Prefix(TagPrefix::ValvePressureReducing3)},
    {{{9, 22}}, Skip::Bytes, 1},
    {{{7, 22}}, Skip::Bytes, 1},
    {{{7, Later}}, Prefix(TagPrefix::ValveRelief1)},
    {{{9, Later}}, Prefix(TagPrefix::ValveRelief2)},
    {{{53, Later}}, Prefix(TagPrefix::ValvePellimarVarnick)},
    {{{23, Later}}, Prefix(TagPrefix::ValveZone2Way)},
    {{{23, Later}}, Prefix(TagPrefix::ValveZone3Way)},
    {{{42, Later}}, Prefix(TagPrefix::VariableSpeedDrive)},
    {{{47, Later}}, Prefix(TagPrefix::VentThroughRoof)},
    {{{46, Later}}, Prefix(TagPrefix::WaterHeater)},
    {{{46, Later}}, Prefix(TagPrefix::WaterHeaterIndirect)},
    {{{47, Later}}, Prefix(TagPrefix::WaterMeter)},
    {{{47, Later}}, Prefix(TagPrefix::WaterSoftener)},
    {{{47, Later}}, Prefix(TagPrefix::WaterHeaterBoiler)},
    {{{36, Later}}, Setting([](Out& o) { o.Record(o.cs.m_WiringCost[0]); })},
    {{{36, Later}}, Setting([](Out& o) { o.Value(o.cs.m_WiringCostWasteAllowance[0]); })},
    {{{36, Later}}, Prefix(TagPrefix::WiringControlAnalog)},
    {{{36, Later}}, Setting([](Out& o) { o.Record(o.cs.m_WiringCost[1]); })},
    {{{36, Later}}, Setting([](Out& o) { o.Value(o.cs.m_WiringCostWasteAllowance[1]); })},
    {{{36, Later}}, Prefix(TagPrefix::WiringControlDigital)},
    {{{36, Later}}, Setting([](Out& o) { o.Record(o.cs.m_WiringCost[2]); })},
    {{{36, Later}}, Setting([](Out& o) { o.Value(o.cs.m_WiringCostWasteAllowance[2]); })},
    {{{36, Later}}, Prefix(TagPrefix::WiringControlNetwork)},
    {{{45, Later}}, Setting([](Out& o) { o.Record(o.cs.m_WiringCost[3]); })},
    {{{45, Later}}, Setting([](Out& o) { o.Value(o.cs.m_WiringCostWasteAllowance[3]); })},
    {{{45, Later}}, Prefix(TagPrefix::WiringControlPower)},
    {{{17, Later}}, Prefix(TagPrefix::LunderBlock)},
    {{{50, Later}}, Prefix(TagPrefix::FloorPlanDoor)},
    {{{50, Later}}, Prefix(TagPrefix::FloorPlanRoom)},
    {{{50, Later}}, Prefix(TagPrefix::FloorPlanSkylight)},
    {{{50, Later}}, Prefix(TagPrefix::FloorPlanWall)},
    {{{50, Later}}, Prefix(TagPrefix::FloorPlanWindow)},
};

// clang-format on

Bytes WriteBlock(const std::vector<Row>& rows, WORD v, CProject& source, CQuorvexFile& file)
{
    CMemFile mem;
    {
        CArchive ar(&mem, CArchive::store);
        Out out{ar, source, source.m_ComponentSettings, &file};
        for (const Row& row : rows) {
            if (!row.Holds(v))
                continue;
            switch (row.field.kind) {
            case FieldKind::Prefix:
                ar << source.m_ComponentSettings.GetTagPrefix(row.field.index);
                break;
            case FieldKind::Callout:
                ar << source.m_ComponentSettings.GetCalloutText(row.field.index);
                break;
            case FieldKind::Setting:
                row.field.write(out);
                break;
            case FieldKind::Skip:
                for (int i = 0; i < row.count; ++i) {
                    switch (row.skip) {
                    case Skip::Bytes:
                        ar << BYTE{0xEE};
                        break;
                    case Skip::Words:
                        ar << WORD{0xEEEE};
                        break;
                    case Skip::Ints:
                        ar << DWORD{0x0EEEEEEE};
                        break;
                    case Skip::Doubles:
                        ar << -123.5;
                        break;
                    case Skip::Texts:
                        ar << CString("dropped");
                        break;
                    }
                }
                break;
            }
        }
        ar.Close();
    }
    return Bytes(mem.GetData(), mem.GetData() + mem.GetLength());
}

// Some row of the kind holds the prefix or callout at version v.
bool Holds(const std::vector<Row>& rows, FieldKind kind, int which, WORD v)
{
    for (const Row& row : rows)
        if (row.field.kind == kind && row.field.index == which && row.Holds(v))
            return true;
    return false;
}

Step AfterNotes(WORD v)
{
    return [v](CProject& p, CArchive& ar, CQuorvexFile* file) { p.SerializeSettingsAfterNotes(ar, file, v); };
}
Step AfterPipeTables(WORD v)
{
    return [v](CProject& p, CArchive& ar, CQuorvexFile* file) { p.SerializeSettingsAfterPipeTables(ar, file, v); };
}

// Every version's block is read to its end, and every tag prefix and callout text lands where
// it belongs: each text the writer wrote is its own ("P<index>", "C<index>"), so a field read
// at the wrong place shows as a text in the wrong setting. What a version lacks keeps the new
// project's value.
void CheckEveryVersion(const std::vector<Row>& rows, Step (*step)(WORD), const char* block)
{
    CProject source;
    ChangeEverySetting(source);
    const CProject fresh;
    for (WORD v = 1; v <= Current; ++v) {
        CQuorvexFile written;
        const Bytes bytes = WriteBlock(rows, v, source, written);
        CQuorvexFile reading;
        FillValueTypes(reading);
        CProject loaded;
        ASSERT_EQ(0u, LoadWith(loaded, bytes, reading, step(v))) << block << ", version " << v;
        const CProjectComponentSettings& got = loaded.m_ComponentSettings;
        for (int i = 0; i < TagPrefix::Count; ++i) {
            const bool held = Holds(rows, FieldKind::Prefix, i, v);
            const CString& expected = (held ? source : fresh).m_ComponentSettings.GetTagPrefix(i);
            EXPECT_EQ(expected, got.GetTagPrefix(i)) << block << ", version " << v << ", prefix " << i;
        }
        for (int i = 0; i < CalloutText::Count; ++i) {
            const bool held = Holds(rows, FieldKind::Callout, i, v);
            const CString& expected = (held ? source : fresh).m_ComponentSettings.GetCalloutText(i);
            EXPECT_EQ(expected, got.GetCalloutText(i)) << block << ", version " << v << ", callout " << i;
        }
    }
}

TEST(ProjectFileSettingsBlocks, EveryVersionOfTheBlockAfterTheNotesReadsAsWritten)
{
    CheckEveryVersion(Block12, AfterNotes, "after the notes");
}

TEST(ProjectFileSettingsBlocks, EveryVersionOfTheBlockAfterThePipeTablesReadsAsWritten)
{
    CheckEveryVersion(Block14, AfterPipeTables, "after the pipe tables");
}

TEST(ProjectFileSettingsBlocks, TheProjectWritesTheCurrentLayoutFieldForField)
{
    CProject source;
    ChangeEverySetting(source);
    CQuorvexFile a, b;
    EXPECT_EQ(WriteBlock(Block12, Current, source, a), StoreWith(source, b, AfterNotes(Current)));
    EXPECT_EQ(WriteBlock(Block14, Current, source, a), StoreWith(source, b, AfterPipeTables(Current)));
    // Every tag prefix but the pipe tables' own is written in exactly one place of the two blocks.
    for (int i = 0; i < TagPrefix::Count; ++i) {
        if (IsPipeTablePrefix(i))
            continue;
        int rows = 0;
        for (const auto* block : {&Block12, &Block14})
            for (const Row& row : *block)
                rows += row.field.kind == FieldKind::Prefix && row.field.index == i && row.Holds(Current);
        EXPECT_EQ(1, rows) << "prefix " << i;
    }
}

TEST(ProjectFileSettingsBlocks, CltdInputsOfVersions14To49LandInTheCltdRecord)
{
    CProject source;
    ChangeEverySetting(source);
    const CASHRAECLTDDataProject defaults;
    const CASHRAECLTDDataProject& changed = source.m_ASHRAECLTDDataProject;
    // 15: the first four values; 16 to 49: all five; 50: none (the head's record holds them).
    const struct {
        WORD version;
        bool four, fifth;
    } cases[] = {{13, false, false}, {14, true, false}, {15, true, false},
                 {16, true, true},   {49, true, true},  {50, false, false}};
    for (const auto& c : cases) {
        CQuorvexFile written;
        const Bytes bytes = WriteBlock(Block12, c.version, source, written);
        CQuorvexFile reading;
        FillValueTypes(reading);
        CProject loaded;
        ASSERT_EQ(0u, LoadWith(loaded, bytes, reading, AfterNotes(c.version)));
        const CASHRAECLTDDataProject& got = loaded.m_ASHRAECLTDDataProject;
        const CASHRAECLTDDataProject& four = c.four ? changed : defaults;
        EXPECT_EQ(four.m_bSingleFamilyDetached, got.m_bSingleFamilyDetached) << c.version;
        EXPECT_EQ(four.m_InfiltrationClass, got.m_InfiltrationClass) << c.version;
        EXPECT_EQ(four.m_HeatingSafetyFactor, got.m_HeatingSafetyFactor) << c.version;
        EXPECT_EQ(four.m_CoolingSafetyFactor, got.m_CoolingSafetyFactor) << c.version;
        EXPECT_EQ((c.fifth ? changed : defaults).m_bInputUValues, got.m_bInputUValues) << c.version;
    }
}

TEST(ProjectFileSettingsBlocks, AVersionZeroFileHoldsNeitherBlock)
{
    CProject loaded;
    CQuorvexFile reading;
    EXPECT_EQ(0u, LoadWith(loaded, Bytes(), reading, AfterNotes(0)));
    EXPECT_EQ(0u, LoadWith(loaded, Bytes(), reading, AfterPipeTables(0)));
    EXPECT_FALSE(loaded.SettingsDiffer(CProject()));
}

TEST(ProjectFileSettingsBlocks, TheTextAfterTheIndirectTankHeaterIsDroppedInVersions30To45)
{
    // Version 30 holds one more text than version 46 after that prefix; both read the same.
    CProject source;
    ChangeEverySetting(source);
    CQuorvexFile file30, file46;
    const Bytes bytes30 = WriteBlock(Block14, 30, source, file30);
    const Bytes bytes46 = WriteBlock(Block14, 46, source, file46);
    CProject loaded30, loaded46;
    CQuorvexFile reading;
    FillValueTypes(reading);
    EXPECT_EQ(0u, LoadWith(loaded30, bytes30, reading, AfterPipeTables(30)));
    EXPECT_EQ(CString("P") + std::to_string(TagPrefix::TankHeaterIndirect).c_str(),
              loaded30.m_ComponentSettings.GetTagPrefix(TagPrefix::TankHeaterIndirect));
    EXPECT_EQ(CString("P") + std::to_string(TagPrefix::TerminalUnitSingleDuct).c_str(),
              loaded30.m_ComponentSettings.GetTagPrefix(TagPrefix::TerminalUnitSingleDuct));
    EXPECT_EQ(0u, LoadWith(loaded46, bytes46, reading, AfterPipeTables(46)));
    EXPECT_EQ(loaded30.m_ComponentSettings.GetTagPrefix(TagPrefix::TerminalUnitSingleDuct),
              loaded46.m_ComponentSettings.GetTagPrefix(TagPrefix::TerminalUnitSingleDuct));
}

TEST(ProjectFileSettings, TheLoadMethodAndBackgroundRecordsCountAsSettings)
{
    const CProject reference;
    const std::vector<std::pair<const char*, std::function<void(CProject&)>>> changes = {
        {"CLTD infiltration class", [](CProject& p) { p.m_ASHRAECLTDDataProject.m_InfiltrationClass = 2; }},
        {"Manual J floor insulation", [](CProject& p) { p.m_ManualJDataProject.m_Floors[2].m_Insulation = 4; }},
        {"ventilation configuration", [](CProject& p) { p.m_ASHRAE62DataProject.m_DistributionConfiguration[1] = 5; }},
        {"PDF mapping", [](CProject& p) { p.m_PDFBackground.m_mappingArray.Add(CPDFMapping()); }},
    };
    for (const auto& [name, change] : changes) {
        CProject changed;
        change(changed);
        EXPECT_TRUE(changed.SettingsDiffer(reference)) << name;
        EXPECT_TRUE(reference.SettingsDiffer(changed)) << name;
    }
}

} // namespace ProjectFileSettingsTest
