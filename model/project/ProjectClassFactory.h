// The classes a project file may hold in its object lists, by class tag: which tags each list
// accepts, and the function that makes an object of each tag's class for the project.
//
// The lists accept the tags their table gives (ProjectClassFactory.cpp), whether or not the class
// is built; a class can be made only once its family has entered its maker (each family's
// Register function, called by the application at start-up and by each test executable). A tag
// the list does not accept, or one whose class no family has entered, is refused as an
// unsupported object type: never read as another class, never skipped.
//
// The makers are entered at start-up and read-only afterwards; user-interface thread only.
#pragma once

#include "platform/core/Types.h"

class CComponent;
class CObject;
class CProject;
class CQuorvexFile;

namespace ProjectClassFactory {

// The polymorphic object lists of a project, in file order.
enum class List : int {
    Component,
    Connector,
    TransferAir,
    FloorPlanWall,
    FloorPlanRoom,
    FloorPlanObj,
    Annotation,
    ProjectShape,
    ControlsViewport,
    LinkedFile,
    Count,
};

// Makes a new object of the tag's class for the project, with the class's defaults (the form a
// loader fills from the file).
using CreateFunction = CObject* (*)(CProject* project);
// Upgrades a component of an older class right after it has read itself: answers the new object
// that takes its slot (made by the new class's converting constructor from the one read), or
// null when the component stays. The loader deletes the object read once it is replaced; the
// replacing object is not read again. file gives the class versions stored in the file.
using UpgradeFunction = CComponent* (*)(CComponent* read, CQuorvexFile* file);

// The list accepts the tag (its class may not be built yet).
bool Accepts(List list, WORD tag);
// The member's name in the refusal texts ("m_ComponentArray").
const char* GetListName(List list);
// A new object of the tag's class; null when the list does not accept the tag or no maker was
// entered for it.
CObject* Create(List list, WORD tag, CProject* project);
// The upgrade entered for the tag; null when none.
UpgradeFunction GetUpgrade(WORD tag);
// The maker entered for the tag; null when none.
CreateFunction GetMaker(WORD tag);

// Enters (or with null withdraws) the maker / the upgrade of a class tag.
void RegisterClass(WORD tag, CreateFunction create);
void RegisterUpgrade(WORD tag, UpgradeFunction upgrade);

// The classes of the object model and the project themselves: the component base and the
// components built with the project (plenum, space, floor-plan detail, variable speed drive),
// the connector base, transfer air, floor-plan walls, rooms, windows, doors and skylights, the
// five annotations, the two controls viewports and the plain linked file. Idempotent.
void RegisterModel();

} // namespace ProjectClassFactory
