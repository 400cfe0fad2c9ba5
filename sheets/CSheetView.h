// What a property sheet asks of the schematic view that shows its objects: the view's selection
// and its highlighted path. The application installs the view of the active document
// (CPSCommon::s_pfnGetView); without one the sheets' view helpers do nothing.
#pragma once

class CObArray;
class CProjectDispObj;

class CSheetView {
public:
    virtual ~CSheetView() = default;
    // The view's selection, in selection order.
    virtual void GetSelection(CObArray& out) const = 0;
    virtual bool IsSelected(const CProjectDispObj* obj) const = 0;
    // The selection becomes exactly these objects and is scrolled into view.
    virtual void SelectObjects(const CObArray& objects) = 0;
    // The highlighted path becomes these objects (the previous one cleared) and is scrolled
    // into view.
    virtual void ShowPath(const CObArray& objects) = 0;
    virtual bool HasPath() const = 0;
    // The highlighted path is cleared and the view repaints.
    virtual void ClearPath() = 0;
};
