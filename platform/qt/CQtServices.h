// The services the platform layer leaves to the window system, as Qt gives them: message boxes,
// opening web addresses, and the splash window.
#pragma once

#include "platform/ui/CShellService.h"

class CQtShellService : public CShellService {
public:
    bool OpenUrl(const CString& url) override;
};

// Installs the message-box handler (QMessageBox) and the splash presenter (QSplashScreen).
void InstallQtMessageBoxes();
void InstallQtSplash();
