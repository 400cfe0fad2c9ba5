// A free drawing shape of the schematic (lines, arrows, rectangles, ellipses, polygons, groups):
// it takes part in nothing but drawing. This base carries what every shape has: the layer it is
// drawn in and its line and fill, and the operations through which the view reshapes, turns,
// scales and stretches every shape alike.
//
// Every shape class writes its own part after its base class's part, each level under its own
// class tag with version 0.
#pragma once

#include "model/CProjectDispObj.h"
#include "model/ObjectArrays.h"
#include "platform/core/Types.h"

#include <functional>

class CArchive;
class CPen;
class CProject;
class CProjectShape;
class CQuorvexFile;

class CProjectShapeArray : public CProjectDispObjArrayOf<CProjectShape> {};

class CProjectShape : public CProjectDispObj {
    DECLARE_DYNAMIC(CProjectShape)

public:
    // A new shape of the project with the class defaults; not yet in the project.
    explicit CProjectShape(CProject* project);
    // The insert form: the shape properties from the arguments. The classes derived from this
    // one make their tiny figure at the point; the base has no figure.
    CProjectShape(CProject* project, bool onTop, COLORREF lineColour, double lineWidth, bool filled,
                  COLORREF fillColour, const CPointD& at);
    // The display-object part and the five shape properties.
    CProjectShape(const CProjectShape& other);
    CProjectShape& operator=(const CProjectShape& other);
    ~CProjectShape() override = default;

    // The display-object parts or one of the five shape properties differ.
    bool Differs(const CProjectShape& other) const;
    // Drawing units: 2 x the line width + 0.02, added around the figure for redraws and picks.
    double GetMargin() const { return 2 * m_LineWidth + 0.02; }

    // ---- Display-object operations.

    using CProjectDispObj::Serialize;
    // The display-object part, then the five shape properties under the shape's own tag.
    // Loading refuses any version but the current one.
    void Serialize(CArchive& ar, CQuorvexFile* file) override;
    // Opens the properties editor over the selection (this shape alone without one); true when
    // the user confirmed. Without an installed editor nothing opens and nothing is confirmed.
    bool EditProperties(CProjectDispObjArray* selection, CObArray* navigation, DWORD flags) override;
    bool HasPropertySheet() const override; // an editor is installed
    // The bounds widened by the margin on every side.
    void GetDisplayBounds(CRectD& out, bool withoutAnnotations) const override;
    // The base has no figure to draw.
    void Draw(CMyDC& dc) override;
    // A CUndoProjectShapeModify of the present state.
    void RecordUndo() override;
    // Every shape joins the one chooser entry "Project Shape" of tag 0x300.
    void AddToSelectList(CSelectProjectDispObjInfoArray& list) override;

    // ---- Added by shapes.

    // A new shape of this shape's class made with the copy form; the caller owns it.
    virtual CProjectShape* Clone() const;
    // The base copies the display-object data and the shape properties; each class copies its
    // own fields only from a shape of its own class (otherwise nothing changes).
    virtual void CopyFrom(const CProjectShape& other);
    // Appends the shape itself (a group its members).
    virtual void CollectShapes(CProjectShapeArray& out);
    // Drawn in the layer above components and connectors.
    virtual bool IsOnTop() const { return m_bOnTop; }
    // Rotates or mirrors the figure by orientation operation 1-7 inside the frame (the bounds
    // of the whole selection), recording undo first. Base: nothing.
    virtual void Orient(BYTE operation, const CRectD& frame);
    // Multiplies every x of the figure by sx and every y by sy. Base: nothing.
    virtual void Scale(double sx, double sy);
    // Moves every point p of the figure by (|p.x - anchor.x| / frame width x delta.cx,
    // |p.y - anchor.y| / frame height x delta.cy); an axis on which the frame has no extent
    // is left as it is. Base: nothing.
    virtual void Stretch(const CRectD& frame, const CPointD& anchor, const CSizeD& delta);

    // ---- The properties editor, installed by the application: it edits the shapes of the
    // selection it is given.
    // Installs the editor; the previous one is returned.
    static PropertiesEditor SetPropertiesEditor(PropertiesEditor editor);

    bool m_bOnTop = true;             // "Display on top of components and connectors"
    COLORREF m_LineColour = 0x000000; // outline and arrow heads
    double m_LineWidth = 0.01;        // drawing units: outline width
    bool m_bFilled = true;            // closed figures are filled; arrow heads are solid
    COLORREF m_FillColour = 0xC0FFFF; // fill of closed figures

protected:
    // The standard pattern of a change: redraw, change, redraw, mark the project modified.
    template <class F> void ChangeFigure(F change)
    {
        Invalidate();
        change();
        Invalidate();
        SetProjectModified();
    }
    // Loading: the file's version of the tag must be 0, else the load is abandoned with the
    // class name.
    static void CheckVersion(CArchive& ar, CQuorvexFile* file, WORD tag, const char* className);
    // The colours the shape draws with under the project's colour scheme.
    COLORREF GetPenColour() const;
    COLORREF GetBrushColour() const;
    // A point moved by the stretch of a frame.
    static void StretchPoint(CPointD& p, const CRectD& frame, const CPointD& anchor, const CSizeD& delta);
};

// Whether the shape is drawn on top of components and connectors; false for none.
bool IsProjectShapeInFront(const CProjectShape* shape);

// Draws the pen and brush of a shape for the duration of a drawing, then puts back what was
// selected before.
class CShapePens {
public:
    // A solid pen of the shape's line width and colour; with a fill colour also a solid brush.
    CShapePens(CMyDC& dc, const CProjectShape& shape, bool withBrush);
    ~CShapePens();
    CShapePens(const CShapePens&) = delete;
    CShapePens& operator=(const CShapePens&) = delete;
    // Replaces the brush by one of the colour (arrow heads).
    void UseBrush(COLORREF colour);

private:
    struct Objects;
    CMyDC& m_DC;
    Objects* m_pObjects;
};
