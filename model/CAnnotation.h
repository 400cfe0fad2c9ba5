// An annotation: a block of text (tags, data values, free text) drawn next to the object it
// describes. It never holds values: it lists annotation item ids and asks its owner for their
// texts, and it places its laid-out text block at an offset from a reference point of the
// owner. It is a display object of its own, selected, moved, undone and stored like the others.
//
// Five classes derive from it: project, free-text, component, connector and floor-plan object
// annotations, the last three through CAnnotationOwned. The texts (text blocks and their size) are derived data, rebuilt from the owner
// and never stored or copied; files keep only the placement, the own font and the item ids.
#pragma once

#include "model/CMyArray.h"
#include "model/CProjectDispObj.h"
#include "model/CQuorvexFont.h"
#include "model/GeometryD.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CArchive;
class CQuorvexFile;

// Bits of CAnnotation::m_Flags. The other bits carry no meaning and are kept as read.
namespace AnnotationFlag {
constexpr BYTE OwnFont = 0x01; // m_Font is used for every text block instead of the project's fonts
} // namespace AnnotationFlag

// The display name of an anchor code 0-8 ("Middle Center", "Top Left", ...); empty for any
// other value.
CString GetAnchorName(int anchor);

class CAnnotation : public CProjectDispObj {
    DECLARE_DYNAMIC(CAnnotation)

public:
    // One block of text: what one item (or the free text) produced, with its layout. A block
    // owns its season ranges, character widths, lines and runs; copying one is not allowed.
    class CTextData {
    public:
        // Characters of the text marked with a season (drawn in that season's colour).
        struct CSegment {
            int m_First = 0;  // first character
            int m_Length = 0; // characters
            int m_Season = 0; // 0 heating, 1 cooling, -2 all seasons
        };
        // One laid-out line: runs of characters of one colour, left to right; owns its runs.
        class CLine {
        public:
            struct CSegment {
                int m_First = 0;      // first character
                int m_Count = 0;      // characters
                double m_Width = 0.0; // inches
                COLORREF m_Colour = 0;
            };
            CLine() = default;
            CLine(const CLine&) = delete;
            CLine& operator=(const CLine&) = delete;
            ~CLine();

            CMyPtrArray<CSegment> m_Runs; // owned
        };

        CTextData() = default;
        CTextData(const CTextData&) = delete;
        CTextData& operator=(const CTextData&) = delete;
        virtual ~CTextData();

        CString m_Text;
        int m_FontCategory = -1;        // AnnotationFontCategory 1-17; 0 the own font; -1 unassigned
        CQuorvexFont* m_pFont = nullptr; // the resolved font; not owned
        int m_Kind = 0;                 // 1 the tag line; 0 otherwise
        CMyPtrArray<CSegment> m_SeasonRanges; // owned; ascending
        CMyArray<double, double> m_CharWidths; // inches, one per character of m_Text
        CMyPtrArray<CLine> m_Lines;            // owned
        CSizeD m_Size{0.0, 0.0};               // inches
    };
    // The annotation's blocks; the annotation owns them.
    class CTextDataArray : public CMyPtrArray<CTextData> {};

    // Offset (0, 0), anchor 0, no flags, the default font, no blocks.
    explicit CAnnotation(CProject* project);
    // A non-null font becomes the annotation's own font (flag OwnFont set).
    CAnnotation(CProject* project, const CPointD& offset, BYTE anchor, const CQuorvexFont* font);
    // The display-object part, flags, offset, anchor and font. Text blocks are never copied:
    // the copy has none and size (0, 0) until its class rebuilds them.
    CAnnotation(const CAnnotation& other);
    CAnnotation& operator=(const CAnnotation& other);
    // Deletes the text blocks.
    ~CAnnotation() override;

    bool UsesOwnFont() const { return (m_Flags & AnnotationFlag::OwnFont) != 0; }
    // True when the two differ in the display-object part, the flags, the offset (exactly), the
    // anchor, or (while the own font is in use) the font. Each class adds its own fields and
    // answers true for an annotation of another class.
    virtual bool Differs(const CAnnotation& other) const;
    void DeleteTextData();

    // ---- Display-object operations this class answers.

    using CProjectDispObj::Serialize;
    // The display-object record, then flags, offset, anchor and (only with the own-font flag)
    // the font. Versions 0-1 stored the offset as 32-bit hundredths; version 0 had neither
    // flags nor font.
    void Serialize(CArchive& ar, CQuorvexFile* file) override;

    // ---- Added by annotations.

    // A new annotation of the same class, made by its copy constructor; the caller owns it.
    virtual CAnnotation* Clone() const = 0;
    // When the source is of this class, copies it into this annotation and answers this;
    // otherwise changes nothing and answers null.
    virtual CAnnotation* Assign(const CAnnotation* source) = 0;
    // Makes the text blocks anew from the owner's item texts. Until the item texts are
    // formatted by the owners, a rebuild only empties the blocks.
    virtual void RebuildTexts() = 0;

    // ---- What the connector routes and the owners' item formatters ask of an annotation. The
    // annotation layout gives them their behaviour; until then each leaves the annotation as it
    // is.

    // Finds the segment of the owner's route nearest to the annotation and keeps the
    // annotation's place relative to it, so that it follows the route as the route changes.
    virtual void ReanchorOnOwner();
    // Multiplies the annotation's position by sx along x and by sy along y.
    virtual void Rescale(double sx, double sy);
    // Recomputes the text block (widest line, sum of the line heights), redrawing before and
    // after; nothing without a project.
    virtual void RecalcTextExtent();
    // Turns or mirrors the annotation by orientation operation 1-7 (OrientOperation).
    virtual void ApplyOrientation(BYTE operation);
    // Appends one line to the text being formatted.
    virtual void AddTextLine(const CString& line);

    BYTE m_Flags = 0;               // AnnotationFlag bits
    CPointD m_Offset{0.0, 0.0};     // inches: anchor point relative to the owner's reference point
    BYTE m_Anchor = 0;              // anchor code 0-8: the point of the text block on the anchor point
    CQuorvexFont m_Font;            // the own font; meaningful and stored only with OwnFont
    CTextDataArray m_TextDataArray; // owned; rebuilt, never stored
    CSizeD m_TextSize{0.0, 0.0};    // inches: the laid-out block; (0, 0) nothing to draw; not stored

protected:
    // Reads a list of item ids: a WORD count and WORD ids (BYTE count and BYTE ids for a byte
    // list), replacing the list. The count is checked against the bytes left first.
    static void ReadWordItemIds(CArchive& ar, CMyArray<WORD, WORD>& ids);
    static void ReadByteItemIds(CArchive& ar, CMyArray<WORD, WORD>& ids);
    static void WriteItemIds(CArchive& ar, const CMyArray<WORD, WORD>& ids);
    // Count and each id in order.
    static bool ItemIdsDiffer(const CMyArray<WORD, WORD>& a, const CMyArray<WORD, WORD>& b);
};
