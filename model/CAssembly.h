// A generated sub-system: the components, connectors and further members (tees and the like)
// that a wizard or a package builder made in a project, with the physical connections that place
// one part inside another. The objects belong to the project; the assembly only lists them, so
// that the whole sub-system can be handed over to the view and taken out of the project as one.
// The generators derive their assemblies from this record.
#pragma once

#include "model/CPhysicalConnection.h"
#include "model/ObjectArrays.h"
#include "platform/core/CObject.h"

class CProject;

class CAssembly : public CObject {
    DECLARE_DYNAMIC(CAssembly)

public:
    explicit CAssembly(CProject* project);
    CAssembly(const CAssembly&) = delete;
    CAssembly& operator=(const CAssembly&) = delete;
    // Owns nothing of the project.
    ~CAssembly() override;

    // The component list is not empty.
    bool HasObjects() const { return m_ComponentArray.GetSize() > 0; }
    // When the assembly holds objects: appends its components, connectors and further members
    // to objects and its physical connections to annotations, each run followed by one null
    // entry. Nothing otherwise.
    void CollectObjects(CObArray& objects, CObArray& annotations) const;
    // Takes every listed object out of the project, last first (further members, connectors,
    // components), then the physical connections still listed, never deleting any (undo
    // recording is held off meanwhile, so that no undo item comes to own one), and empties the
    // assembly's lists. The objects then belong to whoever collected them.
    void RemoveObjectsFromProject();

    CProject* m_pProject;                               // not owned
    CComponentArray m_ComponentArray;                   // not owned
    CConnectorArray m_ConnectorArray;                   // not owned
    CProjectDispObjArray m_MemberArray;                 // further members (tees and the like); not owned
    CPhysicalConnectionArray m_PhysicalConnectionArray; // not owned: the project lists them
};
