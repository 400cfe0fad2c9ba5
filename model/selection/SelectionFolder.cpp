#include "model/selection/SelectionFolder.h"

namespace {

CString& SelectionFolderText()
{
    static CString folder;
    return folder;
}

} // namespace

void SetSelectionFolder(const CString& folder)
{
    CString& stored = SelectionFolderText();
    stored = folder;
    if (!stored.IsEmpty() && stored.Right(1) != "/")
        stored += "/";
}

const CString& GetSelectionFolder()
{
    return SelectionFolderText();
}
