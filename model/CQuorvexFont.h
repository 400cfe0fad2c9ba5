// A font described once in drawing units (inches) and measured once, so that text extents can
// be computed in inches without a device and the font can be drawn at any zoom on any device.
// Metrics are measured on the display's information context at a reference em height of
// 10,000 pixels; every metric at the font's own size is the reference metric scaled by
// size / reference height.
//
// Text is UTF-8; per-character widths belong to Windows-1252 character codes. A character
// outside Windows-1252 takes the width of "?", the character a single-byte text shows for it.
#pragma once

#include "model/ClassTags.h"
#include "model/GeometryD.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "platform/ui/GdiTypes.h"

#include <memory>
#include <vector>

class CArchive;
class CDC;
class CFont;
class CMyDC;
class CQuorvexFile;

class CQuorvexFont : public CObject {
    DECLARE_DYNAMIC(CQuorvexFont)
public:
    // Reference em height of measuring, device pixels.
    static constexpr int ReferenceHeight = 10000;

    // Defaults, no measuring: 12 points Arial, weight 400, black.
    CQuorvexFont();
    // Face name, size in points, bold (weight 700, else 400); measured.
    CQuorvexFont(const char* faceName, double points, bool bold);
    // Size, logical font and colour are copied, then measured; the device font is not copied.
    CQuorvexFont(const CQuorvexFont& other);
    CQuorvexFont& operator=(const CQuorvexFont& other);
    ~CQuorvexFont() override;

    // Measures on the display's information context; see MeasureOn.
    bool Measure();
    // Measures at reference height r = 10,000, lowered by 100 after every failure to make the
    // font or read its metrics; when r would reach 0 the device font is released, the
    // reference height stays 1 and the other reference values keep what they had. The
    // logical font's height field keeps -r afterwards. False when every height failed.
    bool MeasureOn(CDC& informationContext);
    // Deletes the device font, if any, and forgets it.
    void ReleaseFont();

    // Sizes (exactly), the 60 bytes of the logical fonts (height field included) or the
    // colours differ.
    bool IsDifferent(const CQuorvexFont& other) const;

    double GetLineHeight() const;           // inches
    double GetMaxCharWidth() const;         // inches
    double GetCharWidth(BYTE code) const;   // inches, Windows-1252 code
    // One width per byte of the text (inches): a character's width on its first byte, 0 on
    // the continuation bytes of a UTF-8 sequence.
    std::vector<double> GetTextWidths(const CString& text) const;
    // Width and height of a single line of text, inches, measured at a thousandfold size on
    // the display's information context; (0, 0) when the font cannot be made. Leaves the
    // logical font's height at the measuring height.
    CSizeD GetTextExtent(const CString& text);

    // Selects the font, made for the device context's vertical scaling of the size, and
    // answers the font selected before (null when no font could be made).
    CFont* SelectInto(CMyDC& dc);

    void ScaleSize(double factor);
    void SetPointSize(double points);
    // The logical font with the pixel height the font dialog expects on the display.
    void GetLogFontForDialog(LOGFONT* out) const;
    // Takes a logical font from the font dialog: size from its pixel height on the display.
    void SetLogFont(const LOGFONT& font);
    // Takes a description as stored elsewhere (size in inches, logical font, colour), then
    // measures.
    void SetDescription(double size, const LOGFONT& font, COLORREF colour);

    // Face name, then " Bold Italic", " Bold" or " Italic" when the style has a word.
    CString GetDisplayName() const;
    // File name of the installed font that matches the display name, or empty.
    CString GetFontFileName() const;

    using CObject::Serialize;
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    double GetSize() const { return m_Size; }
    const LOGFONT& GetLogFont() const { return m_LogFont; }
    COLORREF GetColour() const { return m_Colour; }
    void SetColour(COLORREF colour) { m_Colour = colour; }
    double GetReferenceHeight() const { return m_RefHeight; }
    bool HasDeviceFont() const { return m_pFont != nullptr; }

    WORD m_ClassTag = ClassTag::QuorvexFont;

private:
    void CopyDescription(const CQuorvexFont& other);
    double Scaled(double referenceValue) const { return m_Size / m_RefHeight * referenceValue; }

    double m_Size = 1.0 / 6.0;       // inches: the em height (points / 72)
    LOGFONT m_LogFont;               // the description; lfHeight is working storage (device units)
    COLORREF m_Colour = 0;           // text colour
    // Reference metrics, inches. The reference height is 1 until measuring succeeds, so that
    // an unmeasured font answers zero metrics.
    double m_RefHeight = 1.0;        // inches: reference em height / vertical pixels per inch
    double m_RefLineHeight = 0.0;    // inches: text-metric height at the reference height
    double m_RefMaxCharWidth = 0.0;  // inches: widest character at the reference height
    // inches: Windows-1252 codes 0-255 at the reference height. Made by the first measuring that
    // succeeds; until then every width is zero. Kept apart so that the many fonts never measured
    // (every annotation carries one) stay small.
    std::unique_ptr<double[]> m_pRefCharWidths;
    std::unique_ptr<CFont> m_pFont;  // the device font last made for drawing; a cache
};
