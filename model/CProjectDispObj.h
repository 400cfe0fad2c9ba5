// The base of every object that a project draws, selects, edits, tags, reports and saves:
// equipment and components, connectors, transfer-air links, annotations, controls viewports,
// floor-plan objects and drawing shapes. It carries the class tag, the owning project, the
// object's tag (automatic or the user's), its notes, the coordination outputs that list it, the
// modified flag that drives recalculation, and the location taken from the rooms around it.
//
// Its virtual operations are the contract through which the view, the edit commands, the
// property sheets, the calculation driver and the report writers treat every object alike; the
// base answers each with a neutral default.
#pragma once

#include "model/ClassTags.h"
#include "model/GeometryD.h"
#include "model/ObjectArrays.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "platform/core/Geometry.h"
#include "platform/core/Types.h"

#include <functional>

class CArchive;
class CComponent;
class CMyDC;
class CProject;
class CQuorvexDoc;
class CQuorvexFile;
class CSelectProjectDispObjInfoArray;

// Coordination kinds: the outputs (schedules and reports) an object can be listed in. Bits of
// CProjectDispObj::m_Coordination and m_CoordinationAvailable and of the notes' flags.
namespace CoordinationKind {
constexpr DWORD EquipmentSchedule = 0x01;         // E
constexpr DWORD DetailedReport = 0x02;            // D
constexpr DWORD PackagedEquipmentSchedule = 0x04; // P
constexpr DWORD BillOfMaterials = 0x08;           // B
constexpr DWORD ElectricalSchedule = 0x10;        // L
constexpr DWORD ControlsSchedule = 0x20;          // C
constexpr DWORD TransferAirSchedule = 0x40;       // T
constexpr DWORD RelatedDocumentsReport = 0x80;    // R
} // namespace CoordinationKind

// While above 0, Invalidate asks for no redraw. Raised and lowered in pairs around bulk changes,
// on the user-interface thread only.
extern int RedrawSuppressCount;

// The standard cursors an object shows over its grips; the view turns them into the window
// system's (IDC_CROSS, IDC_SIZEALL, IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZEWE, IDC_SIZENS).
enum class StandardCursor { Cross, SizeAll, SizeNWSE, SizeNESW, SizeWE, SizeNS };

// The colour of the highlight frames that components and connectors draw (yellow).
COLORREF GetHighlightColour();

class CProjectDispObj : public CObject {
    DECLARE_DYNAMIC(CProjectDispObj)

public:
    // The view hint that Invalidate sends with the object: redraw its display bounds.
    static constexpr INT_PTR HintRedrawObject = 1;

    explicit CProjectDispObj(CProject* project);
    // Copies every field, the class tag and the project included; the notes are copied.
    CProjectDispObj(const CProjectDispObj& other);
    CProjectDispObj& operator=(const CProjectDispObj& other);
    ~CProjectDispObj() override;

    // Whether an edit changed what the user can edit on this level: coordination, own tag and
    // prefix (texts compared only while in use), and the notes. The available kinds, the
    // project, the modified flag, the zoom factor and the location are not compared.
    bool Differs(const CProjectDispObj& other) const;

    // False for the electrical, controls and transfer-air kinds, which are never chosen per
    // object; otherwise whether the class can take part in the kind.
    bool IsFlagSet(DWORD kind) const;
    // A non-empty text becomes the object's own tag; an empty one returns to the automatic tag
    // and keeps the old text.
    void SetUserTag(const CString& text);
    // The project's document; null without a project.
    CQuorvexDoc* GetDocument() const;
    void SetProjectModified();
    // psia; standard sea-level pressure without a project.
    double GetBarometricPressure() const;
    void DeleteNotes();
    // Appends a copy of each note of the source.
    void CopyNotes(const CProjectDispObj& source);
    // Draws the grips of a selected object: a 7 x 7-pixel square of the grip's colour at each.
    // Defined with the drawing context, in app/CProjectDispObjHandles.cpp.
    void DrawHandles(CMyDC& dc);
    // Puts a newly placed object into the floor-plan detail of the object it was dropped on or
    // split from (through the target's container, else the target itself when it is a detail's
    // frame), taking the detail's zoom factor. Defined with the physical connections and
    // floor-plan details.
    void AttachToFloorPlanDetail(CProjectDispObj* target);

    // ---- Virtual operations, in contract order.

    using CObject::Serialize;
    // Versioned record of the base fields; every derived class calls it first.
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);
    // Opens the class's property sheet over the selection (navigation: the objects the sheet can
    // step through); true when the user confirmed. Base: false.
    virtual bool EditProperties(CProjectDispObjArray* selection, CObArray* navigation, DWORD flags);
    // Whether EditProperties has a sheet or dialog to open for this object; a class that
    // overrides EditProperties answers true here. Base: false.
    virtual bool HasPropertySheet() const;
    // A properties dialog that lives above the model, installed by the application: it edits
    // the objects of the selection it is given and answers true when the user confirmed.
    using PropertiesEditor = std::function<bool(CProjectDispObjArray& selection)>;
    virtual void SetProject(CProject* project);
    // The own prefix when one is in use and not empty, else the default prefix.
    virtual void GetTagPrefix(CString& out) const;
    // The project's prefix for the class. Base: "???".
    virtual void GetDefaultTagPrefix(CString& out) const;
    // The class's display name. Base: "???".
    virtual void GetTypeName(CString& out) const;
    // The type name with variant detail. Base: the type name.
    virtual void GetTypeDescription(CString& out) const;
    // The object's tag; unit selects one of several identical units (-1: all of them).
    virtual void GetTag(CString& out, int unit = -1) const;
    // Adds the object to a schedule or report being built. Base: nothing.
    virtual void AddToReport(CObject* output);
    // Writes the object's rows into a schedule page or report section. Base: nothing.
    virtual void FillReportSection(CObject* output, CObject* section);
    // Number of identical units the object stands for. Base: 1.
    virtual int GetQuantity() const;
    // All units share one tag. Base: false.
    virtual bool HasSharedTag() const;
    // Grips are numbered from 1. Base: none.
    virtual int GetHandleCount() const;
    // Model position of a grip. Base: (0, 0).
    virtual void GetHandlePosition(CPointD& out, int grip) const;
    // Device rectangle of a grip centred on the point: 7 x 7 pixels.
    virtual void GetHandleRect(CRect& out, CPoint centre) const;
    // Base: green.
    virtual COLORREF GetHandleColour(int grip) const;
    // The cursor shown over a grip. Base: the cross.
    virtual StandardCursor GetHandleCursor(int grip) const;
    // Drags a grip to a model point; returns the grip still held. Base: changes nothing.
    virtual int MoveHandle(int grip, const CPointD& to);
    // Geometric extent. Base: empty.
    virtual void GetBounds(CRectD& out) const;
    // Extent to redraw: bounds widened by line widths and, unless asked not to, annotations.
    // Base: empty.
    virtual void GetDisplayBounds(CRectD& out, bool withoutAnnotations) const;
    virtual void Draw(CMyDC& dc);
    // Screen-only highlight. Base: nothing.
    virtual void DrawHighlight(CMyDC& dc);
    // Moves the object with redraws before and after, and marks the project modified.
    virtual void Offset(const CPointD& delta);
    // Moves the geometry only. Base: nothing.
    virtual void MoveBy(const CPointD& delta);
    // Every point p becomes origin + factor x (p - origin). Base: nothing.
    virtual void ScaleAbout(const CPointD& origin, const double& factor);
    // The object lies in or touches r. Base: false.
    virtual bool IntersectsRect(const CRectD& r) const;
    // Asks for a redraw of the object (nothing while redraws are suppressed).
    virtual void Invalidate();
    // Re-fits the object to what it holds or touches after moves. Base: nothing.
    virtual void UpdateExtent();
    // How a component may sit on the walls of an enclosing plenum or space. Base: 0.
    virtual unsigned GetPlacementFlags() const;
    // Whether the object is of the class (attached components answer for their host).
    virtual bool IsOfClass(const CRuntimeClass* cls) const;
    // Called for every object before the connection network is traced. Base: nothing.
    virtual void PreparePathCalculation();
    // Marks the object for an update; with recalculate also recalculates at once.
    virtual void SetModified(bool recalculate);
    // When marked: refreshes the location from the rooms around the object, recalculates and
    // clears the mark.
    virtual void UpdateIfModified();
    // The class's own calculation. Base: nothing.
    virtual void Recalculate();
    // Recalculation after a value request was answered. Base: Recalculate.
    virtual void RecalculateForRequest(int requestCode);
    // Pushes an undo item holding the present state before a change. Base: nothing.
    virtual void RecordUndo();
    // Whether the location is typed by the user: no room location and a location field.
    virtual bool HasOwnLocation() const;
    // The room location, else the object's own location text, else "".
    virtual void GetLocation(CString& out) const;
    // Adds the object's entries (type name, then type description) to the mixed-selection chooser.
    virtual void AddToSelectList(CSelectProjectDispObjInfoArray& list);
    // The shared colour palette by colour code.
    virtual COLORREF GetColourForCode(int code) const;
    // The object's own location text; null when the class has none. Base: null.
    virtual CString* GetLocationField();

    // The class tag, the project and the modified flag are read by every list operation: they
    // share the object's first line with its class.
    WORD m_ClassTag = ClassTag::ProjectDispObj; // each derived constructor sets its own
    bool m_bModified = true;                    // location and calculation are out of date
    DWORD m_Coordination = 0;                   // coordination kinds the object is listed in
    CProject* m_pProject;                       // owning project; not owned; may be null
    bool m_bUseOwnTag = false;                  // m_Tag is the object's tag
    CString m_Tag;                              // the user's tag
    bool m_bUseOwnPrefix = false;               // m_Prefix replaces the project's prefix
    CString m_Prefix;                           // the user's tag prefix
    CNoteArray m_NoteArray;                     // owned
    DWORD m_CoordinationAvailable = 0;          // kinds the class can take part in; not stored
    double m_ZoomFactor = 1.0;                  // ratio; of the floor-plan detail holding the object
    CString m_Location;                         // tags of the rooms around the object

    // A list of the tags of every unit names at most this many.
    static constexpr int MaxListedUnitTags = 100;

protected:
    // Runs the editor on the selection, or on this object alone when there is none; false
    // without an editor. The editor is copied: it may be replaced while its dialog is open.
    bool EditWith(PropertiesEditor editor, const CProjectDispObjArray* selection);
    // The tag of the object inside container: the prefix, "-", the container's own tag (when it
    // uses one) or its automatic number, then, with more than one object of the kind there, "."
    // and this object's number (plus the unit); with neither a unit nor a shared tag, the tags of
    // every unit. Empty without units.
    void GetTagInContainer(CString& out, const CProjectDispObj& container, int unit) const;
    // The tags of units 0, 1, ... (each asked of GetTag), joined by ", "; empty without units.
    // Past MaxListedUnitTags units the list gives the first ones, "..." and the last unit's tag.
    void GetUnitTags(CString& out) const;
    // The unit moved into 0 .. quantity - 1; 0 when the object has no units.
    int ClampUnit(int unit) const;
};
