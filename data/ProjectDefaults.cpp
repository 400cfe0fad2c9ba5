#include "data/ProjectDefaults.h"

namespace {

// The factory annotation fonts, in ProjectFont order: all Arial; identifier fonts bold,
// information fonts regular; minor components smaller than major ones.
struct FactoryFont {
    double m_Points; // pt
    bool m_bBold;
};
constexpr FactoryFont FactoryFonts[ProjectFont::Count] = {
    {10, true},                                          // project (both drawings)
    {8, true},  {8, false}, {4, true}, {4, false},       // schematic component ID / other, major and minor
    {8, false}, {8, false},                              // schematic connector ID / other
    {10, true},                                          // schematic text
    {10, true}, {10, false},                             // floor-plan object ID / other
    {10, true}, {10, false}, {6, true}, {6, false},      // floor-plan component ID / other, major and minor
    {10, false}, {10, false},                            // floor-plan connector ID / other
    {10, true},                                          // floor-plan text
};

} // namespace

ProjectDefaults::ProjectDefaults()
{
    for (int i = 0; i < ProjectFont::Count; ++i)
        m_AnnotationFonts[i] = CQuorvexFont("Arial", FactoryFonts[i].m_Points, FactoryFonts[i].m_bBold);
    m_OutsideAir[0] = CPsychrometricData(0.0, CPsychrometricData::GivenRelativeHumidity, 0.10);
    m_OutsideAir[1] = CPsychrometricData(97.0, CPsychrometricData::GivenWetBulb, 62.0);
    m_CoordinationFlags = 0x7B;
}

ProjectDefaults& GetProjectDefaults()
{
    // Built on first use, so that the fonts are measured once the drawing layer is usable.
    static ProjectDefaults defaults;
    return defaults;
}
