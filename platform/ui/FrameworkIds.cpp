#include "platform/ui/FrameworkIds.h"

const char* GetFrameworkString(UINT id)
{
    switch (id) {
    case AFX_IDS_ALLFILTER:
        return "All Files (*.*)";
    case AFX_IDS_OPENFILE:
        return "Open";
    case AFX_IDS_SAVEFILE:
        return "Save As";
    case AFX_IDS_UNTITLED:
        return "Untitled";
    case AFX_IDP_INVALID_FILENAME:
        return "Incorrect filename.";
    case AFX_IDP_FAILED_TO_OPEN_DOC:
        return "Failed to open document.";
    case AFX_IDP_FAILED_TO_SAVE_DOC:
        return "Failed to save document.";
    case AFX_IDP_ASK_TO_SAVE:
        return "Save changes to %s?";
    case AFX_IDP_FAILED_INVALID_FORMAT:
        return "Unexpected file format.";
    default:
        return "";
    }
}
