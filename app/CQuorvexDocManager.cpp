#include "app/CQuorvexDocManager.h"

#include "app/CQuorvexApp.h"
#include "app/CQuorvexDoc.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CFileDialogService.h"
#include "platform/ui/CMultiDocTemplate.h"
#include "platform/ui/FrameworkIds.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {
struct ImportFilter {
    const char* name;
    const char* pattern;
};

constexpr ImportFilter ImportFilters[] = {
    {"Ardelune Files (*.adl)", "*.adl"},
    {"Pellimar Load Files (*.pld)", "*.pld"},
    {"Didid ASCII Spreadsheet Files (*.txt)", "*.txt"},
    {"gbXML Files (*.xml)", "*.xml"},
    {"Quorvex Load Import Files (*.xml)", "*.xml"},
};

CString ExtensionOf(const CString& path)
{
    const int dot = path.ReverseFind('.');
    const int slash = path.ReverseFind('/');
    return dot > slash ? path.Mid(dot + 1) : CString();
}

CString LowerCase(CString text)
{
    text.MakeLower();
    return text;
}
} // namespace

std::map<int, CQuorvexDocManager::ImportReader>& CQuorvexDocManager::Readers()
{
    static std::map<int, ImportReader> readers;
    return readers;
}

void CQuorvexDocManager::SetImportReader(int kind, ImportReader reader)
{
    if (reader)
        Readers()[kind] = std::move(reader);
    else
        Readers().erase(kind);
}

bool CQuorvexDocManager::HasImportReader(int kind)
{
    auto it = Readers().find(kind);
    return it != Readers().end() && it->second;
}

bool CQuorvexDocManager::RunImport(int kind, const CString& path, CQuorvexDoc& doc)
{
    auto it = Readers().find(kind);
    if (it == Readers().end() || !it->second) {
        AfxMessageBox(GetFrameworkString(AFX_IDP_FAILED_INVALID_FORMAT), MB_ICONEXCLAMATION);
        return false;
    }
    return it->second(path, doc);
}

void CQuorvexDocManager::ResetOpenMode()
{
    m_bExamplesMode = false;
    m_nImportKind = 0;
}

void CQuorvexDocManager::RemoveDocTemplate(CMultiDocTemplate* tmpl)
{
    auto it = std::find(m_Templates.begin(), m_Templates.end(), tmpl);
    if (it == m_Templates.end())
        return;
    m_Templates.erase(it);
    delete tmpl;
}

void CQuorvexDocManager::OnFileNew()
{
    CDocManager::OnFileNew();
    ZoomActiveViewToFit();
}

void CQuorvexDocManager::ZoomActiveViewToFit()
{
    // The drawing view and its zoom come with the schematic view; a plain view has nothing to fit.
}

bool CQuorvexDocManager::DoPromptFileName(CString& fileName, UINT titleId, DWORD flags, bool openFileDialog,
                                          CMultiDocTemplate* tmpl)
{
    FileDialogRequest request;
    request.bOpen = openFileDialog;
    request.title = GetFrameworkString(titleId);
    request.flags = flags | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER;
    request.fileName = fileName;
    if (m_nImportKind >= 1 && m_nImportKind <= 5) {
        const ImportFilter& f = ImportFilters[m_nImportKind - 1];
        request.filters.emplace_back(f.name, f.pattern);
    } else {
        for (CMultiDocTemplate* t : m_Templates) {
            if (tmpl && t != tmpl)
                continue;
            CString name, ext;
            if (!t->GetDocString(name, CMultiDocTemplate::filterName) ||
                !t->GetDocString(ext, CMultiDocTemplate::filterExt))
                continue;
            if (request.defaultExt.IsEmpty())
                request.defaultExt = ext.Mid(ext[0] == '.' ? 1 : 0);
            request.filters.emplace_back(name, "*" + ext);
        }
    }
    request.filters.emplace_back(GetFrameworkString(AFX_IDS_ALLFILTER), "*.*");
    if (m_bExamplesMode)
        if (CQuorvexApp* app = CQuorvexApp::Get())
            request.initialFolder = app->m_strExamplesFolder;
    if (!CFileDialogService::Get().Show(request))
        return false;
    fileName = request.fileName.Left(260);
    return true;
}

CDocument* CQuorvexDocManager::OpenDocumentFile(const char* path)
{
    const CString file = path ? path : "";
    const CString ext = ExtensionOf(file);
    CQuorvexApp* app = CQuorvexApp::Get();
    const CString projectExt = app ? app->m_strProjectExtension : CString("vantrel");
    const CString shortcutExt = app ? app->m_strShortcutExtension : CString("vantrels");

    if (ext.CompareNoCase(shortcutExt) == 0) {
        CString projectPath, action, name;
        if (CQuorvexDoc::ParseShortcutFileName(file, projectPath, action, name)) {
            CDocument* doc = CDocManager::OpenDocumentFile(projectPath);
            if (auto* qdoc = dynamic_cast<CQuorvexDoc*>(doc)) {
                qdoc->OpenPropertiesOf(action, name);
                ZoomActiveViewToFit();
            }
            return doc;
        }
    } else if (ext.CompareNoCase(projectExt) != 0) {
        // An import: the new project takes the file's name with the project extension.
        CDocument* doc = CDocManager::OpenDocumentFile(file);
        if (!doc)
            return nullptr;
        const int dot = file.ReverseFind('.');
        CString projectPath = (dot > file.ReverseFind('/') ? file.Left(dot) : file) + "." + projectExt;
        std::error_code ec;
        if (std::filesystem::exists(std::filesystem::path(projectPath.str()), ec)) {
            // Saving would replace a project that exists already: only when the user says so.
            CString text;
            text.Format("%s already exists.\nDo you want to replace it?", projectPath.GetString());
            if (AfxMessageBox(text, MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
                projectPath.Empty();
        }
        // The import file is no project: it leaves the recent files the open put it in.
        if (app && app->m_pRecentFileList)
            app->m_pRecentFileList->RemoveNoCase(file);
        if (!projectPath.IsEmpty()) {
            doc->SetPathName(projectPath, false);
        } else {
            // Untitled: the first save asks for a name.
            doc->SetPathName("", false);
            const int slash = file.ReverseFind('/');
            doc->SetTitle(file.Mid(slash + 1, (dot > slash ? dot : file.GetLength()) - slash - 1));
        }
        ZoomActiveViewToFit();
        return doc;
    }

    bool example = false;
    if (app && !app->m_strExamplesFolder.IsEmpty()) {
        const int slash = file.ReverseFind('/');
        const CString folder = slash < 0 ? CString() : file.Left(slash);
        example = LowerCase(folder).Find(LowerCase(app->m_strExamplesFolder)) >= 0;
    }
    if (app)
        app->m_bOpeningExample = example;
    CDocument* doc = CDocManager::OpenDocumentFile(file);
    if (app)
        app->m_bOpeningExample = false;
    if (doc)
        ZoomActiveViewToFit();
    return doc;
}

void CQuorvexDocManager::RegisterShellFileTypes(bool)
{
    CString error;
    CQuorvexApp* app = CQuorvexApp::Get();
    RegisterFileTypesForUser(app ? app->GetProgramPath() : CString(), error);
}

bool CQuorvexDocManager::RegisterFileTypesForUser(const CString& programPath, CString& error)
{
    namespace fs = std::filesystem;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    fs::path base;
    if (dataHome && *dataHome == '/')
        base = dataHome;
    else if (home && *home == '/')
        base = fs::path(home) / ".local" / "share";
    else {
        error = "No home folder is set.";
        return false;
    }
    std::error_code ec;
    fs::create_directories(base / "applications", ec);
    fs::create_directories(base / "mime" / "packages", ec);

    // The program path is quoted as desktop entries quote arguments.
    std::string quoted = "\"";
    for (char ch : programPath.str()) {
        if (ch == '"' || ch == '`' || ch == '$' || ch == '\\')
            quoted += '\\';
        quoted += ch;
    }
    quoted += "\"";

    std::ofstream desktop(base / "applications" / "vantrel-designer.desktop", std::ios::trunc);
    desktop << "[Desktop Entry]\nType=Application\nName=Vantrel Designer\n"
               "Comment=Design building-services systems\n"
            << "Exec=" << quoted << " %F\n"
            << "MimeType=application/x-vantrel-project;application/x-vantrel-shortcut;\n"
               "Categories=Engineering;Graphics;\nTerminal=false\n";
    std::ofstream mime(base / "mime" / "packages" / "vantrel-designer.xml", std::ios::trunc);
    mime << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
            "  <mime-type type=\"application/x-vantrel-project\">\n"
            "    <comment>Vantrel Designer Project</comment>\n"
            "    <glob pattern=\"*.vantrel\"/>\n"
            "  </mime-type>\n"
            "  <mime-type type=\"application/x-vantrel-shortcut\">\n"
            "    <comment>Vantrel Designer Project Shortcut</comment>\n"
            "    <glob pattern=\"*.vantrels\"/>\n"
            "  </mime-type>\n"
            "</mime-info>\n";
    desktop.close();
    mime.close();
    if (!desktop || !mime) {
        error = "The desktop entry or the file type could not be written under " + CString(base.string());
        return false;
    }
    return true;
}
