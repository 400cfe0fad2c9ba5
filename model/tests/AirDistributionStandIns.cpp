// Spaces, plenums and transfer-air records belong to the air distribution components, which are
// not built yet. Until they are, the project's tests and benchmarks link these definitions: the
// constructors make plain objects of the classes. When the classes exist, this stand-in goes.
#include "model/CPlenum.h"
#include "model/CSpace.h"
#include "model/CTransferAir.h"

IMPLEMENT_DYNAMIC(CSpace, CComponent)
IMPLEMENT_DYNAMIC(CPlenum, CComponent)
IMPLEMENT_DYNAMIC(CTransferAir, CProjectDispObj)

CSpace::CSpace(CProject* project) : CComponent(project) {}

CPlenum::CPlenum(CProject* project) : CComponent(project) {}

CTransferAir::CTransferAir(CProject* project) : CProjectDispObj(project) {}
