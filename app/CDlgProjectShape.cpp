#include "app/CDlgProjectShape.h"

#include "model/CProjectShapeGroup.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CSpinButtonCtrl.h"
#include "sheets/EditDataExchange.h"
#include "view/CQuorvexView.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CDlgProjectShape, CDlgCommon)

BEGIN_MESSAGE_MAP(CDlgProjectShape, CDlgCommon)
ON_EN_CHANGE(IDC_WIDTH, OnWidthChanged)
ON_NOTIFY(UDN_DELTAPOS, IDC_WIDTH_SPIN, OnWidthSpin)
ON_BN_CLICKED(IDC_LINE_COLOUR, OnLineColour)
ON_BN_CLICKED(IDC_FILL_COLOUR, OnFillColour)
ON_BN_CLICKED(IDC_FILLED, OnFilledClicked)
ON_BN_CLICKED(IDC_ON_TOP, OnOnTopClicked)
ON_BN_CLICKED(IDC_SET_DEFAULTS, OnSetDefaults)
END_MESSAGE_MAP()

const CDialogTemplate CDlgProjectShape::Template{
    2693,
    "Project Shape Properties",
    {
        {IDC_WIDTH, DlgControlKind::Edit, "Width:", 0, "Line"},
        {IDC_WIDTH_SPIN, DlgControlKind::SpinButton, "", 0, "Line"},
        {IDC_LINE_COLOUR, DlgControlKind::ColorButton, "Color:", 0, "Line"},
        {IDC_FILLED, DlgControlKind::CheckBox, "Filled", BS_AUTO3STATE, "Fill"},
        {IDC_FILL_COLOUR, DlgControlKind::ColorButton, "Color:", 0, "Fill"},
        {IDC_ON_TOP, DlgControlKind::CheckBox, "Display on top of components and connectors", BS_AUTO3STATE, "Options"},
        {IDC_SET_DEFAULTS, DlgControlKind::PushButton, "Set Shape Defaults"},
        {IDOK, DlgControlKind::DefPushButton, "OK"},
        {IDCANCEL, DlgControlKind::PushButton, "Cancel"},
    }};

namespace {

// The drawable shapes of a shape: a group's members, a plain shape itself.
CProjectShapeArray DrawableShapesOf(const CProjectShape& shape)
{
    CProjectShapeArray shapes;
    const_cast<CProjectShape&>(shape).CollectShapes(shapes);
    return shapes;
}

// The control marks of one field before a change, to be put back when the change is refused.
struct ShapeFieldMarks {
    int id;
    bool modified;
    bool indeterminate;
};

} // namespace

CDlgProjectShape::CDlgProjectShape(const CObArray& selection) : CDlgCommonProjectDispObj(&Template, selection)
{
    // A group's working copy is a plain shape: every object takes its own clone.
    m_bCandidatePerObject = true;
    TakeSelection(selection);
}

bool CDlgProjectShape::Edit(CProjectDispObjArray& selection)
{
    if (selection.GetSize() == 0)
        return false;
    CDlgProjectShape dialog(selection);
    return dialog.DoModal() == IDOK;
}

void CDlgProjectShape::CompareSelection()
{
    TakeWorkingCopy();
    CProjectShape* copy = GetWorkingCopy();
    if (!copy)
        return;
    CProjectShapeArray shapes;
    for (int i = 0; i < GetObjectCount(); ++i)
        if (CProjectShape* object = GetObjectT(i))
            object->CollectShapes(shapes);
    if (shapes.GetSize() == 0)
        return;
    const CProjectShape& first = *shapes[0];
    copy->m_LineWidth = first.m_LineWidth;
    copy->m_LineColour = first.m_LineColour;
    copy->m_bFilled = first.m_bFilled;
    copy->m_FillColour = first.m_FillColour;
    copy->m_bOnTop = first.m_bOnTop;
    for (INT_PTR i = 1; i < shapes.GetSize(); ++i) {
        const CProjectShape& shape = *shapes[i];
        CompareDouble(IDC_WIDTH, copy->m_LineWidth, shape.m_LineWidth);
        CompareInt(IDC_LINE_COLOUR, copy->m_LineColour, shape.m_LineColour);
        CompareBool(IDC_FILLED, copy->m_bFilled, shape.m_bFilled);
        CompareInt(IDC_FILL_COLOUR, copy->m_FillColour, shape.m_FillColour);
        CompareBool(IDC_ON_TOP, copy->m_bOnTop, shape.m_bOnTop);
    }
}

void CDlgProjectShape::ApplyModified(CProjectShape& candidate)
{
    const CProjectShape* copy = GetWorkingCopy();
    if (!copy)
        return;
    // A field goes out only when the user set it: a control showing the mixed state sets none.
    auto set = [this](int id) { return IsItemModified(id) && !IsIndeterminate(id); };
    CProjectShapeArray targets = DrawableShapesOf(candidate);
    if (targets.Find(&candidate) < 0)
        targets.InsertAt(0, &candidate);
    for (CProjectShape* shape : targets) {
        if (set(IDC_WIDTH))
            shape->m_LineWidth = copy->m_LineWidth;
        if (set(IDC_LINE_COLOUR))
            shape->m_LineColour = copy->m_LineColour;
        if (set(IDC_FILLED))
            shape->m_bFilled = copy->m_bFilled;
        if (set(IDC_FILL_COLOUR))
            shape->m_FillColour = copy->m_FillColour;
        if (set(IDC_ON_TOP))
            shape->m_bOnTop = copy->m_bOnTop;
    }
}

bool CDlgProjectShape::CandidateDiffers(const CProjectShape& object, const CProjectShape& candidate)
{
    if (object.Differs(candidate))
        return true;
    // A group's own fields are no guide to its members: they are compared one by one.
    const CProjectShapeArray before = DrawableShapesOf(object);
    const CProjectShapeArray after = DrawableShapesOf(candidate);
    if (before.GetSize() != after.GetSize())
        return true;
    for (INT_PTR i = 0; i < before.GetSize(); ++i)
        if (before[i] != &object && before[i]->Differs(*after[i]))
            return true;
    return false;
}

void CDlgProjectShape::ApplyToObject(CProjectShape& object, const CProjectShape& candidate)
{
    object.RecordUndo();
    object.Invalidate();
    object.CopyFrom(candidate);
    object.Invalidate();
    object.SetProjectModified();
}

void CDlgProjectShape::UpdateEditState()
{
    CDlgCommon::UpdateEditState();
    for (int i = 0; i < GetObjectCount() && !m_bMultiSelect; ++i)
        if (GetObjectT(i) && GetObjectT(i)->IsKindOf(RUNTIME_CLASS(CProjectShapeGroup)))
            m_bMultiSelect = true;
}

void CDlgProjectShape::UpdateExtraControls()
{
    const bool editable = m_bEditable;
    const CProjectShape* copy = GetWorkingCopy();
    EnableItem(IDC_WIDTH, editable);
    EnableItem(IDC_WIDTH_SPIN, editable);
    EnableItem(IDC_LINE_COLOUR, editable);
    EnableCheckItem(IDC_FILLED, editable, m_bMultiSelect);
    EnableCheckItem(IDC_ON_TOP, editable, m_bMultiSelect);
    EnableItem(IDC_FILL_COLOUR, editable && !IsIndeterminate(IDC_FILLED) && copy && copy->m_bFilled);
    EnableItem(IDC_SET_DEFAULTS, editable && !IsIndeterminate(IDC_WIDTH) && !IsIndeterminate(IDC_LINE_COLOUR) &&
                                     !IsIndeterminate(IDC_FILL_COLOUR) && !IsIndeterminate(IDC_ON_TOP));
}

BOOL CDlgProjectShape::OnInitDialog()
{
    const CQuorvexView::ShapeDefaults& defaults = CQuorvexView::s_ShapeDefaults;
    if (const CProjectShape* copy = GetWorkingCopy()) {
        InitColorButton(DYNAMIC_DOWNCAST(CColorButton, GetDlgItem(IDC_LINE_COLOUR)), defaults.m_LineColour,
                        copy->m_LineColour);
        InitColorButton(DYNAMIC_DOWNCAST(CColorButton, GetDlgItem(IDC_FILL_COLOUR)), defaults.m_FillColour,
                        copy->m_FillColour);
    }
    return CDlgCommon::OnInitDialog();
}

void CDlgProjectShape::DoDataExchange(CDataExchange* pDX)
{
    CProjectShape* copy = GetWorkingCopy();
    if (!copy)
        return;
    DDX_Quantity(pDX, IDC_WIDTH, 801, copy->m_LineWidth);
    DDX_CheckBool(pDX, IDC_FILLED, copy->m_bFilled);
    DDX_CheckBool(pDX, IDC_ON_TOP, copy->m_bOnTop);
    if (pDX->m_bSaveAndValidate)
        return; // the colour buttons are read by their own handlers
    // A colour that differs among the shapes shows none until the user chooses one.
    const std::pair<int, COLORREF> colours[] = {{IDC_LINE_COLOUR, copy->m_LineColour},
                                                {IDC_FILL_COLOUR, copy->m_FillColour}};
    for (const auto& [id, colour] : colours)
        if (auto* button = DYNAMIC_DOWNCAST(CColorButton, GetDlgItem(id)))
            button->SetColor(IsIndeterminate(id) ? CColorButton::NoChoice : colour);
}

void CDlgProjectShape::ApplyNow()
{
    UpdateControls();
    Apply(false);
    RefreshControls();
}

bool CDlgProjectShape::WidthTextIsNumber()
{
    CString text = GetDlgItemText(IDC_WIDTH);
    RemoveDigitGrouping(text);
    double number = 0.0;
    return ParseNumberText(text.GetString(), number);
}

void CDlgProjectShape::OnWidthChanged()
{
    // Text that is no number (yet) changes nothing and marks nothing; OK then tells the user.
    if (!WidthTextIsNumber()) {
        UpdateControls();
        return;
    }
    const ShapeFieldMarks before{IDC_WIDTH, IsItemModified(IDC_WIDTH), IsIndeterminate(IDC_WIDTH)};
    SetItemModified(IDC_WIDTH);
    if (!SaveData()) {
        if (!before.modified)
            ClearItemModified(IDC_WIDTH);
        if (before.indeterminate)
            SetIndeterminate(IDC_WIDTH);
        RefreshControls();
        return;
    }
    ApplyNow();
}

void CDlgProjectShape::OnWidthSpin(NMHDR* header, LRESULT* result)
{
    *result = 0;
    CProjectShape* copy = GetWorkingCopy();
    if (!copy || !header)
        return;
    const auto* step = reinterpret_cast<const NMUPDOWN*>(header);
    copy->m_LineWidth = std::max(WidthStep, copy->m_LineWidth + (step->iDelta > 0 ? WidthStep : -WidthStep));
    SetItemModified(IDC_WIDTH);
    // The edit shows the new width even while it has the focus.
    const bool was = g_bRefreshFocusedControl;
    g_bRefreshFocusedControl = true;
    RefreshControls();
    g_bRefreshFocusedControl = was;
    ApplyNow();
}

void CDlgProjectShape::OnLineColour()
{
    auto* button = DYNAMIC_DOWNCAST(CColorButton, GetDlgItem(IDC_LINE_COLOUR));
    if (CProjectShape* copy = GetWorkingCopy(); copy && button) {
        OnColorButtonChanged(IDC_LINE_COLOUR, *button, copy->m_LineColour);
        ApplyNow();
    }
}

void CDlgProjectShape::OnFillColour()
{
    auto* button = DYNAMIC_DOWNCAST(CColorButton, GetDlgItem(IDC_FILL_COLOUR));
    if (CProjectShape* copy = GetWorkingCopy(); copy && button) {
        OnColorButtonChanged(IDC_FILL_COLOUR, *button, copy->m_FillColour);
        ApplyNow();
    }
}

void CDlgProjectShape::OnCheckChanged(int id)
{
    const ShapeFieldMarks before{id, IsItemModified(id), IsIndeterminate(id)};
    SetItemModified(id);
    if (!SaveData()) {
        // Another field holds text that is no number: its message was shown, nothing applies.
        if (!before.modified)
            ClearItemModified(id);
        if (before.indeterminate)
            SetIndeterminate(id);
        RefreshControls();
        return;
    }
    ApplyNow();
}

void CDlgProjectShape::OnSetDefaults()
{
    const CProjectShape* copy = GetWorkingCopy();
    if (!copy)
        return;
    CQuorvexView::ShapeDefaults& defaults = CQuorvexView::s_ShapeDefaults;
    defaults.m_LineWidth = copy->m_LineWidth;
    defaults.m_LineColour = copy->m_LineColour;
    defaults.m_FillColour = copy->m_FillColour;
    defaults.m_bOnTop = copy->m_bOnTop;
    CQuorvexView::ExchangeShapeDefaults(true);
}
