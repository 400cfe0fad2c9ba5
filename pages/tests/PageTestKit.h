// A component sheet with the shared pages, over components of a project that records undo.
#pragma once

#include "model/CComponent.h"
#include "model/project/CProject.h"
#include "pages/CPSSharedPages.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CEdit.h"
#include "sheets/CPSCommonProjectDispObj.h"

#include <memory>
#include <vector>

class CQuorvexDoc;

namespace PageTestKit {

inline CQuorvexDoc* TestDocument()
{
    alignas(16) static char document[16];
    return reinterpret_cast<CQuorvexDoc*>(document);
}

using ::CPSSharedPages;

// Components with the given tags (own tags) and coordination kinds they can take part in.
// A project saved at a path of the test's choosing (empty: never saved).
class CSavedProject : public CProject {
public:
    CSavedProject() : CProject(TestDocument()) {}
    CString GetDocumentPathName() const override { return m_Path; }
    CString m_Path;
};

struct Components {
    CSavedProject project;
    std::vector<CComponent*> items;
    CObArray selection;

    explicit Components(std::vector<const char*> tags, DWORD available = 0x1B)
    {
        for (const char* tag : tags) {
            auto* component = new CComponent(&project);
            component->SetUserTag(tag);
            component->m_CoordinationAvailable = available;
            project.InsertComponent(component, nullptr);
            items.push_back(component);
            selection.Add(component);
        }
        project.ResetUndo();
        project.RequestNewUndoStep();
    }
};

inline CEdit& EditOf(CWnd& page, int id)
{
    return *static_cast<CEdit*>(page.GetDlgItem(id));
}

} // namespace PageTestKit
