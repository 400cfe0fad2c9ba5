// The header of a CCheckListCtrl: one item per column of the list, each able to show an image
// of the list's header image list beside its text. ClickItem is what a user's click on a
// header item does; a click on item 0 checks or clears every item of the list.
#pragma once

#include "platform/ui/CWnd.h"

#include <vector>

class CCheckListCtrl;

class CCheckHeadCtrl : public CWnd {
    DECLARE_DYNAMIC(CCheckHeadCtrl)
public:
    // Header images of the check: 1 unchecked, 2 checked.
    static constexpr int ImageUnchecked = 1;
    static constexpr int ImageChecked = 2;

    void Attach(CCheckListCtrl* pList, int nItems);
    int GetItemCount() const { return static_cast<int>(m_Images.size()); }
    // The image shown beside the item's text; -1 for none.
    int GetItemImage(int nItem) const;
    void SetItemImage(int nItem, int nImage);

    // The user clicks the header item.
    void ClickItem(int nItem);

private:
    CCheckListCtrl* m_pList = nullptr;
    std::vector<int> m_Images;
};
