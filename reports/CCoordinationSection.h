// The base of every part of a coordination output: schedule pages and report sections.
#pragma once

#include "platform/core/CObject.h"

class CCoordinationSection : public CObject {
    DECLARE_DYNAMIC(CCoordinationSection)

public:
    CCoordinationSection() = default;
    CCoordinationSection(const CCoordinationSection&) = delete;
    CCoordinationSection& operator=(const CCoordinationSection&) = delete;
};
