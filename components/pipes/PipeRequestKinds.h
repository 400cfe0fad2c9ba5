// The value-request kinds the pipe family's classes send and answer are the named kinds of
// model/project/RequestNames.h; the family adds the tolerance within which their answers count
// as unchanged.
#pragma once

#include "model/project/RequestNames.h"

namespace PipeRequest {
using namespace Request;

// Values that differ by less than this count as equal.
constexpr double Tolerance = 0.001;
} // namespace PipeRequest
