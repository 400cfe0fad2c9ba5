#include "model/project/ProjectSharedSettings.h"

#include "model/project/CProject.h"
#include "model/project/tests/SettingsProfileFixture.h"
#include "platform/ui/GdiTypes.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>

namespace fs = std::filesystem;

namespace {

// The bits of the flag words that pass between a project and the defaults, worked by hand:
// - option word: every bit but 0x1, 0x100 (prevent modification), 0x400, 0x80000 and
//   0x100000: 0xFFFFFFFF - 0x1 - 0x100 - 0x400 - 0x80000 - 0x100000 = 0xFFE7FAFE;
// - domestic flags: 0x1 and 0x2;
// - coordination flags of a new project (allowed mask 0x7B = 1 + 2 + 8 + 16 + 32 + 64, of
//   which 16, 32 and 64 never pass): 1 + 2 + 8 = 0x0B.
constexpr DWORD OptionBitsThatPass = 0xFFE7FAFE;
constexpr DWORD DomesticBitsThatPass = 0x3;
constexpr DWORD CoordinationBitsThatPass = 0x0B;

// What a copy of the record leaves of each flag word.
ProjectSharedSettings AsCopied(ProjectSharedSettings record)
{
    record.m_OptionFlags &= OptionBitsThatPass;
    record.m_DomesticFlags &= DomesticBitsThatPass;
    record.m_CoordinationFlags &= CoordinationBitsThatPass;
    return record;
}

std::string Describe(const SharedSettingField& field)
{
    std::ostringstream out;
    out << field.m_Name;
    if (field.m_Index >= 0)
        out << "[" << field.m_Index << "]";
    if (field.m_Copy == SharedSettingCopy::None)
        out << " bit 0x" << std::hex << field.m_Bits;
    return out.str();
}

// ---- A value of each type that differs from the one held; seed (the row's position) makes
// two fields of one type differ from each other too. Every value is one that the profile keeps
// exactly: numbers with few digits, 24-bit colours, texts in Windows-1252.

void Change(BYTE& value, const SharedSettingField& field, int seed)
{
    // A 0/1 flag flips; any other byte moves by 1 to 200.
    if (field.m_Form == SharedSettingForm::Flag || (field.m_Form == SharedSettingForm::None && value <= 1))
        value = value ? 0 : 1;
    else
        value = static_cast<BYTE>(value + 1 + seed % 200);
}

void Change(bool& value, const SharedSettingField&, int)
{
    value = !value;
}

void Change(WORD& value, const SharedSettingField&, int seed)
{
    value = static_cast<WORD>(value + 1 + seed);
}

void Change(int& value, const SharedSettingField&, int seed)
{
    value += 1 + seed;
}

void Change(DWORD& value, const SharedSettingField& field, int seed)
{
    if (field.m_Form == SharedSettingForm::Colour)
        value ^= static_cast<DWORD>(1 + seed) & 0xFFFFFF;
    else if (field.m_Copy == SharedSettingCopy::None)
        value ^= field.m_Bits; // one bit of a word
    else
        value = ~value; // a flag word: every bit
}

void Change(double& value, const SharedSettingField&, int seed)
{
    const double next = 0.5 * (1 + seed);
    value = next != value ? next : next + 0.25;
}

void Change(CString& value, const SharedSettingField&, int seed)
{
    value.Format("Text %d", seed);
}

void Change(CSizeD& value, const SharedSettingField&, int seed)
{
    value = CSizeD(3.25 + seed, 4.75 + seed);
}

void Change(CRectD& value, const SharedSettingField&, int seed)
{
    value = CRectD(0.125 + seed, 0.25 + seed, 0.375 + seed, 0.625 + seed);
}

void Change(CVoltPhase& value, const SharedSettingField&, int seed)
{
    value.Set(1000 + seed, value.m_Phases == 1 ? 3 : 1);
}

void Change(CQuorvexFont& value, const SharedSettingField&, int seed)
{
    value.SetPointSize(6.5 + 0.25 * seed);
    value.SetColour(static_cast<COLORREF>(0x010101 * (1 + seed % 200)));
}

void Change(CPsychrometricData& value, const SharedSettingField&, int seed)
{
    value.SetDryBulb(5.5 + seed);
}

void Change(CPsychrometricData (&value)[2], const SharedSettingField&, int seed)
{
    // The profile's form: heating with its relative humidity, cooling with its wet bulb.
    value[0] = CPsychrometricData(5.5 + seed, CPsychrometricData::GivenRelativeHumidity, 0.25);
    value[1] = CPsychrometricData(90.5 + seed, CPsychrometricData::GivenWetBulb, 70.5);
}

void Change(CAnnotationTypeHiddenArray& value, const SharedSettingField&, int seed)
{
    value.SetItemHidden(static_cast<WORD>(10 + seed), static_cast<WORD>(3 + seed), true);
}

template <typename T, std::size_t N>
void Change(T (&values)[N], const SharedSettingField& field, int seed)
{
    for (std::size_t i = 0; i < N; ++i)
        Change(values[i], field, seed + static_cast<int>(i));
}

void ChangeField(const SharedSettingField& field, ProjectSharedSettings& record, int seed)
{
    VisitSharedSetting(field, record, [&](auto& value) { Change(value, field, seed); });
}

// ---- Equal values, by the test's own reading of each type.

template <typename T>
bool Same(const T& a, const T& b)
{
    return a == b;
}

bool Same(const CSizeD& a, const CSizeD& b)
{
    return a.cx == b.cx && a.cy == b.cy;
}

bool Same(const CRectD& a, const CRectD& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool Same(const CVoltPhase& a, const CVoltPhase& b)
{
    return a.m_Volts == b.m_Volts && a.m_Phases == b.m_Phases;
}

bool Same(const CQuorvexFont& a, const CQuorvexFont& b)
{
    return a.GetSize() == b.GetSize() && a.GetColour() == b.GetColour() &&
           GetFaceName(a.GetLogFont()) == GetFaceName(b.GetLogFont()) &&
           a.GetLogFont().lfWeight == b.GetLogFont().lfWeight;
}

// The given properties and their values.
bool Same(const CPsychrometricData& a, const CPsychrometricData& b)
{
    const BYTE given = a.GetGivenProperties();
    if (given != b.GetGivenProperties() || a.GetDryBulb() != b.GetDryBulb())
        return false;
    if ((given & CPsychrometricData::GivenWetBulb) && a.GetWetBulb() != b.GetWetBulb())
        return false;
    return !(given & CPsychrometricData::GivenRelativeHumidity) || a.GetRelativeHumidity() == b.GetRelativeHumidity();
}

bool Same(const CAnnotationTypeHiddenArray& a, const CAnnotationTypeHiddenArray& b)
{
    if (a.GetSize() != b.GetSize())
        return false;
    for (INT_PTR i = 0; i < a.GetSize(); ++i) {
        const CArray<WORD, WORD>& x = a[i].m_HiddenItemArray;
        const CArray<WORD, WORD>& y = b[i].m_HiddenItemArray;
        if (a[i].m_TypeId != b[i].m_TypeId || x.GetSize() != y.GetSize())
            return false;
        for (INT_PTR j = 0; j < x.GetSize(); ++j) {
            if (x[j] != y[j])
                return false;
        }
    }
    return true;
}

template <typename T, std::size_t N>
bool Same(const T (&a)[N], const T (&b)[N])
{
    for (std::size_t i = 0; i < N; ++i) {
        if (!Same(a[i], b[i]))
            return false;
    }
    return true;
}

// The field holds the same value in both records (for a bit row: the same bit).
bool SameField(const SharedSettingField& field, const ProjectSharedSettings& a, const ProjectSharedSettings& b)
{
    if (field.m_Copy == SharedSettingCopy::None) {
        const DWORD x = SharedSettingValue<DWORD>(field, a);
        const DWORD y = SharedSettingValue<DWORD>(field, b);
        return (x & field.m_Bits) == (y & field.m_Bits);
    }
    bool same = false;
    VisitSharedSettingPair(field, a, b, [&](const auto& x, const auto& y) { same = Same(x, y); });
    return same;
}

class ProjectSharedSettingsTest : public SettingsProfileFixture {
protected:
    fs::path BranchFile(int major, int minor) const
    {
        CString profile;
        profile.Format("Vantrel Designer\\%d.%d", major, minor);
        return m_Temp / "profile" / CProfileStore::GetBranchFileName("Quorvex, Inc.", profile).GetString();
    }
};

// Every field of the record, given a value of its own: storing the project as the defaults
// copies each into the global defaults, the next project takes each from them, and each that
// the profile keeps comes back from the profile.
TEST_F(ProjectSharedSettingsTest, EveryFieldPassesThroughStoreTheNextProjectAndTheProfile)
{
    const ProjectDefaults factory;
    CProject::s_bReloadDefaults = false;
    auto source = std::make_unique<CProject>();
    int seed = 0;
    for (const SharedSettingField& field : GetSharedSettingFields()) {
        // A bit row's bit changes with its word, whose row turns every bit over.
        if (field.m_Copy != SharedSettingCopy::None)
            ChangeField(field, *source, seed);
        ++seed;
    }
    // Names of the weather station table, so that the next project's set-up, which matches
    // them against the table, has something to match (the data are typed in by now: the
    // typed-in flag turned from 0 to 1, so the station does not replace the site values).
    ASSERT_EQ(1, source->m_bInputWeatherData);
    source->m_WeatherCountry = "Australia";
    source->m_WeatherProvince = "South";
    source->m_WeatherStation = "ADELAIDE AIRPORT";
    // Every value really changed from the factory's.
    for (const SharedSettingField& field : GetSharedSettingFields())
        EXPECT_FALSE(SameField(field, *source, AsCopied(factory))) << Describe(field) << " kept its factory value";

    const ProjectSharedSettings expected = AsCopied(*source);
    source->StoreAsDefaults();
    for (const SharedSettingField& field : GetSharedSettingFields())
        EXPECT_TRUE(SameField(field, GetProjectDefaults(), expected)) << "stored as defaults: " << Describe(field);

    source.reset();
    CProject::s_bReloadDefaults = false;
    CProject next;
    // Australia has one unnamed region: "" is a leading part of "South", so the set-up takes it.
    ProjectSharedSettings expectedNext = expected;
    expectedNext.m_WeatherProvince = "";
    // The new project's site step calculates its outside design air at the site's pressure.
    for (CPsychrometricData& air : expectedNext.m_OutsideAir)
        air.Calculate(next.m_BarometricPressure);
    for (const SharedSettingField& field : GetSharedSettingFields())
        EXPECT_TRUE(SameField(field, next, expectedNext)) << "new project: " << Describe(field);

    GetProjectDefaults() = ProjectDefaults();
    ASSERT_TRUE(next.ExchangeDefaultSettings(false, -1, -1));
    int kept = 0;
    for (const SharedSettingField& field : GetSharedSettingFields()) {
        if (field.EntryFor(3, 4)) {
            ++kept;
            EXPECT_TRUE(SameField(field, GetProjectDefaults(), expected))
                << "read from the profile: " << Describe(field);
        } else if (field.m_Copy == SharedSettingCopy::Value) {
            EXPECT_TRUE(SameField(field, GetProjectDefaults(), factory))
                << "not kept in the profile: " << Describe(field);
        }
    }
    EXPECT_GT(kept, 0);
}

// Changing any one field, or one flag bit that the profile keeps on its own, is a change of
// the settings, seen from either side.
TEST(ProjectSharedSettings, ChangingAnyOneFieldMakesTheSettingsDiffer)
{
    CProject a;
    CProject b;
    int seed = 0;
    for (const SharedSettingField& field : GetSharedSettingFields()) {
        static_cast<ProjectSharedSettings&>(b) = static_cast<const ProjectSharedSettings&>(a);
        ASSERT_FALSE(a.SettingsDiffer(b)) << Describe(field);
        ChangeField(field, b, seed++);
        EXPECT_TRUE(a.SettingsDiffer(b)) << Describe(field);
        EXPECT_TRUE(b.SettingsDiffer(a)) << Describe(field);
    }
}

// The scalars of the four pipe tables start with their factory values, in the defaults and in
// a new project.
TEST(ProjectSharedSettings, PipeTableScalarsHaveTheirFactoryValues)
{
    struct Material {
        const char* name;
        BYTE ProjectSharedSettings::*member;
        BYTE value; // material code
    };
    const Material materials[] = {
        {"domestic water", &ProjectSharedSettings::m_PipeDomesticMaterial, 6},
        {"drain-waste-vent", &ProjectSharedSettings::m_PipeDWVMaterial, 1},
        {"hydronic", &ProjectSharedSettings::m_PipeHydronicMaterial, 4},
        {"steam", &ProjectSharedSettings::m_PipeSteamMaterial, 1},
    };
    struct Number {
        const char* name;
        double ProjectSharedSettings::*member;
        double value; // fraction (allowance) or factor (multiplier)
    };
    const Number numbers[] = {
        {"domestic water allowance", &ProjectSharedSettings::m_PipeDomesticLengthAllowance, 0.1},
        {"domestic water tee multiplier", &ProjectSharedSettings::m_PipeDomesticNonStandardTeeCostMultiplier, 1.25},
        {"drain-waste-vent allowance", &ProjectSharedSettings::m_PipeDWVLengthAllowance, 0.1},
        {"drain-waste-vent tee multiplier", &ProjectSharedSettings::m_PipeDWVNonStandardTeeCostMultiplier, 1.25},
        {"hydronic allowance", &ProjectSharedSettings::m_PipeHydronicLengthAllowance, 0.1},
        {"hydronic tee multiplier", &ProjectSharedSettings::m_PipeHydronicNonStandardTeeCostMultiplier, 1.25},
        {"steam tee multiplier", &ProjectSharedSettings::m_PipeSteamNonStandardTeeCostMultiplier, 1.25},
    };
    const ProjectDefaults defaults;
    const CProject project;
    for (const ProjectSharedSettings* record :
         {static_cast<const ProjectSharedSettings*>(&defaults), static_cast<const ProjectSharedSettings*>(&project)}) {
        for (const Material& m : materials)
            EXPECT_EQ(m.value, record->*m.member) << m.name;
        for (const Number& n : numbers)
            EXPECT_EQ(n.value, record->*n.member) << n.name;
    }
}

// Only the hydronic scalars are kept in the profile, in section "Pipe, Hydronic", from branch
// 1.1 on; a branch that lacks one is incomplete.
TEST_F(ProjectSharedSettingsTest, TheHydronicPipeScalarsAreKeptInTheirSectionFromBranch11On)
{
    // One project for the whole test: while it lives, no project reads the profile again.
    CProject project; // the profile is empty: nothing is read, no sheet is shown
    ProjectDefaults& d = GetProjectDefaults();
    d.m_PipeHydronicMaterial = 7;
    d.m_PipeHydronicLengthAllowance = 0.15;
    d.m_PipeHydronicNonStandardTeeCostMultiplier = 1.5;
    d.m_PipeDomesticMaterial = 2; // kept only in the running program
    ASSERT_TRUE(project.SaveDefaultSettings());
    Branch current(*this, 3, 4);
    EXPECT_EQ(CString("7"), current.store.GetProfileString("Pipe, Hydronic", "Material", "<absent>"));
    EXPECT_EQ(CString("0.15"), current.store.GetProfileString("Pipe, Hydronic", "Length Allowance", "<absent>"));
    EXPECT_EQ(CString("1.5"),
              current.store.GetProfileString("Pipe, Hydronic", "Cost Multiplier, Non-standard Tees", "<absent>"));
    EXPECT_EQ(CString("<absent>"), current.Text("Material")); // not in section "Project"

    d = ProjectDefaults();
    EXPECT_TRUE(project.ExchangeDefaultSettings(false, 3, 4));
    EXPECT_EQ(7, d.m_PipeHydronicMaterial);
    EXPECT_EQ(0.15, d.m_PipeHydronicLengthAllowance);
    EXPECT_EQ(1.5, d.m_PipeHydronicNonStandardTeeCostMultiplier);
    EXPECT_EQ(6, d.m_PipeDomesticMaterial);

    // The same values in branches 1.1 and 1.0: read from the first, not from the second.
    fs::copy_file(BranchFile(3, 4), BranchFile(1, 1));
    fs::copy_file(BranchFile(3, 4), BranchFile(1, 0));
    const struct {
        int minor;
        BYTE material;
        double allowance;
        double multiplier;
    } branches[] = {{1, 7, 0.15, 1.5}, {0, 4, 0.1, 1.25}};
    for (const auto& b : branches) {
        d = ProjectDefaults();
        project.ExchangeDefaultSettings(false, 1, b.minor);
        EXPECT_EQ(b.material, d.m_PipeHydronicMaterial) << "1." << b.minor;
        EXPECT_EQ(b.allowance, d.m_PipeHydronicLengthAllowance) << "1." << b.minor;
        EXPECT_EQ(b.multiplier, d.m_PipeHydronicNonStandardTeeCostMultiplier) << "1." << b.minor;
    }

    // A current branch without one of them is incomplete; the others are still read.
    current.store.WriteProfileString("Pipe, Hydronic", "Length Allowance", nullptr);
    d = ProjectDefaults();
    EXPECT_FALSE(project.ExchangeDefaultSettings(false, 3, 4));
    EXPECT_EQ(7, d.m_PipeHydronicMaterial);
    EXPECT_EQ(0.1, d.m_PipeHydronicLengthAllowance);
}

} // namespace
