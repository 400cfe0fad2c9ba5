// A device context that writes what is drawn on it as an SVG document, to look at a drawing
// and to give the clipboard a picture. The document is in device pixels of the surface
// (CDeviceCaps::m_HorzRes x m_VertRes): every coordinate goes through the mapping in force
// when it was drawn, the clip rectangle becomes a clip path, pens keep their width, dash
// pattern, end caps and joins, brushes their colour, and texts their font (face with its
// Liberation equivalent, em size, weight, italic, underline, strike-out, escapement), colour,
// alignment and opaque background. Bit transfers are not supported: CreateCompatibleDC
// answers null here, so off-screen drawing falls back to drawing directly.
#pragma once

#include "platform/ui/CHeadlessDC.h"

#include <array>
#include <map>
#include <string>

class CSvgDC : public CHeadlessDC {
public:
    explicit CSvgDC(const CDeviceCaps& caps = CDeviceCaps());

    // The document of everything drawn so far: UTF-8 XML.
    CString GetSvg() const;

protected:
    void OnRecord(CDCRecord& record) override;
    std::unique_ptr<CHeadlessDC> MakeCompatible() const override { return nullptr; }

private:
    // The clip-path reference attribute for a device rectangle, defining the path once.
    std::string ClipReference(const CRect& deviceRect);
    std::string StateClip(const CDCState& state);
    void WriteText(const CDCState& state, CPoint reference, const CString& text, const std::vector<int>* dx,
                   bool fillCell, const std::string& clip);

    std::string m_Defs;
    std::string m_Body;
    std::map<std::array<int, 4>, int> m_ClipIds;
};
