// Project defaults: a new project's settings from the global defaults, a project's settings
// stored as the defaults, and the defaults kept in the settings profile from run to run.
#include "model/project/CProject.h"

#include "data/PipeTableDefaults.h"
#include "data/ProjectDefaults.h"
#include "data/ProjectTableDefaults.h"
#include "model/CControlPoint.h"
#include "model/CCostData.h"
#include "model/CSettingsProfile.h"
#include "platform/ui/GdiTypes.h"

#include <cstddef>
#include <cstdlib>
#include <string_view>
#include <type_traits>
#include <vector>

CProject::FirstUseSettingsSheet CProject::s_pShowFirstUseSettingsSheet = nullptr;

namespace {

// The eight coordination flag bits that the defaults hold, "Coordination, Flag Bit 0" to 7.
constexpr int CoordinationFlagCount = 8;

// Description types of a new project's own control points.
constexpr int DefaultControlPointTypes[] = {25, 16, 47};

// The typed readers of sizes, margins and air pairs take a number prefix of any field; a
// default must not become 0 because its text was damaged, so the text is checked first. A
// malformed text clears ok and changes nothing.
bool CheckNumbers(CSettingsProfile& app, bool store, const char* section, const char* entry, int count, bool& ok)
{
    if (store || ParseSettingNumbers(app.GetProfileString(section, entry, ""), count))
        return true;
    ok = false;
    return false;
}

// One flag bit of a word as an integer 1 or 0.
void ExchangeFlag(CSettingsProfile& app, bool store, const char* section, const char* entry, DWORD& flags, DWORD bit,
                  bool& ok)
{
    bool value = (flags & bit) != 0;
    bool found = true;
    app.ExchangeProfileBool(store, section, entry, value, found);
    if (!found)
        ok = false;
    else if (!store)
        flags = value ? (flags | bit) : (flags & ~bit);
}

void ExchangeFlag(CSettingsProfile& app, bool store, const char* section, const char* entry, BYTE& flag, bool& ok)
{
    bool value = flag != 0;
    bool found = true;
    app.ExchangeProfileBool(store, section, entry, value, found);
    if (!found)
        ok = false;
    else if (!store)
        flag = value ? 1 : 0;
}

void ExchangeSize(CSettingsProfile& app, bool store, const char* section, const char* entry, CSizeD& size, bool& ok)
{
    if (CheckNumbers(app, store, section, entry, 2, ok))
        app.ExchangeProfileSize(store, section, entry, size.cx, size.cy, ok);
}

void ExchangeMargins(CSettingsProfile& app, bool store, const char* section, const char* entry, CRectD& margins,
                     bool& ok)
{
    if (CheckNumbers(app, store, section, entry, 4, ok))
        app.ExchangeProfileRect(store, section, entry, margins.left, margins.top, margins.right, margins.bottom, ok);
}

void ExchangeAirPair(CSettingsProfile& app, bool store, const char* section, const char* entry,
                     CPsychrometricData (&air)[2], bool& ok)
{
    if (CheckNumbers(app, store, section, entry, 4, ok))
        app.ExchangeProfileAirState(store, section, entry, air[0], air[1], ProfileAirPairForm::HeatingRelativeHumidity,
                                    ok);
}

// The 72-byte font value; reading also takes the older 64-byte value (the logical font and the
// colour, the size being |lfHeight| / 100 in).
void ExchangeFont(CSettingsProfile& app, bool store, const char* section, const char* entry, CQuorvexFont& font,
                  bool& ok)
{
    bool found = true;
    app.ExchangeProfileFont(store, section, entry, font, found);
    if (found)
        return;
    if (!store) {
        constexpr std::size_t OldFontSize = LogFontRecordSize + 4;
        std::vector<BYTE> block;
        if (app.GetProfileBinary(section, entry, block) && block.size() == OldFontSize) {
            LOGFONT logFont = font.GetLogFont();
            if (DecodeLogFont(block.data(), logFont, true)) {
                const BYTE* c = block.data() + LogFontRecordSize;
                const COLORREF colour = c[0] | (c[1] << 8) | (c[2] << 16) | (static_cast<DWORD>(c[3]) << 24);
                const double size = static_cast<double>(std::llabs(static_cast<long long>(logFont.lfHeight))) / 100.0;
                if (size > 0.0) {
                    font.SetDescription(size, logFont, colour);
                    return;
                }
            }
        }
    }
    ok = false;
}

// The hidden annotation types in the profile's form and back.
void ExchangeHiddenTypes(CSettingsProfile& app, bool store, const char* section, const char* entry,
                         CAnnotationTypeHiddenArray& types, bool& ok)
{
    ProfileHiddenAnnotationKindArray kinds;
    if (store) {
        for (const CAnnotationTypeHidden& type : types) {
            ProfileHiddenAnnotationKind kind;
            kind.m_Kind = type.m_TypeId;
            kind.m_Items.Copy(type.m_HiddenItemArray);
            kinds.Add(kind);
        }
    }
    bool found = true;
    app.ExchangeProfileHiddenAnnotationKinds(store, section, entry, kinds, found);
    if (!found) {
        ok = false;
        return;
    }
    if (store)
        return;
    types.RemoveAll();
    for (const ProfileHiddenAnnotationKind& kind : kinds) {
        CAnnotationTypeHidden type(kind.m_Kind);
        type.m_HiddenItemArray.Copy(kind.m_Items);
        types.Add(type);
    }
}

// One shared setting of the defaults under the given value name, in its row's form.
void ExchangeSharedSetting(CSettingsProfile& app, bool store, const SharedSettingField& field, const char* entry,
                           ProjectSharedSettings& d, bool& ok)
{
    const char* section = field.m_Section;
    switch (field.m_Form) {
    case SharedSettingForm::None:
        break;
    case SharedSettingForm::Flag:
        ExchangeFlag(app, store, section, entry, SharedSettingValue<BYTE>(field, d), ok);
        break;
    case SharedSettingForm::FlagBit:
        ExchangeFlag(app, store, section, entry, SharedSettingValue<DWORD>(field, d), field.m_Bits, ok);
        break;
    case SharedSettingForm::Byte:
        ExchangeSettingByte(app, store, section, entry, SharedSettingValue<BYTE>(field, d), ok);
        break;
    case SharedSettingForm::Word:
        ExchangeSettingWord(app, store, section, entry, SharedSettingValue<WORD>(field, d), ok);
        break;
    case SharedSettingForm::Integer:
        ExchangeSettingInteger(app, store, section, entry, SharedSettingValue<int>(field, d), ok);
        break;
    case SharedSettingForm::Colour:
        ExchangeSettingColour(app, store, section, entry, SharedSettingValue<DWORD>(field, d), ok);
        break;
    case SharedSettingForm::Number:
        ExchangeSettingNumber(app, store, section, entry, SharedSettingValue<double>(field, d), ok);
        break;
    case SharedSettingForm::Text:
        ExchangeSettingText(app, store, section, entry, SharedSettingValue<CString>(field, d), false, ok);
        break;
    case SharedSettingForm::TextOrEmpty:
        ExchangeSettingText(app, store, section, entry, SharedSettingValue<CString>(field, d), true, ok);
        break;
    case SharedSettingForm::Size:
        ExchangeSize(app, store, section, entry, SharedSettingValue<CSizeD>(field, d), ok);
        break;
    case SharedSettingForm::Margins:
        ExchangeMargins(app, store, section, entry, SharedSettingValue<CRectD>(field, d), ok);
        break;
    case SharedSettingForm::VoltPhase:
        app.ExchangeProfileVoltPhase(store, section, entry, SharedSettingValue<CVoltPhase>(field, d), ok);
        break;
    case SharedSettingForm::Font:
        ExchangeFont(app, store, section, entry, SharedSettingValue<CQuorvexFont>(field, d), ok);
        break;
    case SharedSettingForm::AirPair:
        ExchangeAirPair(app, store, section, entry, SharedSettingValue<CPsychrometricData[2]>(field, d), ok);
        break;
    case SharedSettingForm::HiddenTypes:
        ExchangeHiddenTypes(app, store, section, entry, SharedSettingValue<CAnnotationTypeHiddenArray>(field, d), ok);
        break;
    }
}

// The shared settings of one exchange step that the branch of version major.minor holds, in
// table order.
void ExchangeSharedSettings(CSettingsProfile& app, bool store, int major, int minor, SharedSettingGroup group,
                            ProjectSharedSettings& d, bool& ok)
{
    for (const SharedSettingField& field : GetSharedSettingFields()) {
        if (field.m_Group != group)
            continue;
        if (const char* entry = field.EntryFor(major, minor))
            ExchangeSharedSetting(app, store, field, entry, d, ok);
    }
}

// ---- The hydronic pipe table in section "Pipe, Hydronic"

constexpr const char* PipeHydronicSection = "Pipe, Hydronic";

// Branch version major.minor as one comparable number.
constexpr int ProfileBranchVersion(int major, int minor)
{
    return major * 100 + minor;
}

// Lengths (ft) below this are no lengths in the older per-material values.
constexpr double MinimumStoredLength = 0.1;

bool IsListBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The list values are "<count>" followed by ",<record>" per record, each record `words`
// blank-separated numbers. The profile's typed list readers take any text there (a field that
// is no number reads as 0, a short list is cut); a list default must not change because its
// text was damaged, so the text must be exactly that form. numbers: the records' numbers in
// order.
bool ParseCountedList(const CString& text, int words, std::vector<double>& numbers)
{
    numbers.clear();
    const std::string_view all(text.GetString(), static_cast<std::size_t>(text.GetLength()));
    const std::size_t firstComma = all.find(',');
    const std::string_view countText = all.substr(0, firstComma);
    long long count = 0;
    if (!ParseSettingInteger(CString(std::string(countText).c_str()), 0, static_cast<long long>(all.size()), count))
        return false;
    long long records = 0;
    std::size_t start = firstComma;
    while (start != std::string_view::npos) {
        const std::size_t comma = all.find(',', start + 1);
        const std::string_view record =
            all.substr(start + 1, comma == std::string_view::npos ? std::string_view::npos : comma - start - 1);
        int found = 0;
        std::size_t pos = 0;
        while (pos < record.size()) {
            while (pos < record.size() && IsListBlank(record[pos]))
                ++pos;
            const std::size_t wordStart = pos;
            while (pos < record.size() && !IsListBlank(record[pos]))
                ++pos;
            if (pos == wordStart)
                break;
            double number = 0.0;
            if (++found > words ||
                !ParseSettingNumber(CString(std::string(record.substr(wordStart, pos - wordStart)).c_str()), number))
                return false;
            numbers.push_back(number);
        }
        if (found != words)
            return false;
        ++records;
        start = comma;
    }
    return records == count;
}

// On loading, the list's numbers when the entry holds a well-formed list; otherwise clears ok
// and answers false.
bool ReadList(CSettingsProfile& app, const char* entry, int words, std::vector<double>& numbers, bool& ok)
{
    if (ParseCountedList(app.GetProfileString(PipeHydronicSection, entry, ""), words, numbers))
        return true;
    ok = false;
    return false;
}

// A size list ("Disallow Sizes", "Cost Size"). The stored list is the whole list: loading
// replaces the list rather than adding to it, so that a size the user took out of the list
// (the built-in excluded 3.5 in, say) stays out, and the cost sizes stay parallel to their
// cost lines when a second branch is read over a first.
void ExchangeSizeList(CSettingsProfile& app, bool store, const char* entry, CMyArray<double, double>& sizes, bool& ok)
{
    if (store) {
        app.ExchangeProfileDoubleArray(true, PipeHydronicSection, entry, sizes, ok);
        return;
    }
    std::vector<double> numbers;
    if (!ReadList(app, entry, 1, numbers, ok))
        return;
    sizes.RemoveAll();
    for (double size : numbers)
        sizes.Add(size);
}

// Cost lines in the form of the profile's cost lists: material cost, labour per unit, labour
// rate and equipment rate per line, the rest of each line at its defaults, recalculated.
void ExchangeCostLines(CSettingsProfile& app, bool store, const char* entry, CCostDataArray& lines, bool& ok)
{
    if (store) {
        app.ExchangeProfileCostArray(true, PipeHydronicSection, entry, lines, ok);
        return;
    }
    std::vector<double> numbers;
    if (!ReadList(app, entry, 4, numbers, ok))
        return;
    // The lines belong to the table; those replaced are deleted here.
    for (CCostData* line : lines)
        delete line;
    lines.RemoveAll();
    for (std::size_t i = 0; i + 3 < numbers.size(); i += 4) {
        auto* line = new CCostData;
        line->SetMaterialCost(numbers[i]);
        line->SetLaborPerUnit(numbers[i + 1]);
        line->SetLaborRate(numbers[i + 2]);
        line->SetEquipmentRate(numbers[i + 3]);
        lines.Add(line);
    }
}

// "Diameter Data, %d": the material's size rows (nominal size in, unit length ft, minimum
// length ft). A stored row updates the row of the same nominal size; rows of sizes the
// material does not have are ignored, so the material keeps exactly its standard sizes.
void ExchangeDiameterData(CSettingsProfile& app, bool store, const char* entry, CPipeDiameterDataArray& rows, bool& ok)
{
    if (store) {
        ProfileNumberTripleArray records;
        for (const CPipeDiameterData& row : rows) {
            ProfileNumberTriple record;
            record.m_Value[0] = row.m_NominalSize;
            record.m_Value[1] = row.m_UnitLength;
            record.m_Value[2] = row.m_MinimumLength;
            records.Add(record);
        }
        app.ExchangeProfileNumberTriples(true, PipeHydronicSection, entry, records, ok);
        return;
    }
    std::vector<double> numbers;
    if (!ReadList(app, entry, 3, numbers, ok))
        return;
    for (std::size_t i = 0; i + 2 < numbers.size(); i += 3)
        UpdatePipeDiameterData(rows, {numbers[i], numbers[i + 1], numbers[i + 2]});
}

// Branches 3.0 to 3.2 kept one unit length and one minimum length per material, given to every
// size row of it when at least 0.1 ft; the materials whose lengths depend on the size (8 and
// 22 to 24) then take their built-in lengths again in every row.
void ReadOlderUnitLengths(CSettingsProfile& app, int material, CPipeDiameterDataArray& rows, bool& ok)
{
    CString entry;
    entry.Format("Unit Length, %d", material);
    double unitLength = 0.0; // ft
    bool unitFound = true;
    ExchangeSettingNumber(app, false, PipeHydronicSection, entry, unitLength, unitFound);
    entry.Format("Min Length For Calculations, %d", material);
    double minimumLength = 0.0; // ft
    bool minimumFound = true;
    ExchangeSettingNumber(app, false, PipeHydronicSection, entry, minimumLength, minimumFound);
    if (!unitFound || !minimumFound)
        ok = false;
    for (CPipeDiameterData& row : rows) {
        if (unitFound && unitLength >= MinimumStoredLength)
            row.m_UnitLength = unitLength;
        if (minimumFound && minimumLength >= MinimumStoredLength)
            row.m_MinimumLength = minimumLength;
    }
    if (material == 8 || (material >= 22 && material <= 24)) {
        const BYTE code = static_cast<BYTE>(material);
        for (CPipeDiameterData& row : rows) {
            row.m_UnitLength = GetDefaultPipeHydronicUnitLength(code, row.m_NominalSize);
            row.m_MinimumLength = GetDefaultPipeHydronicMinimumLength(code, row.m_NominalSize);
        }
    }
}

// The size rows of every hydronic material, which the profile keeps before the hydronic pipe's
// tag prefix: as rows from branch 3.3 on, as one pair of lengths per material in 3.0 to 3.2,
// not at all before.
void ExchangeHydronicSizeRows(CSettingsProfile& app, bool store, int major, int minor, CPipeTable& table, bool& ok)
{
    const int version = ProfileBranchVersion(major, minor);
    if (version < ProfileBranchVersion(3, 0))
        return;
    CString entry;
    for (int m = 0; m < table.GetMaterialCount(); ++m) {
        if (version >= ProfileBranchVersion(3, 3)) {
            entry.Format("Diameter Data, %d", m);
            ExchangeDiameterData(app, store, entry, table.DiameterData(m), ok);
        } else if (!store) {
            ReadOlderUnitLengths(app, m, table.DiameterData(m), ok);
        }
    }
}

// The rest of the hydronic table, after the tag prefix: per material its fitting connection
// type (from 3.0), its excluded sizes, its cost sizes and pipe cost lines, and the fitting cost
// lines of each fitting kind, per connection type from 3.0 and before that one list per kind,
// which is connection type 0's.
void ExchangeHydronicCosts(CSettingsProfile& app, bool store, int major, int minor, CPipeTable& table, bool& ok)
{
    const bool connectionTypes = ProfileBranchVersion(major, minor) >= ProfileBranchVersion(3, 0);
    CString entry;
    for (int m = 0; m < table.GetMaterialCount(); ++m) {
        if (connectionTypes) {
            entry.Format("Fitting Connection Type, %d", m);
            BYTE type = table.GetFittingConnectionType(m);
            bool found = true;
            ExchangeSettingByte(app, store, PipeHydronicSection, entry, type, found);
            // A type beyond the table's would leave the material without fitting costs.
            if (!found || (!store && type >= table.GetConnectionTypeCount()))
                ok = false;
            else if (!store)
                table.FittingConnectionType(m) = type;
        }
        entry.Format("Disallow Sizes, %d", m);
        ExchangeSizeList(app, store, entry, table.ExcludedSizes(m), ok);
        entry.Format("Cost Size, %d", m);
        ExchangeSizeList(app, store, entry, table.CostSizes(m), ok);
        entry.Format("Cost Data, %d", m);
        ExchangeCostLines(app, store, entry, table.CostData(m), ok);
        for (int kind = 0; kind < CPipeTable::FittingKinds; ++kind) {
            if (!connectionTypes) {
                entry.Format("Cost Data, %d, Fitting %d", m, kind);
                ExchangeCostLines(app, store, entry, table.FittingCostData(m, kind, 0), ok);
                continue;
            }
            for (int type = 0; type < table.GetConnectionTypeCount(); ++type) {
                entry.Format("Cost Data, %d, Fitting %d, Connection Type %d", m, kind, type);
                ExchangeCostLines(app, store, entry, table.FittingCostData(m, kind, type), ok);
            }
        }
    }
}

// Writes collected between the two are written to the branch file at once.
class CUpdateScope {
public:
    CUpdateScope(CSettingsProfile& app, bool active) : m_App(app), m_bActive(active)
    {
        if (m_bActive)
            m_App.BeginUpdate();
    }
    ~CUpdateScope()
    {
        if (m_bActive)
            m_App.EndUpdate();
    }
    bool End()
    {
        m_bActive = false;
        return m_App.EndUpdate();
    }
    CUpdateScope(const CUpdateScope&) = delete;
    CUpdateScope& operator=(const CUpdateScope&) = delete;

private:
    CSettingsProfile& m_App;
    bool m_bActive;
};

// The coordination flag bits 1 to 128 of flags that may move between the project and the
// global defaults; a bit it may not pass on (the schedules that list a project's own records,
// or one its allowed mask leaves out) is clear.
DWORD AllowedCoordinationFlags(const CProject& project, DWORD flags)
{
    DWORD allowed = 0;
    for (int i = 0; i < CoordinationFlagCount; ++i) {
        const DWORD bit = DWORD(1) << i;
        if (project.IsCoordinationFlagAllowed(bit) && (flags & bit))
            allowed |= bit;
    }
    return allowed;
}

template <typename T>
void AssignSetting(T& to, const T& from)
{
    if constexpr (std::is_array_v<T>) {
        for (std::size_t i = 0; i < std::extent_v<T>; ++i)
            AssignSetting(to[i], from[i]);
    } else {
        to = from;
    }
}

// A new project's set-up and storing a project as the defaults copy the shared settings, one
// way or the other, row by row; project is the project at either end, whose allowed
// coordination bits decide which of them pass.
void CopySharedSettings(ProjectSharedSettings& to, const ProjectSharedSettings& from, const CProject& project)
{
    for (const SharedSettingField& field : GetSharedSettingFields()) {
        switch (field.m_Copy) {
        case SharedSettingCopy::Value:
            VisitSharedSettingPair(field, to, from, [](auto& x, const auto& y) { AssignSetting(x, y); });
            break;
        case SharedSettingCopy::Bits:
            SharedSettingValue<DWORD>(field, to) = SharedSettingValue<DWORD>(field, from) & field.m_Bits;
            break;
        case SharedSettingCopy::CoordinationFlags:
            SharedSettingValue<DWORD>(field, to) =
                AllowedCoordinationFlags(project, SharedSettingValue<DWORD>(field, from));
            break;
        case SharedSettingCopy::None:
            break;
        }
    }
}

} // namespace

void CProject::SetUpFromDefaults()
{
    m_ClassTag = ClassTag::Project;
    m_bBorrowedObjects = 0;
    m_pDocument = nullptr;

    // What every project starts afresh; the allowed coordination bits first, since they decide
    // which of the defaults' coordination bits the project takes.
    m_ProjectName.Empty();
    m_ProjectLocation.Empty();
    m_LoadCalculationMethod = 1;
    m_SchematicScale = 1.0;
    m_ColourScheme = 0;
    m_FloorPlanGridSpacing = 12.0;
    m_AnnotationItems = 0x4FC;
    m_CoordinationMask = 0xFF;
    m_CoordinationFlagsAllowed = 0x7B;
    m_NorthOrientation = 0;
    m_bLoadHeating = 1;
    m_bLoadCooling = 1;

    CopySharedSettings(*this, GetProjectDefaults(), *this);
    ApplyUnitSettings();

    // The indoor cooling air is compared with the outside cooling air: that is calculated at
    // the site first (the defaults keep only the given properties of an air state).
    UpdateSiteProperties();
    SetDefaultIndoorAir();
    SetWeatherLocation(m_bInputWeatherData != 0, m_WeatherCountry, m_WeatherProvince, m_WeatherStation);

    CopyComponentSettingsFromDefaults();

    // The domestic fixture-unit tables and the pipe tables (materials, size rows, cost lines);
    // the pipe tables' scalars came with the shared settings.
    CopyTablesFromDefaults();

    ResetUndo();
    // The page layout takes its start values here once the printer and pages exist.
    m_NetworkRebuildSuspend = 0;
    m_UndoSuspend = 0;
    m_RerouteSuspend = 0;

    ResetControlPoints();
    UpdateSiteProperties();
}

void CProject::StoreAsDefaults()
{
    CopySharedSettings(GetProjectDefaults(), *this, *this);
    StoreComponentSettingsAsDefaults();
    StoreTablesAsDefaults();

    SaveDefaultSettings();
}

bool CProject::SaveDefaultSettings()
{
    CSettingsProfile* app = GetSettingsProfile();
    if (!app)
        return false;
    app->SetProfileVersion();
    if (!app->CreateBranch())
        return false;
    return ExchangeDefaultSettings(true, -1, -1);
}

bool CProject::ExchangeDefaultSettings(bool store, int major, int minor)
{
    CSettingsProfile* app = GetSettingsProfile();
    if (!app)
        return false;
    if (major == -1)
        major = CSettingsProfile::CurrentMajor;
    if (minor == -1)
        minor = CSettingsProfile::CurrentMinor;
    if (store && (major != CSettingsProfile::CurrentMajor || minor != CSettingsProfile::CurrentMinor))
        return false;
    if (!app->ProfileVersionExists(major, minor))
        return false;

    CSettingsProfile& a = *app;
    ProjectDefaults& d = GetProjectDefaults();
    CUpdateScope update(a, store);
    bool ok = true;
    const auto exchange = [&](SharedSettingGroup group) {
        ExchangeSharedSettings(a, store, major, minor, group, d, ok);
    };

    // Fonts, printer and weather names: present or not, they never make the branch incomplete.
    exchange(SharedSettingGroup::PageAndWeather);
    ok = true;

    exchange(SharedSettingGroup::General);
    ExchangeHeatPumpCalloutDefaults(store, major, minor, ok);
    exchange(SharedSettingGroup::Callouts);
    ExchangeCalloutDefaults(store, major, minor, ok);
    exchange(SharedSettingGroup::SiteAndUnits);

    ExchangeComponentDefaults(store, major, minor, ok);
    // Section "Pipe, Hydronic": the size rows of the hydronic pipe table come before its tag
    // prefix, the rest of the table after it; then the table's scalars.
    CPipeTable& hydronic = GetProjectTableDefaults().m_PipeHydronicTable;
    ExchangeHydronicSizeRows(a, store, major, minor, hydronic, ok);
    ExchangeHydronicPipeTagPrefixDefault(store, major, minor, ok);
    ExchangeHydronicCosts(a, store, major, minor, hydronic, ok);
    exchange(SharedSettingGroup::PipeHydronic);
    ExchangeLaterComponentDefaults(store, major, minor, ok);

    if (store && !update.End())
        ok = false;
    return ok;
}

void CProject::LoadDefaultSettings()
{
    // Whatever happens below, a project built meanwhile (the scratch project) must not load
    // the defaults again.
    s_bReloadDefaults = false;
    CSettingsProfile* app = GetSettingsProfile();
    if (!app)
        return;

    // Newest first; a branch that is not complete still leaves what it holds in the defaults,
    // and an older complete one sets the rest.
    bool currentComplete = false;
    for (const ProfileVersion* v = GetProfileVersionTable(); v->m_Major != 0; ++v) {
        if (ExchangeDefaultSettings(false, v->m_Major, v->m_Minor)) {
            currentComplete =
                v->m_Major == CSettingsProfile::CurrentMajor && v->m_Minor == CSettingsProfile::CurrentMinor;
            break;
        }
    }
    app->SetProfileVersion();
    // Only the current branch spares the first-use sheet: an older complete one was written
    // by a version that knew fewer settings.
    if (currentComplete)
        return;
    if (!s_pShowFirstUseSettingsSheet)
        return;
    CProject scratch(nullptr, true);
    s_pShowFirstUseSettingsSheet(scratch);
    scratch.StoreAsDefaults();
}

void CProject::ClearControlPoints()
{
    DeleteArrayElements(m_ControlPointArray);
}

void CProject::ResetControlPoints()
{
    ClearControlPoints();
    for (int type : DefaultControlPointTypes) {
        auto* point = new CControlPoint;
        point->m_DescriptionType = type;
        point->m_IncludeOnSchedule = true;
        point->m_Common = true;
        point->m_Integral = false;
        m_ControlPointArray.Add(point);
    }
}

void CProject::ListApplicableControlPoints(CMyArray<int, int>& descriptionTypes)
{
    for (int type : DefaultControlPointTypes) {
        bool listed = false;
        for (int present : descriptionTypes)
            listed = listed || present == type;
        if (!listed)
            descriptionTypes.Add(type);
    }
}
