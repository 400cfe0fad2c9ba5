// The drawing shapes are not built yet. Until they are, the project's tests and benchmarks link
// this definition: the constructor makes a plain shape. When the shape classes exist, this
// stand-in goes.
#include "model/CProjectShape.h"

IMPLEMENT_DYNAMIC(CProjectShape, CProjectDispObj)

CProjectShape::CProjectShape(CProject* project) : CProjectDispObj(project) {}
