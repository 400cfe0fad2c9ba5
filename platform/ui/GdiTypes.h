// Constants and records of the drawing interface: pen, brush and font descriptions, text
// metrics, and the codes of text alignment, background modes, mapping modes, device
// capabilities and stock objects, with the values the program's drawing code uses.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Geometry.h"
#include "platform/core/Types.h"

#include <cstddef>
#include <type_traits>
#include <vector>

// ---- Pens
constexpr DWORD PS_SOLID = 0;
constexpr DWORD PS_DASH = 1;
constexpr DWORD PS_DOT = 2;
constexpr DWORD PS_DASHDOT = 3;
constexpr DWORD PS_DASHDOTDOT = 4;
constexpr DWORD PS_NULL = 5;
constexpr DWORD PS_INSIDEFRAME = 6;
constexpr DWORD PS_USERSTYLE = 7;
constexpr DWORD PS_STYLE_MASK = 0x0000000F;
constexpr DWORD PS_ENDCAP_ROUND = 0x00000000;
constexpr DWORD PS_ENDCAP_SQUARE = 0x00000100;
constexpr DWORD PS_ENDCAP_FLAT = 0x00000200;
constexpr DWORD PS_ENDCAP_MASK = 0x00000F00;
constexpr DWORD PS_JOIN_ROUND = 0x00000000;
constexpr DWORD PS_JOIN_BEVEL = 0x00001000;
constexpr DWORD PS_JOIN_MITER = 0x00002000;
constexpr DWORD PS_JOIN_MASK = 0x0000F000;
constexpr DWORD PS_COSMETIC = 0x00000000;
constexpr DWORD PS_GEOMETRIC = 0x00010000;
constexpr DWORD PS_TYPE_MASK = 0x000F0000;
// A user style has at most this many dash and gap lengths.
constexpr int MaxUserStyleEntries = 16;

// ---- Brushes
constexpr UINT BS_SOLID = 0;
constexpr UINT BS_NULL = 1;
constexpr UINT BS_HOLLOW = BS_NULL;

// ---- Fonts
constexpr LONG FW_DONTCARE = 0;
constexpr LONG FW_NORMAL = 400;
constexpr LONG FW_BOLD = 700;
constexpr BYTE ANSI_CHARSET = 0;
constexpr BYTE DEFAULT_CHARSET = 1;
constexpr int LF_FACESIZE = 32;

// ---- Text output
constexpr UINT TA_NOUPDATECP = 0;
constexpr UINT TA_UPDATECP = 1;
constexpr UINT TA_LEFT = 0;
constexpr UINT TA_RIGHT = 2;
constexpr UINT TA_CENTER = 6;
constexpr UINT TA_TOP = 0;
constexpr UINT TA_BOTTOM = 8;
constexpr UINT TA_BASELINE = 24;
constexpr UINT TA_HORZ_MASK = TA_RIGHT | TA_CENTER;
constexpr UINT TA_VERT_MASK = TA_BOTTOM | TA_BASELINE;

constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

constexpr UINT ETO_OPAQUE = 0x0002;
constexpr UINT ETO_CLIPPED = 0x0004;

constexpr UINT DT_TOP = 0x0000;
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_WORDBREAK = 0x0010;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_NOCLIP = 0x0100;
constexpr UINT DT_CALCRECT = 0x0400;
constexpr UINT DT_NOPREFIX = 0x0800;

// ---- Arcs
constexpr int AD_COUNTERCLOCKWISE = 1;
constexpr int AD_CLOCKWISE = 2;

// ---- Mapping modes. The program draws in MM_TEXT and sets MM_ANISOTROPIC for pictures.
constexpr int MM_TEXT = 1;
constexpr int MM_ANISOTROPIC = 8;

// ---- Clipping results
constexpr int REGION_ERROR = 0;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;

// ---- Device capabilities (GetDeviceCaps indexes)
constexpr int TECHNOLOGY = 2;
constexpr int HORZSIZE = 4;
constexpr int VERTSIZE = 6;
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int BITSPIXEL = 12;
constexpr int PLANES = 14;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;
constexpr int PHYSICALWIDTH = 110;
constexpr int PHYSICALHEIGHT = 111;
constexpr int PHYSICALOFFSETX = 112;
constexpr int PHYSICALOFFSETY = 113;
// TECHNOLOGY values
constexpr int DT_PLOTTER = 0;
constexpr int DT_RASDISPLAY = 1;
constexpr int DT_RASPRINTER = 2;

// ---- Bit transfer
constexpr DWORD SRCCOPY = 0x00CC0020;

// ---- Stock objects
constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int SYSTEM_FONT = 13;
constexpr int DEFAULT_GUI_FONT = 17;

// The logical-font record: 60 bytes, stored as they are in files (little-endian fields, then
// the face name in its 32 bytes, not necessarily zero-terminated when read from a file).
struct LOGFONT {
    LONG lfHeight = 0;      // logical units: < 0 character (em) height, > 0 cell height, 0 default
    LONG lfWidth = 0;       // logical units, 0 = the face's own proportions
    LONG lfEscapement = 0;  // tenths of a degree, counter-clockwise from the x axis
    LONG lfOrientation = 0; // tenths of a degree
    LONG lfWeight = 0;      // 0-1000, 400 normal, 700 bold
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = 0;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    char lfFaceName[LF_FACESIZE] = {};
    friend bool operator==(const LOGFONT&, const LOGFONT&) = default;
};
static_assert(sizeof(LOGFONT) == 60 && std::is_trivially_copyable_v<LOGFONT> && std::is_standard_layout_v<LOGFONT>,
              "LOGFONT is the 60-byte record of files");

// Copies a face name into the record, cut to 31 bytes, the rest of the field zeroed.
void SetFaceName(LOGFONT& font, const char* face);

// The 60-byte form of a logical font in files and settings: the LONG and BYTE fields in
// order, little-endian, then the face name in Windows-1252, zero-terminated within 32 bytes.
constexpr std::size_t LogFontRecordSize = 60;
// False (nothing written) when the face name has no Windows-1252 form of at most 31 bytes.
bool EncodeLogFont(const LOGFONT& font, BYTE out[LogFontRecordSize]);
// With strictFaceName, false (font unchanged) when the face name is not terminated within its
// 32 bytes or does not fit the record once converted to UTF-8. Without it, such a name is
// kept as far as it fits, cut at a whole character: files written elsewhere still open.
bool DecodeLogFont(const BYTE in[LogFontRecordSize], LOGFONT& font, bool strictFaceName);
// The face name of the record, which a file may have left without a terminating zero.
CString GetFaceName(const LOGFONT& font);

struct LOGBRUSH {
    UINT lbStyle = BS_SOLID;
    COLORREF lbColor = 0;
    friend bool operator==(const LOGBRUSH&, const LOGBRUSH&) = default;
};

// A pen as made: style bits (type, end cap, join, dash style), width, colour and the user
// style's alternating dash and gap lengths.
struct EXTLOGPEN {
    DWORD elpPenStyle = PS_SOLID;       // PS_* bits
    DWORD elpWidth = 0;                 // logical units for geometric pens, pixels for cosmetic ones; 0 = one pixel
    COLORREF elpColor = 0;
    std::vector<DWORD> elpStyleEntry;   // logical units, PS_USERSTYLE only

    DWORD GetStyle() const { return elpPenStyle & PS_STYLE_MASK; }
    DWORD GetEndCap() const { return elpPenStyle & PS_ENDCAP_MASK; }
    DWORD GetJoin() const { return elpPenStyle & PS_JOIN_MASK; }
    bool IsGeometric() const { return (elpPenStyle & PS_TYPE_MASK) == PS_GEOMETRIC; }
    friend bool operator==(const EXTLOGPEN&, const EXTLOGPEN&) = default;
};

struct TEXTMETRIC {
    LONG tmHeight = 0;           // pixels: ascent + descent
    LONG tmAscent = 0;           // pixels above the baseline
    LONG tmDescent = 0;          // pixels below the baseline
    LONG tmInternalLeading = 0;  // pixels: height - em height
    LONG tmExternalLeading = 0;  // pixels the face asks between lines
    LONG tmAveCharWidth = 0;     // pixels
    LONG tmMaxCharWidth = 0;     // pixels
    LONG tmWeight = 0;
    BYTE tmItalic = 0;
    BYTE tmUnderlined = 0;
    BYTE tmStruckOut = 0;
    BYTE tmCharSet = 0;
};
