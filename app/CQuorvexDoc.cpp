#include "app/CQuorvexDoc.h"

#include "app/AppIds.h"
#include "app/CAnnotationFontDlg.h"
#include "app/CColourDlg.h"
#include "app/CPrinterSetupDlg.h"
#include "app/CQuorvexApp.h"
#include "app/CQuorvexDocManager.h"
#include "app/CQuorvexProjectFile.h"
#include "app/CShellCalculationMonitor.h"
#include "common/CPath.h"
#include "common/Utilities.h"
#include "model/CAnnotationProject.h"
#include "model/CEquipment.h"
#include "model/CMyArray.h"
#include "model/CTransferAir.h"
#include "model/GeometryD.h"
#include "model/project/CProject.h"
#include "model/project/CUndoItems.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/core/Exceptions.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CInformationDC.h"
#include "platform/ui/CMultiDocTemplate.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/FrameworkIds.h"
#include "view/CQuorvexView.h"

#include <cstdio>
#include <filesystem>
#include <memory>

IMPLEMENT_DYNAMIC(CQuorvexDoc, CSharedDoc)

BEGIN_MESSAGE_MAP(CQuorvexDoc, CSharedDoc)
ON_COMMAND(ID_EDIT_UNDO, OnEditUndo)
ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, OnUpdateEditUndo)
ON_COMMAND(ID_EDIT_REDO, OnEditRedo)
ON_UPDATE_COMMAND_UI(ID_EDIT_REDO, OnUpdateEditRedo)
ON_COMMAND(ID_PRIMARY_SECONDARY_DESIGN, OnPrimarySecondary)
ON_UPDATE_COMMAND_UI(ID_PRIMARY_SECONDARY_DESIGN, OnUpdatePrimarySecondary)
ON_COMMAND(ID_INJECTION_SECONDARY_DESIGN, OnInjectionSecondary)
ON_UPDATE_COMMAND_UI(ID_INJECTION_SECONDARY_DESIGN, OnUpdateInjectionSecondary)
ON_COMMAND(ID_USE_QUILLET_TEES, OnQuilletTees)
ON_UPDATE_COMMAND_UI(ID_USE_QUILLET_TEES, OnUpdateQuilletTees)
ON_COMMAND(ID_SHOW_CONNECTOR_ARROWS, OnConnectorArrows)
ON_UPDATE_COMMAND_UI(ID_SHOW_CONNECTOR_ARROWS, OnUpdateConnectorArrows)
ON_COMMAND(ID_CONTROLS_WIRING_REFERENCE, OnControlsWiringReference)
ON_UPDATE_COMMAND_UI(ID_CONTROLS_WIRING_REFERENCE, OnUpdateControlsWiringReference)
ON_COMMAND(ID_EQUIPMENT_ID_IN_REFERENCE, OnEquipmentIdInReference)
ON_UPDATE_COMMAND_UI(ID_EQUIPMENT_ID_IN_REFERENCE, OnUpdateEquipmentIdInReference)
ON_COMMAND(ID_POINT_TYPES_DEVICE_RELATIVE, OnPointTypesDeviceRelative)
ON_UPDATE_COMMAND_UI(ID_POINT_TYPES_DEVICE_RELATIVE, OnUpdatePointTypesDeviceRelative)
ON_UPDATE_COMMAND_UI(ID_INSERT_COMPONENT_TOP_VIEW, OnUpdateTopView)
ON_COMMAND(ID_CYCLE_ANNOTATION_VIEW, OnCycleAnnotationView)
ON_UPDATE_COMMAND_UI(ID_CYCLE_ANNOTATION_VIEW, OnUpdateCanEdit)
ON_COMMAND(ID_FILE_SAVE, OnFileSave)
ON_UPDATE_COMMAND_UI(ID_FILE_SAVE, OnUpdateCanEdit)
ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
ON_UPDATE_COMMAND_UI(ID_FILE_SAVE_AS, OnUpdateCanEdit)
ON_UPDATE_COMMAND_UI(ID_SEND_RFQ, OnUpdateDisabled)
ON_COMMAND_RANGE(ID_FONT_PROJECT, ID_FONT_PROJECT, OnAnnotationFont)
ON_COMMAND_RANGE(ID_FONT_PROJECT + 10, ID_FONT_PROJECT + 16, OnAnnotationFont)
ON_COMMAND_RANGE(ID_FONT_PROJECT + 30, ID_FONT_PROJECT + 38, OnAnnotationFont)
ON_UPDATE_COMMAND_UI_RANGE(ID_FONT_PROJECT, ID_FONT_PROJECT, OnUpdateCanEdit)
ON_UPDATE_COMMAND_UI_RANGE(ID_FONT_PROJECT + 10, ID_FONT_PROJECT + 16, OnUpdateCanEdit)
ON_UPDATE_COMMAND_UI_RANGE(ID_FONT_PROJECT + 30, ID_FONT_PROJECT + 38, OnUpdateCanEdit)
ON_COMMAND(ID_FILE_PRINT_SETUP, OnFilePrintSetup)
ON_UPDATE_COMMAND_UI(ID_FILE_PRINT_SETUP, OnUpdateCanEdit)
ON_COMMAND(ID_FILE_PAGE_SETUP, OnFilePageSetup)
ON_UPDATE_COMMAND_UI(ID_FILE_PAGE_SETUP, OnUpdateCanEdit)
ON_COMMAND(ID_BACKGROUND_COLOR, OnBackgroundColour)
END_MESSAGE_MAP()

CQuorvexDoc::NewProjectWizard CQuorvexDoc::s_RunNewProjectWizard;

namespace {

CString ProjectExtension()
{
    CQuorvexApp* app = CQuorvexApp::Get();
    return app && !app->m_strProjectExtension.IsEmpty() ? app->m_strProjectExtension : CString("vantrel");
}

CString ShortcutExtension()
{
    CQuorvexApp* app = CQuorvexApp::Get();
    return app && !app->m_strShortcutExtension.IsEmpty() ? app->m_strShortcutExtension
                                                         : CString(ProjectShortcutExtension);
}

} // namespace

CQuorvexDoc::CQuorvexDoc() : m_pProjectFile(new CQuorvexProjectFile(this, false, new CProject(this, true)))
{
    CProject* project = GetProject();
    CMyArray<WORD, WORD> items;
    items.Add(0); // project name
    items.Add(1); // location
    project->InsertAnnotation(new CAnnotationProject(project, CPointD(0.02, 0.02), 1, nullptr, items));
    project->ResetUndo();
    // Escape or a confirmed right click cancels a calculation of this project.
    project->SetCalculationMonitor(&CShellCalculationMonitor::Get());
    // Making the project is no change of it: nothing to back up yet.
    project->m_bBackupPending = 0;
    m_bInNewProjectWizard = false;
    m_bModified = false;
}

CQuorvexDoc::~CQuorvexDoc()
{
    const CString backup = GetBackupPathName();
    std::error_code ec;
    std::filesystem::remove(std::filesystem::path(backup.str()), ec);
    ReleaseHeldFile();
    delete m_pProjectFile;
}

CProject* CQuorvexDoc::GetProject() const
{
    return m_pProjectFile ? m_pProjectFile->GetProject() : nullptr;
}

void CQuorvexDoc::SetModifiedFlag(bool modified)
{
    CSharedDoc::SetModifiedFlag(modified);
}

void CQuorvexDoc::Serialize(CArchive& ar)
{
    CString path;
    if (ar.IsStoring() && ar.GetFile())
        path = ar.GetFile()->GetFilePath();
    if (ar.IsStoring())
        DeleteShortcutFiles(path);
    m_pProjectFile->Serialize(ar);
    // Coordination files named after the project follow the save; their writers come with the
    // schedules and reports, so nothing more is written here yet.
}

BOOL CQuorvexDoc::OnNewDocument()
{
    if (!CSharedDoc::OnNewDocument())
        return FALSE;
    // The wizard fills the project; without one a new project starts empty, as the wizard's
    // Finish without choices would leave it.
    if (!s_RunNewProjectWizard)
        return TRUE;
    m_bInNewProjectWizard = true;
    const INT_PTR result = s_RunNewProjectWizard(*GetProject());
    m_bInNewProjectWizard = false;
    return result == WizardFinished ? TRUE : FALSE;
}

BOOL CQuorvexDoc::OnOpenDocument(const char* path)
{
    const CString text = path ? path : "";
    const int dot = text.ReverseFind('.');
    const int slash = text.ReverseFind('/');
    const CString ext = dot > slash ? text.Mid(dot + 1) : CString();
    if (ext.CompareNoCase(ProjectExtension()) == 0) {
        if (!CSharedDoc::OnOpenDocument(path))
            return FALSE;
        // Loading is no change either: the first backup waits for the first edit.
        GetProject()->m_bBackupPending = 0;
        return TRUE;
    }

    CQuorvexApp* app = CQuorvexApp::Get();
    auto* manager = app ? dynamic_cast<CQuorvexDocManager*>(app->m_pDocManager) : nullptr;
    const int kind = manager ? manager->m_nImportKind : 0;
    if (kind != 0 && manager && manager->RunImport(kind, text, *this))
        return TRUE;
    if (kind == 0) {
        CFileException none;
        ReportSaveLoadException(path, &none, FALSE, AFX_IDP_FAILED_INVALID_FORMAT);
    }
    return FALSE;
}

// ---- Timed backups

CString CQuorvexDoc::GetBackupPathName() const
{
    CQuorvexApp* app = CQuorvexApp::Get();
    CString folder = app ? app->m_strBackupFolder : CString();
    const CProject* project = GetProject();
    CString path;
    path.Format("%sBackup %d.%s", folder.GetString(), project ? static_cast<int>(project->m_BackupNumber) : 0,
                ProjectExtension().GetString());
    return path;
}

bool CQuorvexDoc::SaveBackup()
{
    CProject* project = GetProject();
    if (!project || !project->m_bBackupPending)
        return true;
    if (!project->IsConsistent())
        return false;
    const CString path = GetBackupPathName();
    CFileException fe;
    CFile* file = GetFile(path, CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive, &fe);
    if (!file) {
        ReportSaveLoadException(path, &fe, TRUE, AFX_IDP_INVALID_FILENAME);
        return false;
    }
    try {
        CArchive ar(file, CArchive::store | CArchive::bNoFlushOnDelete, 4096);
        m_pProjectFile->Serialize(ar); // not the document's: no shortcuts, no coordination files
        ar.Close();
        ReleaseFile(file, FALSE);
    } catch (CException& e) {
        ReleaseFile(file, TRUE);
        ReportSaveLoadException(path, &e, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
        return false;
    }
    project->m_bBackupPending = 0;
    return true;
}

void CQuorvexDoc::MakeRecoveredUntitled()
{
    if (CProject* project = GetProject())
        project->SetModified();
    SetModifiedFlag(true);
    m_strPathName.Empty();
    ReleaseHeldFile();
    if (m_pDocTemplate)
        m_pDocTemplate->SetDefaultTitle(this);
    else
        SetTitle("Project");
}

// ---- Project shortcuts

void CQuorvexDoc::OpenPropertiesOf(const CString& action, const CString& name)
{
    if (action.CompareNoCase("OpenProperties") != 0)
        return;
    m_strPendingProperties = name;
    UpdateAllViews(nullptr, HintOpenProperties, nullptr);
}

CString CQuorvexDoc::GetShortcutPathName(const CString& projectPath, const CString& name)
{
    CString path;
    GetOpenPropertiesShortcutPath(projectPath, name, path);
    return path;
}

void CQuorvexDoc::CreateShortcutFile(const CString& projectPath, const CString& name)
{
    CreateOpenPropertiesShortcut(projectPath, name);
}

void CQuorvexDoc::DeleteShortcutFiles(const CString& projectPath)
{
    if (projectPath.IsEmpty())
        return;
    namespace fs = std::filesystem;
    const fs::path project(projectPath.str());
    const std::string prefix = project.stem().string() + "(OpenProperties#";
    const std::string suffix = "." + ShortcutExtension().str();
    fs::path folder = project.parent_path();
    if (folder.empty())
        folder = ".";
    std::error_code ec;
    // Only the project's own folder is listed: nothing below or beside it is touched.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec))
            continue;
        const std::string name = it->path().filename().string();
        if (name.size() >= prefix.size() + suffix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
            std::error_code removeError;
            fs::remove(it->path(), removeError);
        }
    }
}

bool CQuorvexDoc::ParseShortcutFileName(const CString& shortcutPath, CString& projectPath, CString& action,
                                        CString& name)
{
    const int open = shortcutPath.ReverseFind('(');
    const int hash = shortcutPath.ReverseFind('#');
    const int close = shortcutPath.ReverseFind(')');
    if (open < 0 || hash < open || close < hash)
        return false;
    projectPath = shortcutPath.Left(open) + "." + ProjectExtension();
    action = shortcutPath.Mid(open + 1, hash - open - 1);
    name = shortcutPath.Mid(hash + 1, close - hash - 1);
    return true;
}

// ---- Commands

void CQuorvexDoc::BeginProjectStep()
{
    // The settings item keeps a copy of every project setting, taken before the change, so
    // that one Undo puts the switch, font or printer back.
    CProject* project = GetProject();
    project->RequestNewUndoStep();
    project->AddUndoItem(new CUndoProjectModify(project));
}

void CQuorvexDoc::OnEditUndo()
{
    CProject* project = GetProject();
    if (!project->CanEdit())
        return;
    UpdateAllViews(nullptr, HintSelectMode);
    project->Undo();
    UpdateAllViews(nullptr, HintRedrawAll);
}

void CQuorvexDoc::OnUpdateEditUndo(CCmdUI* cmdUI)
{
    CProject* project = GetProject();
    cmdUI->Enable(project->CanEdit() && project->CanUndo());
}

void CQuorvexDoc::OnEditRedo()
{
    CProject* project = GetProject();
    if (!project->CanEdit())
        return;
    UpdateAllViews(nullptr, HintSelectMode);
    project->Redo();
    UpdateAllViews(nullptr, HintRedrawAll);
}

void CQuorvexDoc::OnUpdateEditRedo(CCmdUI* cmdUI)
{
    CProject* project = GetProject();
    cmdUI->Enable(project->CanEdit() && project->CanRedo());
}

void CQuorvexDoc::OnPrimarySecondary()
{
    CProject* project = GetProject();
    if (!project->CanEdit())
        return;
    BeginProjectStep();
    project->m_OptionFlags ^= ProjectOption::PrimarySecondaryDesign;
    project->SetModified();
}

void CQuorvexDoc::OnUpdatePrimarySecondary(CCmdUI* cmdUI)
{
    CProject* project = GetProject();
    cmdUI->Enable(project->CanEdit());
    cmdUI->SetCheck(project->CanEdit() && (project->m_OptionFlags & ProjectOption::PrimarySecondaryDesign) ? 1 : 0);
}

void CQuorvexDoc::OnInjectionSecondary()
{
    CProject* project = GetProject();
    if (!project->CanEdit())
        return;
    BeginProjectStep();
    project->m_OptionFlags ^= ProjectOption::InjectionSecondaryDesign;
    project->SetModified();
}

void CQuorvexDoc::OnUpdateInjectionSecondary(CCmdUI* cmdUI)
{
    CProject* project = GetProject();
    cmdUI->Enable(project->CanEdit());
    cmdUI->SetCheck(project->CanEdit() && (project->m_OptionFlags & ProjectOption::InjectionSecondaryDesign) ? 1 : 0);
}

void CQuorvexDoc::OnQuilletTees()
{
    CProject* project = GetProject();
    if (!project->CanEdit())
        return;
    BeginProjectStep();
    project->m_OptionFlags ^= ProjectOption::PrimarySecondaryTee;
    project->SetModified();
}

void CQuorvexDoc::OnUpdateQuilletTees(CCmdUI* cmdUI)
{
    CProject* project = GetProject();
    const DWORD designs = ProjectOption::PrimarySecondaryDesign | ProjectOption::InjectionSecondaryDesign;
    cmdUI->Enable(project->CanEdit() && (project->m_OptionFlags & designs) != 0);
    cmdUI->SetCheck(project->CanEdit() && (project->m_OptionFlags & ProjectOption::PrimarySecondaryTee) ? 1 : 0);
}

void CQuorvexDoc::OnConnectorArrows()
{
    CProject* project = GetProject();
    if (!project->CanEdit())
        return;
    BeginProjectStep();
    project->m_OptionFlags ^= ProjectOption::ShowFlowArrows;
    project->SetModified();
    UpdateAllViews(nullptr, HintRedrawAll);
}

void CQuorvexDoc::OnUpdateConnectorArrows(CCmdUI* cmdUI)
{
    CProject* project = GetProject();
    cmdUI->Enable(project->CanEdit());
    cmdUI->SetCheck(project->CanEdit() && (project->m_OptionFlags & ProjectOption::ShowFlowArrows) ? 1 : 0);
}

void CQuorvexDoc::OnControlsWiringReference()
{
    CProject* project = GetProject();
    if (!project->CanEdit())
        return;
    BeginProjectStep();
    project->m_bControlsWiringAsReference = project->m_bControlsWiringAsReference ? 0 : 1;
    project->SetModified();
    UpdateAllViews(nullptr, HintRedrawAll);
}

void CQuorvexDoc::OnUpdateControlsWiringReference(CCmdUI* cmdUI)
{
    CProject* project = GetProject();
    cmdUI->Enable(project->CanEdit());
    cmdUI->SetCheck(project->CanEdit() && project->m_bControlsWiringAsReference ? 1 : 0);
}

void CQuorvexDoc::OnEquipmentIdInReference()
{
    CProject* project = GetProject();
    if (!project->CanEdit())
        return;
    BeginProjectStep();
    project->m_bEquipmentIdInControlsReference = project->m_bEquipmentIdInControlsReference ? 0 : 1;
    project->SetModified();
    UpdateAllViews(nullptr, HintRedrawAll);
}

void CQuorvexDoc::OnUpdateEquipmentIdInReference(CCmdUI* cmdUI)
{
    CProject* project = GetProject();
    cmdUI->Enable(project->CanEdit());
    cmdUI->SetCheck(project->CanEdit() && project->m_bEquipmentIdInControlsReference ? 1 : 0);
}

void CQuorvexDoc::OnPointTypesDeviceRelative()
{
    CProject* project = GetProject();
    if (!project->CanEdit())
        return;
    BeginProjectStep();
    project->m_ControlPointTypesDeviceRelative = !project->m_ControlPointTypesDeviceRelative;
    project->SetModified();
    UpdateAllViews(nullptr, HintRedrawAll);
}

void CQuorvexDoc::OnUpdatePointTypesDeviceRelative(CCmdUI* cmdUI)
{
    CProject* project = GetProject();
    cmdUI->Enable(project->CanEdit());
    cmdUI->SetCheck(project->CanEdit() && project->m_ControlPointTypesDeviceRelative ? 1 : 0);
}

void CQuorvexDoc::OnUpdateTopView(CCmdUI* cmdUI)
{
    cmdUI->Enable(FALSE);
    cmdUI->SetCheck(0);
}

void CQuorvexDoc::OnCycleAnnotationView()
{
    CProject* project = GetProject();
    if (!project->CanEdit())
        return;
    BeginProjectStep();
    DWORD mask = project->m_AnnotationItems;
    if (mask & 0x300)
        mask &= ~0x300u; // minor components
    else if (mask & 0x3)
        mask &= ~0x3u; // major components
    else if (mask & 0xC)
        mask &= ~0xCu; // connectors
    else if (mask & 0x80)
        mask &= ~0x80u; // room data
    else if (mask & 0x440)
        mask &= ~0x440u; // room tags
    else
        mask |= 0x7CF; // everything but the project annotation and texts
    project->m_AnnotationItems = mask;
    project->SetModified();
    UpdateAllViews(nullptr, HintRedrawAll);
}

void CQuorvexDoc::OnUpdateCanEdit(CCmdUI* cmdUI)
{
    cmdUI->Enable(GetProject()->CanEdit());
}

void CQuorvexDoc::OnUpdateDisabled(CCmdUI* cmdUI)
{
    cmdUI->Enable(FALSE);
}

bool CQuorvexDoc::AskAboutOldTransferAir()
{
    CProject* project = GetProject();
    if (project->m_TransferAirArray.GetSize() == 0)
        return true;
    const int answer = AfxMessageBox("The transfer air implementation has changed, but the old data still exists.\n\n"
                                     "Would you like to remove the old transfer air data?",
                                     MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDCANCEL)
        return false;
    if (answer == IDYES) {
        while (project->m_TransferAirArray.GetSize() > 0) {
            const int last = static_cast<int>(project->m_TransferAirArray.GetSize()) - 1;
            CTransferAir* item = project->m_TransferAirArray[last];
            project->RemoveTransferAirAt(last);
            delete item;
        }
    }
    return true;
}

void CQuorvexDoc::OnFileSave()
{
    if (!GetProject()->CanEdit() || !AskAboutOldTransferAir())
        return;
    DoFileSave();
}

void CQuorvexDoc::OnFileSaveAs()
{
    if (!GetProject()->CanEdit() || !AskAboutOldTransferAir())
        return;
    DoSave(nullptr);
}

int CQuorvexDoc::AnnotationFontOfCommand(UINT id)
{
    if (id == ID_FONT_PROJECT)
        return ProjectFont::Project;
    if (id >= ID_FONT_PROJECT + 10 && id <= ID_FONT_PROJECT + 16)
        return ProjectFont::ComponentIdMajor + static_cast<int>(id - (ID_FONT_PROJECT + 10));
    if (id >= ID_FONT_PROJECT + 30 && id <= ID_FONT_PROJECT + 38)
        return ProjectFont::FloorPlanObjId + static_cast<int>(id - (ID_FONT_PROJECT + 30));
    return -1;
}

void CQuorvexDoc::OnAnnotationFont(UINT id)
{
    CProject* project = GetProject();
    const int index = AnnotationFontOfCommand(id);
    if (index < 0 || !project->CanEdit())
        return;
    CQuorvexFont& font = project->m_AnnotationFonts[index];
    LOGFONT logFont;
    font.GetLogFontForDialog(&logFont);
    const std::unique_ptr<CDC> display = CreateDisplayIC();
    CAnnotationFontDlg dialog(logFont, font.GetColour(), display->GetDeviceCaps(LOGPIXELSY),
                              AfxGetApp() ? AfxGetApp()->m_pMainWnd : nullptr);
    if (dialog.DoModal() != IDOK)
        return;
    BeginProjectStep();
    font.SetLogFont(dialog.m_LogFont);
    font.SetColour(dialog.m_Colour);
    project->SetModified();
    project->RelayoutAnnotations();
    project->UpdatePageCount(false);
    UpdateAllViews(nullptr, HintRedrawAll);
}

void CQuorvexDoc::OnFilePrintSetup()
{
    RunPrinterDialog(false);
}

void CQuorvexDoc::OnFilePageSetup()
{
    RunPrinterDialog(true);
}

namespace {

// Thousandths of an inch on the dialog's grid of ten, halves away from zero.
int MarginOnGrid(double thousandths)
{
    return RoundToInt(thousandths / 10.0) * 10;
}

} // namespace

void CQuorvexDoc::RunPrinterDialog(bool pageSetup)
{
    CProject* project = GetProject();
    if (!project->CanEdit())
        return;
    // A set-up that ends without a change takes its step back and leaves the project as
    // unmodified as it found it (taking the settings item back marks it modified).
    const BOOL wasModified = IsModified();
    const BYTE backupPending = project->m_bBackupPending;
    const auto cancel = [&] {
        project->CancelUndoStep();
        SetModifiedFlag(wasModified);
        project->m_bBackupPending = backupPending;
    };
    BeginProjectStep();
    if (!project->SetUpPrinter(true)) {
        cancel();
        return;
    }
    CPrinterSetupDlg dialog(pageSetup, AfxGetApp() ? AfxGetApp()->m_pMainWnd : nullptr);
    dialog.m_Printer = project->m_PrinterName;
    dialog.m_PaperCode = project->m_PaperSizeNumber;
    dialog.m_Orientation = project->m_PageOrientation;
    const CRectD& margins = project->m_PageMargins;
    const double inches[4] = {margins.left, margins.top, margins.right, margins.bottom};
    for (int i = 0; i < 4; ++i)
        dialog.m_Margins[i] = MarginOnGrid(inches[i] * 1000.0);
    if (dialog.DoModal() != IDOK) {
        cancel();
        return;
    }
    bool changed = dialog.m_Printer != project->m_PrinterName || dialog.m_PaperCode != project->m_PaperSizeNumber ||
                   dialog.m_Orientation != project->m_PageOrientation;
    project->m_PrinterName = dialog.m_Printer;
    project->m_PaperSizeNumber = dialog.m_PaperCode;
    project->m_PageOrientation = static_cast<BYTE>(dialog.m_Orientation);
    if (pageSetup) {
        project->m_PageMargins =
            CRectD(MarginOnGrid(dialog.m_Margins[0]) / 1000.0, MarginOnGrid(dialog.m_Margins[1]) / 1000.0,
                   MarginOnGrid(dialog.m_Margins[2]) / 1000.0, MarginOnGrid(dialog.m_Margins[3]) / 1000.0);
        changed = true;
    }
    if (changed)
        project->SetModified();
    project->SetUpPrinter(false);
    UpdateAllViews(nullptr, HintRedrawAll);
}

void CQuorvexDoc::OnBackgroundColour()
{
    CColourDlg dialog(CQuorvexView::s_BackgroundColour, AfxGetApp() ? AfxGetApp()->m_pMainWnd : nullptr);
    if (dialog.DoModal() != IDOK)
        return;
    CQuorvexView::s_BackgroundColour = dialog.m_Colour;
    UpdateAllViews(nullptr, HintRedrawAll);
}
