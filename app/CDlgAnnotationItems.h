// The list form of the annotation dialogs (template 1103): which of the items its owner offers
// an annotation shows ("Included types:", in order) and which it does not ("Available types:"),
// with the anchor location and the own font. With several annotations the included list shows
// the items all of them show, in the first one's order, and stays theirs unless the user changes
// the list. Each dialog of this form names its annotation class and where its items come from.
#pragma once

#include "app/CDlgAnnotation.h"
#include "model/CMyArray.h"

class CDlgAnnotationItems : public CDlgAnnotation {
    DECLARE_DYNAMIC(CDlgAnnotationItems)
public:
    static const CDialogTemplate Template;
    static constexpr int IDC_AVAILABLE = 7244;
    static constexpr int IDC_INCLUDED = 7245;
    static constexpr int IDC_ADD = 6814;
    static constexpr int IDC_REMOVE = 7243;
    static constexpr int IDC_MOVE_UP = 5762;
    static constexpr int IDC_MOVE_DOWN = 5763;

    BOOL OnInitDialog() override;
    void UpdateExtraControls() override;

    // The item ids an annotation of the class lists; null for a class without items.
    static CMyArray<WORD, WORD>* ItemsOf(CAnnotation& annotation);

protected:
    explicit CDlgAnnotationItems(const CObArray& selection);
    // The items the owner of the working copy offers, ended by 0xFFFF; null for none.
    virtual const WORD* GetOfferedItems(const CAnnotation& annotation) const = 0;
    void CompareOwnFields(const CAnnotation& annotation) override;
    void ApplyOwnFields(CAnnotation& candidate) override;

private:
    void FillLists();
    int SelectedRow(int listId) const;
    void AfterListChange();
    void OnListSelected(int otherListId);
    void OnAvailableSelected() { OnListSelected(IDC_INCLUDED); }
    void OnIncludedSelected() { OnListSelected(IDC_AVAILABLE); }
    void OnAdd();
    void OnRemove();
    void OnMoveUp();
    void OnMoveDown();
    void Move(int by);
    DECLARE_MESSAGE_MAP()
};
