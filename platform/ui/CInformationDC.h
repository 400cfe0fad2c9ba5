// A device context that can only be asked: text metrics, extents and capabilities. Drawing
// calls fail; the state calls work as on any device context.
#pragma once

#include "platform/ui/CHeadlessDC.h"

#include <memory>

class CInformationDC : public CHeadlessDC {
public:
    explicit CInformationDC(const CDeviceCaps& caps = CDeviceCaps()) : CHeadlessDC(caps) {}

protected:
    void OnCall(const CDCCallArgs&, const CDCState&) override {}
    bool CanDraw() const override { return false; }
    std::unique_ptr<CHeadlessDC> MakeCompatible() const override { return nullptr; }
};

// The display's information context: 96 pixels per logical inch both ways, a 1920 x 1080
// surface, mapping mode MM_TEXT.
std::unique_ptr<CDC> CreateDisplayIC();
