// "Project Shape Properties": the line width and colour, the fill and the layer of the selected
// drawing shapes (a group stands for its member shapes). Every change applies at once, so the
// drawing follows the dialog; the changes of one opening are recorded in the undo step the
// caller opened. "Set Shape Defaults" makes the shown values what new shapes take.
#pragma once

#include "model/CProjectShape.h"
#include "platform/ui/CColorButton.h"
#include "sheets/CDlgCommonProjectDispObj.h"

struct NMHDR;

class CDlgProjectShape : public CDlgCommonProjectDispObj<CProjectShape> {
    DECLARE_DYNAMIC(CDlgProjectShape)
public:
    static const CDialogTemplate Template;
    static constexpr int IDC_WIDTH = 7908;
    static constexpr int IDC_WIDTH_SPIN = 7910;
    static constexpr int IDC_LINE_COLOUR = 7906;
    static constexpr int IDC_FILLED = 5775;
    static constexpr int IDC_FILL_COLOUR = 7911;
    static constexpr int IDC_ON_TOP = 5774;
    static constexpr int IDC_SET_DEFAULTS = 7912;
    // The spin's step and the smallest width it reaches (drawing units).
    static constexpr double WidthStep = 0.01;

    // The selected objects; the shapes among them are edited. An empty selection raises the
    // invalid-argument exception.
    explicit CDlgProjectShape(const CObArray& selection);

    // Opens the dialog over the selection; true when the user pressed OK. The application
    // installs this as the shapes' properties editor.
    static bool Edit(CProjectDispObjArray& selection);

    void CompareSelection() override;
    void ApplyModified(CProjectShape& candidate) override;
    CProjectShape* MakeCandidate(const CProjectShape& object) override { return object.Clone(); }
    bool CandidateDiffers(const CProjectShape& object, const CProjectShape& candidate) override;
    void ApplyToObject(CProjectShape& object, const CProjectShape& candidate) override;
    void UpdateEditState() override;
    void UpdateExtraControls() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // One edit is always made on a clone, so that a group's members take the values too.
    void ApplyNow();
    bool WidthTextIsNumber();
    void OnWidthChanged();
    void OnWidthSpin(NMHDR* header, LRESULT* result);
    void OnLineColour();
    void OnFillColour();
    void OnCheckChanged(int id);
    void OnFilledClicked() { OnCheckChanged(IDC_FILLED); }
    void OnOnTopClicked() { OnCheckChanged(IDC_ON_TOP); }
    void OnSetDefaults();
    DECLARE_MESSAGE_MAP()
};
