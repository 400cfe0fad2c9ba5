// A free drawing shape of the schematic (lines, arrows, rectangles, ellipses, polygons, groups):
// it takes part in nothing but drawing. This base carries what every shape has: the layer it is
// drawn in and its line and fill.
//
// The shape classes themselves (their figures, grips, drawing and selection tests) belong to the
// drawing shapes, which derive them from this base.
#pragma once

#include "model/CProjectDispObj.h"
#include "platform/core/Types.h"

class CArchive;
class CProject;
class CQuorvexFile;

class CProjectShape : public CProjectDispObj {
    DECLARE_DYNAMIC(CProjectShape)

public:
    // A new shape of the project with the class defaults; not yet in the project.
    explicit CProjectShape(CProject* project);
    // The insert form: the shape properties from the arguments. The classes derived from this
    // one make their tiny figure at the point; the base has no figure.
    CProjectShape(CProject* project, bool onTop, COLORREF lineColour, double lineWidth, bool filled, COLORREF fillColour,
                  const CPointD& at);
    // The display-object part and the five shape properties.
    CProjectShape(const CProjectShape& other);
    CProjectShape& operator=(const CProjectShape& other);
    ~CProjectShape() override = default;

    using CProjectDispObj::Serialize;
    // The display-object part, then the five shape properties under the shape's own tag.
    // Loading refuses any version but the current one.
    void Serialize(CArchive& ar, CQuorvexFile* file) override;

    // Drawn in the layer above components and connectors.
    virtual bool IsOnTop() const { return m_bOnTop; }

    bool m_bOnTop = true;               // "Display on top of components and connectors"
    COLORREF m_LineColour = 0x000000;   // outline and arrow heads
    double m_LineWidth = 0.01;          // drawing units: outline width
    bool m_bFilled = true;              // closed figures are filled; arrow heads are solid
    COLORREF m_FillColour = 0xC0FFFF;   // fill of closed figures
};
