// The base of every coordination output (schedules and reports): it knows the project it is
// built from. Outputs live only while they are built and written.
#pragma once

#include "platform/core/CObject.h"

class CProject;

class CCoordinationType : public CObject {
    DECLARE_DYNAMIC(CCoordinationType)

public:
    explicit CCoordinationType(CProject* project) : m_pProject(project) {}
    CCoordinationType(const CCoordinationType&) = delete;
    CCoordinationType& operator=(const CCoordinationType&) = delete;

    CProject* GetProject() const { return m_pProject; }

protected:
    CProject* m_pProject; // not owned
};
