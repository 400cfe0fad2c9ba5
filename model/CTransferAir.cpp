#include "model/CTransferAir.h"

IMPLEMENT_DYNAMIC(CTransferAir, CProjectDispObj)

CTransferAir::CTransferAir(CProject* project) : CProjectDispObj(project) {}
