// File dialogs as Qt shows them.
#pragma once

#include "platform/ui/CFileDialogService.h"

class CQtFileDialogs : public CFileDialogService {
public:
    bool Show(FileDialogRequest& request) override;
};
