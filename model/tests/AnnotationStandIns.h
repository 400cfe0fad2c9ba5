// The view's operations on annotations are not built yet. Until they are, the model tests link
// these definitions of what the annotation base declares for the connector routes: each records
// what it was asked, in order, and changes nothing. When the view defines them, this stand-in
// goes.
#pragma once

#include "platform/core/Types.h"

#include <vector>

class CAnnotation;

namespace AnnotationStandIn {

struct Call {
    enum Kind { Reanchor, Rescale, RecalcTextExtent, Orientation } kind;
    const CAnnotation* annotation;
    double sx;      // Rescale
    double sy;      // Rescale
    BYTE operation; // Orientation
};
// Every call so far, in order; tests clear it.
std::vector<Call>& Calls();

} // namespace AnnotationStandIn
