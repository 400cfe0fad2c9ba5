// An annotation: a block of text (tags, data values, free text) drawn next to the object it
// describes. It never holds values: it lists annotation item ids and asks its owner for their
// texts, and it places its laid-out text block at an offset from a reference point of the
// owner. It is a display object of its own, selected, moved, undone and stored like the others.
//
// Five classes derive from it: project, free-text, component, connector and floor-plan object
// annotations, the last three through CAnnotationOwned. The texts (text blocks and their size) are derived data,
// rebuilt from the owner and never stored or copied; files keep only the placement, the own font and the item ids.
#pragma once

#include "model/CMyArray.h"
#include "model/CProjectDispObj.h"
#include "model/CQuorvexFont.h"
#include "model/GeometryD.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <functional>

class CArchive;
class CMyDC;
class CPsychrometricData;
class CQuorvexFile;

// Bits of CAnnotation::m_Flags. The other bits carry no meaning and are kept as read.
namespace AnnotationFlag {
constexpr BYTE OwnFont = 0x01; // m_Font is used for every text block instead of the project's fonts
} // namespace AnnotationFlag

// The project's annotation fonts, by category: 1 the project, 2-8 the schematic, 9-17 the floor
// plan. Category n is the project's font n - 1.
namespace AnnotationFontCategory {
constexpr int OwnFont = 0; // the annotation's own font
constexpr int Project = 1;
constexpr int ComponentIdMajor = 2;
constexpr int ComponentOtherMajor = 3;
constexpr int ComponentIdMinor = 4;
constexpr int ComponentOtherMinor = 5;
constexpr int ConnectorId = 6;
constexpr int ConnectorOther = 7;
constexpr int Text = 8;
constexpr int FloorPlanObjId = 9;
constexpr int FloorPlanObjOther = 10;
constexpr int FloorPlanComponentIdMajor = 11; // 11-14 as 2-5 on the floor plan
constexpr int FloorPlanConnectorId = 15;
constexpr int FloorPlanConnectorOther = 16;
constexpr int FloorPlanText = 17;
constexpr int Count = 17;
} // namespace AnnotationFontCategory

// The project's annotation show switches (CProject::m_AnnotationItems).
namespace AnnotationDisplay {
constexpr DWORD TagMajor = 0x001;       // tag line of major components
constexpr DWORD OtherMajor = 0x002;     // other items of major components
constexpr DWORD TagConnector = 0x004;   // tag line of connectors
constexpr DWORD OtherConnector = 0x008; // other items of connectors
constexpr DWORD Project = 0x010;        // project annotations
constexpr DWORD Text = 0x020;           // free-text annotations
constexpr DWORD TagRoom = 0x040;        // tag line of floor-plan rooms
constexpr DWORD OtherRoom = 0x080;      // other items of floor-plan rooms
constexpr DWORD TagMinor = 0x100;       // tag line of minor components
constexpr DWORD OtherMinor = 0x200;     // other items of minor components
} // namespace AnnotationDisplay

// Seasons of marked characters, and the season selectors of the pair builders.
namespace AnnotationSeason {
constexpr int Heating = 0;
constexpr int Cooling = 1;
constexpr int All = -2;       // as a range: one value for every season
constexpr int Automatic = -1; // as a selector: chosen from the values
constexpr int Query = -2;     // as a selector: chosen from the values, nothing appended
} // namespace AnnotationSeason

// What a pair builder showed.
namespace AnnotationPairCase {
constexpr int Heating = 0;  // the heating value alone
constexpr int Cooling = 1;  // the cooling value alone
constexpr int Same = 2;     // one value for every season
constexpr int TwoLines = 3; // heating line, then cooling line
constexpr int Both = 4;     // heating/cooling on one line
} // namespace AnnotationPairCase

// The display name of an anchor code 0-8 ("Middle Center", "Top Left", ...); empty for any
// other value.
CString GetAnchorName(int anchor);
// The rectangle of a block of the size whose point named by the anchor lies on the point; any
// anchor outside 0-8 counts as 0 (centred).
CRectD GetAnchoredRect(const CPointD& point, const CSizeD& size, int anchor);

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

        // Lines and coloured runs from the text, the widths of its characters in the block's
        // font and, while the project shows season colours, the season ranges; then the size
        // (widest line, lines x the font's line height). Without a font nothing is measured.
        void Layout(const CProject* project);
        // Marks the characters first .. first + length - 1 with the season.
        void AddSeasonRange(int first, int length, int season);

        CString m_Text;
        int m_FontCategory = -1;               // AnnotationFontCategory 1-17; 0 the own font; -1 unassigned
        CQuorvexFont* m_pFont = nullptr;       // the resolved font; not owned
        int m_Kind = 0;                        // 1 the tag line; 0 otherwise
        CMyPtrArray<CSegment> m_SeasonRanges;  // owned; ascending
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

    bool HasTextExtent() const { return m_TextSize.cx != 0.0 || m_TextSize.cy != 0.0; }

    // ---- Display-object operations this class answers.

    using CProjectDispObj::Serialize;
    // The display-object record, then flags, offset, anchor and (only with the own-font flag)
    // the font. Versions 0-1 stored the offset as 32-bit hundredths; version 0 had neither
    // flags nor font.
    void Serialize(CArchive& ar, CQuorvexFile* file) override;
    // The type name, then the title of each item, joined by ", " (items without a title
    // skipped).
    void GetTypeDescription(CString& out) const override;
    // One grip, at the anchor point, moved with the four-arrow cursor.
    int GetHandleCount() const override { return 1; }
    void GetHandlePosition(CPointD& out, int grip) const override;
    StandardCursor GetHandleCursor(int grip) const override;
    // Moves the annotation so that its anchor point lies on the point; the grip stays held.
    int MoveHandle(int grip, const CPointD& to) override;
    // The text block placed at the anchor point.
    void GetBounds(CRectD& out) const override;
    // The bounds, normalised, widened by 0.01 on every side.
    void GetDisplayBounds(CRectD& out, bool withoutAnnotations) const override;
    // Draws every run of every line of every block in its colour on the block's background.
    void Draw(CMyDC& dc) override;
    // The offset moves; the tie to the owner is chosen again.
    void MoveBy(const CPointD& delta) override;
    // Only an annotation with a text extent is hit: its display bounds meet r.
    bool IntersectsRect(const CRectD& r) const override;
    // A CUndoAnnotationModify of the present state.
    void RecordUndo() override;
    // Opens the properties editor of the annotation's class over the selection (this
    // annotation alone without one); true when the user pressed OK. A class without an editor
    // (the component annotations) opens nothing and answers false.
    bool EditProperties(CProjectDispObjArray* selection, CObArray* navigation, DWORD flags) override;
    bool HasPropertySheet() const override; // an editor is installed for the class

    // ---- The properties editors: the application installs one per annotation class; it edits
    // the annotations of its class in the selection it is given.
    // Installs the editor of exactly this class (an empty one removes it); the previous one is
    // returned.
    static PropertiesEditor SetPropertiesEditor(const CRuntimeClass* annotationClass, PropertiesEditor editor);

    // ---- Added by annotations.

    // A new annotation of the same class, made by its copy constructor; the caller owns it.
    virtual CAnnotation* Clone() const = 0;
    // When the source is of this class, copies it into this annotation and answers this;
    // otherwise changes nothing and answers null.
    virtual CAnnotation* Assign(const CAnnotation* source) = 0;
    // The colour behind a block of the kind (1 the tag line): white, but see the owned classes.
    virtual COLORREF GetTextBackground(CMyDC& dc, int kind) const;
    // Makes the text blocks anew from the owner's item texts, gives them their fonts, and lays
    // them out.
    virtual void RebuildTexts() = 0;
    // The owner's reference point, drawing units. Base: (0, 0).
    virtual void GetOwnerReference(CPointD& out) const;
    // Finds the segment of the owner's route nearest to the annotation and keeps the
    // annotation's place relative to it, so that it follows the route as the route changes.
    // Base: nothing.
    virtual void ReanchorOnOwner();
    // The annotation belongs to the floor plan (its fonts are the floor plan's).
    virtual bool IsOnFloorPlan() const = 0;
    // The item ids listed; null for a class without items.
    virtual const CMyArray<WORD, WORD>* GetItemIds() const { return nullptr; }

    // Multiplies the offset by sx along x and by sy along y (project and connector scaling).
    virtual void Rescale(double sx, double sy);
    // Lays out every block and sets the text size, redrawing before and after; nothing without
    // a project.
    virtual void RecalcTextExtent();
    // Turns or mirrors the annotation by orientation operation 1-7 about its owner: the frame
    // is the rectangle spanned by the owner's reference and the anchor point.
    virtual void ApplyOrientation(BYTE operation);
    // Records undo, then turns or mirrors the offset by the operation inside the frame and
    // remaps the anchor.
    void Transform(BYTE operation, const CRectD& frame);
    // Turns or mirrors the annotation with its owner (a floor-plan room turned with its
    // annotations): the offset is made absolute from the owner's top-left, turned with the
    // owner's bounds inside the frame, and made relative again to the turned bounds' top-left.
    // Nothing without an owner.
    void TransformWithOwner(BYTE operation, const CRectD& frame);
    // The owner whose bounds TransformWithOwner turns; null for the classes without one.
    virtual const CProjectDispObj* GetOwnerObject() const { return nullptr; }
    // The anchor point: owner reference + offset.
    CPointD GetAbsolutePosition() const;
    void SetAbsolutePosition(const CPointD& point);
    // Changes the anchor while the block stays where it is.
    void SetAnchor(BYTE anchor);

    // The font of a category: the own font while in use, else the project's font of category
    // 1-17; any other category gives the text font of the annotation's drawing. Null without a
    // project unless the own font is in use.
    CQuorvexFont* GetFont(int category);
    // Gives the blocks first .. last the category (0 while the own font is in use) and its font.
    void AssignFontCategory(INT_PTR first, INT_PTR last, int category);

    // ---- Text builders: each appends one block (none for an empty text). Numbers are
    // formatted by the project's unit system; while the project shows both systems the
    // secondary system's texts follow in brackets (formatted without fine steps). Without a
    // project nothing is appended.

    // The text as it is.
    void AddTextLine(const CString& text);
    // The value with its unit label, " (secondary)" when that differs.
    void AddQuantityLine(int quantity, double value, bool fine);
    // Number 1, separator, number 2, unit label; the secondary texts when the labels differ.
    void AddQuantityRangeLine(int quantity, double value1, bool fine1, double value2, bool fine2,
                              const char* separator);
    // Value 1 with its unit, separator, value 2 with its unit; the secondary texts when either
    // differs.
    void AddTwoQuantityLine(int quantity1, double value1, bool fine1, int quantity2, double value2, bool fine2,
                            const char* separator);
    // Three numbers of one quantity joined by the separator, then the unit label.
    void AddThreeValueLine(int quantity, double value1, bool fine1, double value2, bool fine2, double value3,
                           bool fine3, const char* separator);
    // Three values each with its unit, joined by the separator.
    void AddThreeQuantityLine(int quantity1, double value1, bool fine1, int quantity2, double value2, bool fine2,
                              int quantity3, double value3, bool fine3, const char* separator);
    // A per-season pair (heating, cooling) of one quantity, by the season selector (0 or 1
    // that season; -1 automatic; -2 automatic as a query that appends nothing; 2-4 one value
    // when both show alike, else both). Answers the AnnotationPairCase shown (the selector
    // itself when it is outside -2..4).
    int AddQuantityPairLine(int quantity, const double pair[2], bool fine, bool twoLines, const char* prefix,
                            const char* suffix, int selector);
    // The same for two ready texts (heating, cooling), joined by the separator.
    int AddTextPairLine(const CString texts[2], const char* separator, const char* prefix, const char* suffix,
                        int selector);
    // Dry bulb and relative humidity of a heating and a cooling air state.
    int AddAirStateLine(const CPsychrometricData states[2], bool fine, int selector);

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
    // Appends a finished block; an empty text is dropped.
    void AppendBlock(CTextData* block);
    // The blocks from first on become upper case (item texts of owners).
    void UpperCaseBlocks();
};
