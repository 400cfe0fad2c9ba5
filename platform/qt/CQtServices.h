// The services the platform layer leaves to the window system, as Qt gives them: message boxes,
// opening web addresses, and the splash window.
#pragma once

#include "platform/ui/CShellService.h"

#include <QIcon>

class CQtShellService : public CShellService {
public:
    bool OpenUrl(const CString& url) override;
};

// Installs the message-box handler (QMessageBox) and the splash presenter (QSplashScreen).
void InstallQtMessageBoxes();
void InstallQtSplash();

// The program's icon, drawn at the sizes a window manager asks for: a pump on a pipe, white on
// the program's teal (resources/desktop/vantrel-designer.svg is the same picture for the desktop).
QIcon ProgramIcon();
