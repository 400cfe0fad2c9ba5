// The program's document manager: the file dialogs of New, Open, Open Example and the imports,
// project shortcuts (open the project, then one object's properties), import files opened as new
// projects, examples marked while they open, and the file types registered for the user.
#pragma once

#include "platform/ui/CDocManager.h"

#include <functional>
#include <map>

class CQuorvexDoc;

class CQuorvexDocManager : public CDocManager {
public:
    // Fills a new document from an import file of one kind; true when it did. The load-import
    // readers register themselves here; a kind without a reader cannot be opened.
    using ImportReader = std::function<bool(const CString& path, CQuorvexDoc& doc)>;
    static void SetImportReader(int kind, ImportReader reader);
    static bool HasImportReader(int kind);

    void ResetOpenMode();
    // Removes the template from the list and deletes it; nothing when it is not listed.
    void RemoveDocTemplate(CMultiDocTemplate* tmpl);
    void OnFileNew() override;
    // Fits the drawing into the active view once the view can zoom (nothing before).
    void ZoomActiveViewToFit();
    bool DoPromptFileName(CString& fileName, UINT titleId, DWORD flags, bool openFileDialog,
                          CMultiDocTemplate* tmpl) override;
    CDocument* OpenDocumentFile(const char* path) override;
    // Writes the desktop entry and the shared MIME-info entry of the project file type for the
    // current user (under $XDG_DATA_HOME, default ~/.local/share). False when a file could not
    // be written.
    void RegisterShellFileTypes(bool compatibility) override;
    bool RegisterFileTypesForUser(const CString& programPath, CString& error);

    // Runs the reader of the kind on the document; false without a reader.
    bool RunImport(int kind, const CString& path, CQuorvexDoc& doc);

    bool m_bExamplesMode = false;
    int m_nImportKind = 0; // 0 none, 1 Ardelune, 2 Pellimar Load, 3 Didid ASCII, 4 gbXML, 5 Quorvex Load Import

private:
    static std::map<int, ImportReader>& Readers();
};
