// The PDF rasteriser: opens PDF files and renders their pages into pixels at a resolution. The
// window system's implementation renders with its PDF library; headless, no kit is installed and
// the default one renders nothing (CanRender is false), so drawings show no PDF backgrounds.
#pragma once

#include "platform/core/CString.h"
#include "platform/ui/CDIBitmap.h"

#include <memory>

class CPdfKit {
public:
    // One PDF file, opened for rendering.
    class CDocument {
    public:
        virtual ~CDocument() = default;
        virtual int GetPageCount() const = 0;
        // The page's size in inches, unrotated; false when there is no such page (from 1).
        virtual bool GetPageSize(int page, double& width, double& height) const = 0;
        // Renders the page turned clockwise by rotation degrees (0, 90, 180 or 270) at
        // resolution dots per inch into width x height pixels, on white; false when it failed
        // (no such page, a size the kit cannot allocate, a damaged page).
        virtual bool RenderPage(int page, int rotation, double resolution, int width, int height,
                                CDIBitmap& out) const = 0;
    };

    virtual ~CPdfKit() = default;
    // False for a kit that can render nothing: callers then neither open files nor report.
    virtual bool CanRender() const = 0;
    // Opens the file (UTF-8 path); null when it cannot be read as a PDF.
    virtual std::unique_ptr<CDocument> Open(const CString& path) = 0;

    // The kit in use; the default one unless another was installed.
    static CPdfKit& Get();
    // Installs a kit (not owned) and returns the previous one; null restores the default.
    static CPdfKit* Install(CPdfKit* kit);
};

// The kit of a build without a PDF library: it opens nothing and renders nothing.
class CNoPdfKit : public CPdfKit {
public:
    bool CanRender() const override { return false; }
    std::unique_ptr<CDocument> Open(const CString&) override { return nullptr; }
};
