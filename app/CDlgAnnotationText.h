// The properties of the selected text annotations (template 1102): the free text, the anchor
// location and the own font. OK is enabled while the text is not empty.
#pragma once

#include "app/CDlgAnnotation.h"

class CDlgAnnotationText : public CDlgAnnotation {
    DECLARE_DYNAMIC(CDlgAnnotationText)
public:
    static const CDialogTemplate Template;
    static constexpr int IDC_TEXT = 5310;

    // The text annotations in the selection are edited; an empty selection raises the
    // invalid-argument exception.
    explicit CDlgAnnotationText(const CObArray& selection);
    // Opens the dialog over the selection; true when the user pressed OK.
    static bool Edit(CProjectDispObjArray& selection);

    const CRuntimeClass* GetEditedClass() const override;
    void DoDataExchange(CDataExchange* pDX) override;
    void UpdateExtraControls() override;

protected:
    void CompareOwnFields(const CAnnotation& annotation) override;
    void ApplyOwnFields(CAnnotation& candidate) override;

private:
    void OnTextChanged();
    DECLARE_MESSAGE_MAP()
};
