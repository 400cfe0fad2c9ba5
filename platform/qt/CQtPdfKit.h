// The PDF kit of the window system: renders PDF pages with Qt PDF.
#pragma once

#include "platform/ui/CPdfKit.h"

class CQtPdfKit : public CPdfKit {
public:
    bool CanRender() const override { return true; }
    std::unique_ptr<CDocument> Open(const CString& path) override;
};
