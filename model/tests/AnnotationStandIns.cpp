#include "model/tests/AnnotationStandIns.h"

#include "model/CAnnotation.h"

namespace AnnotationStandIn {

std::vector<Call>& Calls()
{
    static std::vector<Call> calls;
    return calls;
}

} // namespace AnnotationStandIn

using AnnotationStandIn::Call;

void CAnnotation::ReanchorOnOwner()
{
    AnnotationStandIn::Calls().push_back({Call::Reanchor, this, 0.0, 0.0, 0});
}

void CAnnotation::Rescale(double sx, double sy)
{
    AnnotationStandIn::Calls().push_back({Call::Rescale, this, sx, sy, 0});
}

void CAnnotation::RecalcTextExtent()
{
    AnnotationStandIn::Calls().push_back({Call::RecalcTextExtent, this, 0.0, 0.0, 0});
}

void CAnnotation::ApplyOrientation(BYTE operation)
{
    AnnotationStandIn::Calls().push_back({Call::Orientation, this, 0.0, 0.0, operation});
}
