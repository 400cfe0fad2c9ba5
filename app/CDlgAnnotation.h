// What the annotation property dialogs share: the dialog form over the selected annotations of
// one class, the anchor location (radio buttons 5311-5319 for anchors 0-8) and the own font (the
// check box "Override default font" and the "Font" button). Each dialog adds what its class
// shows: the items (CDlgAnnotationItems) or the free text (CDlgAnnotationText). Nothing reaches
// the project before OK; OK records one undo item for each annotation that changes.
#pragma once

#include "model/CAnnotation.h"
#include "sheets/CDlgCommonProjectDispObj.h"

class CDlgAnnotation : public CDlgCommonProjectDispObj<CAnnotation> {
    DECLARE_DYNAMIC(CDlgAnnotation)
public:
    static constexpr int IDC_ANCHOR_FIRST = 5311; // "Middle center" (anchor 0) ...
    static constexpr int IDC_ANCHOR_LAST = 5319;  // ... "Middle left" (anchor 8)
    static constexpr int IDC_OWN_FONT = 5756;
    static constexpr int IDC_FONT = 5757;

    void CompareSelection() override;
    void ApplyModified(CAnnotation& candidate) override;
    CAnnotation* CopyOf(const CAnnotation& object) override { return object.Clone(); }
    void Assign(CAnnotation& object, const CAnnotation& candidate) override { object.Assign(&candidate); }
    // The template's write-back, then the annotation's texts anew.
    void ApplyToObject(CAnnotation& object, const CAnnotation& candidate) override;
    void DoDataExchange(CDataExchange* pDX) override;
    void UpdateExtraControls() override;

    // The font dialog on the working copy's own font: true when the user confirmed (the font
    // and its colour are then taken). The application's font dialog; replaceable for tests.
    static bool (*s_pChooseFont)(CQuorvexFont& font);

    // The anchor controls and the font group in template order, for the derived templates.
    static void AddAnchorAndFontControls(std::vector<CDlgControlDecl>& controls);

protected:
    CDlgAnnotation(const CDialogTemplate* pTemplate, const CObArray& selection);
    // The class's own fields: compared with one more selected annotation, written to a
    // candidate.
    virtual void CompareOwnFields(const CAnnotation& /*annotation*/) {}
    virtual void ApplyOwnFields(CAnnotation& /*candidate*/) {}

private:
    void OnAnchor(UINT id);
    void OnOwnFont();
    void OnFont();
    DECLARE_MESSAGE_MAP()
};
