// Settings comparison: whether an applied settings sheet changed anything, so that an apply
// without a change records no undo step and leaves the document alone. Values compare exactly
// (no tolerance on numbers, texts case-sensitively); lists compare element by element in order.
#include "model/project/CProject.h"

#include "model/CControlPoint.h"
#include "model/CCostData.h"
#include "model/CElectricalData.h"
#include "model/CNote.h"

namespace {

template <typename T>
bool ArraysDiffer(const T (&a)[2], const T (&b)[2])
{
    return a[0] != b[0] || a[1] != b[1];
}

// Lists of owned records: counts, then the elements at the same index by the record's own
// comparison (differ(a, b) true when they differ).
template <typename TArray, typename TDiffer>
bool ListsDiffer(const TArray& a, const TArray& b, TDiffer differ)
{
    if (a.GetSize() != b.GetSize())
        return true;
    for (INT_PTR i = 0; i < a.GetSize(); ++i) {
        const auto* x = a.GetAt(i);
        const auto* y = b.GetAt(i);
        if (!x || !y) {
            if (x != y)
                return true;
            continue;
        }
        if (differ(*x, *y))
            return true;
    }
    return false;
}

// Notes compare exactly here: CNote::Differs ignores letter case, and an apply that only
// changes the case of a note's text or path must not be dropped.
bool NotesDiffer(const CNote& a, const CNote& b)
{
    return a.m_Flags != b.m_Flags || a.m_Text != b.m_Text || a.m_LinkedFile != b.m_LinkedFile;
}

} // namespace

bool CProject::SettingsDiffer(const CProject& other) const
{
    const CProject& o = other;

    // The settings shared with the global defaults, row by row of their table: flags, grids,
    // site, fonts, printing, electrical, annotations, coordination, connector display, floor
    // plan, callouts, outside air, the pipe tables' scalars. The values derived from the site
    // (barometric pressure) never count.
    if (SharedSettingsDiffer(*this, o))
        return true;

    // The project's own settings, the load-calculation inputs of the project (CLTD, Manual J,
    // ventilation) and the PDF background among them.
    if (m_ProjectName != o.m_ProjectName || m_ProjectLocation != o.m_ProjectLocation ||
        m_LoadCalculationMethod != o.m_LoadCalculationMethod || m_SchematicScale != o.m_SchematicScale ||
        m_FloorPlanGridSpacing != o.m_FloorPlanGridSpacing || m_ColourScheme != o.m_ColourScheme ||
        m_AnnotationItems != o.m_AnnotationItems || m_CoordinationMask != o.m_CoordinationMask ||
        m_CoordinationFlagsAllowed != o.m_CoordinationFlagsAllowed || m_NorthOrientation != o.m_NorthOrientation ||
        m_bLoadHeating != o.m_bLoadHeating || m_bLoadCooling != o.m_bLoadCooling ||
        ArraysDiffer(m_IndoorAir, o.m_IndoorAir) || m_ASHRAECLTDDataProject != o.m_ASHRAECLTDDataProject ||
        m_ManualJDataProject.Differs(o.m_ManualJDataProject) || m_ASHRAE62DataProject.Differs(o.m_ASHRAE62DataProject) ||
        m_PDFBackground != o.m_PDFBackground)
        return true;

    // Tag prefixes, callout texts, equipment preferences and cost defaults of the component types.
    if (ComponentSettingsDiffer(o))
        return true;

    // The pipe tables and the domestic fixture-unit tables.
    if (TablesDiffer(o))
        return true;

    // The project's own records that the settings sheet edits.
    if (ListsDiffer(m_CostDataArray, o.m_CostDataArray,
                    [](const CCostData& a, const CCostData& b) { return a != b; }) ||
        ListsDiffer(m_ElectricalDataArray, o.m_ElectricalDataArray,
                    [](const CElectricalData& a, const CElectricalData& b) { return a != b; }) ||
        ListsDiffer(m_ControlPointArray, o.m_ControlPointArray,
                    [](const CControlPoint& a, const CControlPoint& b) { return a.Differs(b); }) ||
        ListsDiffer(m_NoteArray, o.m_NoteArray, NotesDiffer))
        return true;

    return false;
}
