// The container a wizard builds its result in before the result reaches the schematic: a project
// (a settings copy of the document's project that the build owns, or the document's project
// itself) and the assemblies built in it, one per generated sub-system. While the build lives,
// its project records no undo and does not rebuild its connection network.
#pragma once

#include "model/CMyArray.h"

class CAssembly;
class CObArray;
class CProject;

class CProjectBuild {
public:
    // With scratchCopy, builds into a new settings copy of the project (owned); otherwise into
    // the project itself. Either way the project's undo and network-rebuild suspensions are
    // raised by one.
    CProjectBuild(CProject* project, bool scratchCopy);
    CProjectBuild(const CProjectBuild&) = delete;
    CProjectBuild& operator=(const CProjectBuild&) = delete;
    // Deletes the assemblies; then deletes the scratch copy with whatever it still holds, or
    // lowers the document project's two suspensions again and recalculates it (not forced).
    virtual ~CProjectBuild();

    // The project the wizard builds into.
    virtual CProject* GetProject() { return m_pProject; }
    // At least one assembly holds objects.
    bool HasBuiltObjects() const;
    // Empties both arrays; appends, assembly by assembly, the objects and the physical
    // connections of each assembly that holds objects, each assembly's run ended by a null entry
    // in both; then, from the last assembly to the first, takes those objects out of the
    // project without deleting them. The caller owns them from then on.
    void ExtractObjects(CObArray& objects, CObArray& annotations);

    CProject* m_pProject;                // owned when m_bOwnsProject
    bool m_bOwnsProject;                 // m_pProject is the build's scratch copy
    CMyPtrArray<CAssembly> m_Assemblies; // owned
};
