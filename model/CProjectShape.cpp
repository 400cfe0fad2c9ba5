#include "model/CProjectShape.h"

IMPLEMENT_DYNAMIC(CProjectShape, CProjectDispObj)

CProjectShape::CProjectShape(CProject* project) : CProjectDispObj(project) {}

bool IsProjectShapeInFront(const CProjectShape* shape)
{
    return shape && shape->m_bOnTop;
}
