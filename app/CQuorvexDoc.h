// The document of one open project: it owns the project file object (and through it the
// project), writes the timed backup, answers the commands that act on the project as a whole,
// and implements project shortcuts (empty files whose names ask to open a project and show one
// object's properties).
#pragma once

#include "app/CSharedDoc.h"

#include <functional>

class CProject;
class CQuorvexProjectFile;

// View-update hints the document sends.
constexpr LPARAM HintRedrawAll = 0;
constexpr LPARAM HintSelectMode = 5;
constexpr LPARAM HintOpenProperties = 6;

class CQuorvexDoc : public CSharedDoc {
    DECLARE_DYNAMIC(CQuorvexDoc)

public:
    // Makes the project with its project annotation; the undo stack starts empty.
    CQuorvexDoc();
    // Deletes this document's timed backup, then the project.
    ~CQuorvexDoc() override;

    CProject* GetProject() const;
    CQuorvexProjectFile* GetProjectFile() const { return m_pProjectFile; }

    void Serialize(CArchive& ar) override;
    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(const char* path) override;
    // The document's flag and the project's changed state.
    void SetModifiedFlag(bool modified = true) override;

    // ---- Timed backups
    // "<backup folder>Backup <number>.<project extension>".
    CString GetBackupPathName() const;
    // True when nothing needed writing or the backup was written; false when the project is
    // not consistent or writing failed (reported).
    bool SaveBackup();
    // A document opened from a backup becomes untitled and modified.
    void MakeRecoveredUntitled();

    // ---- Project shortcuts
    // Shows the properties of the named object when the action is "OpenProperties".
    void OpenPropertiesOf(const CString& action, const CString& name);
    // "<folder><title>(OpenProperties#<name>).<shortcut extension>"; empty when the name would
    // leave the project's folder.
    static CString GetShortcutPathName(const CString& projectPath, const CString& name);
    static void CreateShortcutFile(const CString& projectPath, const CString& name);
    // Deletes the project's shortcut files in its folder (only there).
    static void DeleteShortcutFiles(const CString& projectPath);
    // Splits a shortcut file's path; false when its name has no "(", "#" and ")" in this order.
    static bool ParseShortcutFileName(const CString& shortcutPath, CString& projectPath, CString& action,
                                      CString& name);

    // The object named by the last shortcut opened, read by the view on hint 6.
    CString m_strPendingProperties;
    // True only while the new-project wizard runs: the view paints nothing.
    bool m_bInNewProjectWizard = false;

    // ---- Commands
    void OnEditUndo();
    void OnUpdateEditUndo(CCmdUI* cmdUI);
    void OnEditRedo();
    void OnUpdateEditRedo(CCmdUI* cmdUI);
    void OnPrimarySecondary();
    void OnUpdatePrimarySecondary(CCmdUI* cmdUI);
    void OnInjectionSecondary();
    void OnUpdateInjectionSecondary(CCmdUI* cmdUI);
    void OnQuilletTees();
    void OnUpdateQuilletTees(CCmdUI* cmdUI);
    void OnConnectorArrows();
    void OnUpdateConnectorArrows(CCmdUI* cmdUI);
    void OnControlsWiringReference();
    void OnUpdateControlsWiringReference(CCmdUI* cmdUI);
    void OnEquipmentIdInReference();
    void OnUpdateEquipmentIdInReference(CCmdUI* cmdUI);
    void OnPointTypesDeviceRelative();
    void OnUpdatePointTypesDeviceRelative(CCmdUI* cmdUI);
    void OnUpdateTopView(CCmdUI* cmdUI);
    void OnCycleAnnotationView();
    void OnUpdateCanEdit(CCmdUI* cmdUI);
    void OnFileSave();
    void OnFileSaveAs();
    void OnUpdateDisabled(CCmdUI* cmdUI);
    // The font dialog for one of the seventeen annotation fonts (commands 33000, 33010-33016,
    // 33030-33038).
    void OnAnnotationFont(UINT id);
    void OnFilePrintSetup();
    void OnFilePageSetup();
    // The drawing's background colour (one for the whole run, not stored anywhere).
    void OnBackgroundColour();
    // Format, "&Annotations...": the project settings sheet on its annotation pages, offered
    // once the sheet exists.
    void OnAnnotations();
    void OnUpdateAnnotations(CCmdUI* cmdUI);
    // The project font a font command edits; -1 for any other id.
    static int AnnotationFontOfCommand(UINT id);

    // The new-project wizard run on a new document's project, modally; its modal result
    // (12325 when it ended with Finish). Installed by the application once the wizards exist;
    // without one a new project starts empty.
    using NewProjectWizard = std::function<INT_PTR(CProject& project)>;
    static NewProjectWizard s_RunNewProjectWizard;
    static constexpr INT_PTR WizardFinished = 12325;

private:
    // Starts an undo step that records the project's settings.
    void BeginProjectStep();
    // The transfer-air question before a save; false when the user cancelled.
    bool AskAboutOldTransferAir();
    // Printer or page set-up on the project's printer, paper, orientation (and margins).
    void RunPrinterDialog(bool pageSetup);

    CQuorvexProjectFile* m_pProjectFile; // owned

    DECLARE_MESSAGE_MAP()
};
