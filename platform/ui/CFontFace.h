// The design metrics of one font face and the text measuring built on them.
//
// Faces are the Liberation fonts of Debian's fonts-liberation, metric-compatible with the
// faces the program's drawings name: Arial (and Helvetica, Liberation Sans) measure with
// Liberation Sans, Times New Roman (Times, Liberation Serif) with Liberation Serif, Courier
// New (Courier, Liberation Mono) with Liberation Mono; any other face name is substituted by
// Liberation Sans. A weight of 600 or more takes the bold face, a non-zero italic byte the
// italic one. The files are read with FreeType from the fixed Debian folders; when a file is
// missing or unreadable the face's fixed metric table (FallbackFontMetrics) is used instead,
// which holds the same design metrics for every character of Windows-1252, so results stay
// the same for those characters.
//
// Measuring is deterministic: every value is a design value scaled to the em height and
// rounded half away from zero, without hinting and without kerning. Metrics are in logical
// units of the device context that measures.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Geometry.h"
#include "platform/ui/GdiTypes.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CFontFace {
public:
    enum Family { Sans = 0, Serif = 1, Mono = 2 };

    // The face that measures the logical font: from its file when it can be read, otherwise
    // from the fixed table. Loaded faces are kept for the rest of the run and never change.
    static std::shared_ptr<const CFontFace> Find(const LOGFONT& font);
    // As Find, looking for the files in the given folders only, and keeping nothing.
    static std::shared_ptr<const CFontFace> Resolve(const LOGFONT& font, const std::vector<std::string>& folders);
    // The face read from a font file; null when the file cannot be read as a font.
    static std::shared_ptr<const CFontFace> LoadFile(const std::string& path);
    // The face of the fixed metric table.
    static std::shared_ptr<const CFontFace> FromTable(Family family, bool bold, bool italic);

    // The family that measures a face name; known is false when the name was substituted.
    static Family FamilyOfFace(const CString& faceName, bool* known = nullptr);
    // The file name of a family's face, e.g. "LiberationSans-Bold.ttf".
    static const char* FileNameOf(Family family, bool bold, bool italic);
    // The folders searched for the files.
    static const std::vector<std::string>& DefaultFolders();
    // Full path of a family's face file in the default folders, or empty when not installed.
    static std::string FindFile(Family family, bool bold, bool italic);

    // The installed fonts as the system lists them: one (name, file name) pair per face file
    // present, names such as "Arial Bold (TrueType)", in alphabetical order of the names.
    static std::vector<std::pair<CString, CString>> ListInstalledFonts();

    bool IsFromFile() const { return m_FromFile; }
    const std::string& GetSource() const { return m_Source; }
    int GetUnitsPerEm() const { return m_UnitsPerEm; }

    // Em height in logical units that a logical font height asks for: -height when negative;
    // for a positive cell height the em that gives that ascent + descent; 0 takes a cell
    // height of 16.
    int EmHeight(LONG logicalHeight) const;
    TEXTMETRIC GetTextMetrics(const LOGFONT& font) const;
    // Advance of one character (Unicode code point) at an em height.
    int GetCharWidth(char32_t codePoint, int emHeight) const;
    // Width of a UTF-8 text (sum of the advances) and the cell height.
    CSize GetTextExtent(const LOGFONT& font, const CString& text) const;
    // Advance in design units; the missing-character glyph's for a character without glyph.
    int GetAdvanceUnits(char32_t codePoint) const;

    // A design value scaled to an em height, halves away from zero.
    int Scale(long long designUnits, int emHeight) const;

private:
    CFontFace() = default;

    bool m_FromFile = false;
    std::string m_Source;         // the file path, or the table's name
    int m_UnitsPerEm = 2048;      // design units per em
    int m_WinAscent = 0;          // design units
    int m_WinDescent = 0;         // design units
    int m_Ascender = 0;           // design units
    int m_Descender = 0;          // design units (negative)
    int m_LineGap = 0;            // design units
    int m_AvgCharWidth = 0;       // design units
    int m_MaxAdvance = 0;         // design units
    int m_DefaultAdvance = 0;     // design units
    std::unordered_map<char32_t, int> m_Advances; // design units per code point
};
