// The document templates of the program and what is done across them: new, open (with the file
// dialog), opening a path with the template that suits it, save-all and close-all.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <vector>

class CDocument;
class CMultiDocTemplate;

class CDocManager {
public:
    CDocManager() = default;
    // Deletes the templates.
    virtual ~CDocManager();
    CDocManager(const CDocManager&) = delete;
    CDocManager& operator=(const CDocManager&) = delete;

    void AddDocTemplate(CMultiDocTemplate* tmpl);
    const std::vector<CMultiDocTemplate*>& GetTemplates() const { return m_Templates; }

    // A new document of the first template.
    virtual void OnFileNew();
    // Asks for a file and opens it.
    virtual void OnFileOpen();
    // The document already open for the path (brought forward), or a new one from the template
    // that suits it best; null when it cannot be opened.
    virtual CDocument* OpenDocumentFile(const char* path);
    // The file dialog: open or save, with the templates' filters and "All Files (*.*)".
    virtual bool DoPromptFileName(CString& fileName, UINT titleId, DWORD flags, bool openFileDialog,
                                  CMultiDocTemplate* tmpl);
    virtual void RegisterShellFileTypes(bool compatibility) { (void)compatibility; }

    // Every modified document asks to be saved; false when one was cancelled.
    virtual bool SaveAllModified();
    void CloseAllDocuments(bool endSession);
    int GetOpenDocumentCount() const;
    std::vector<CDocument*> GetDocuments() const;

protected:
    std::vector<CMultiDocTemplate*> m_Templates; // owned
};
