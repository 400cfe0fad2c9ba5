// The destination frame of a controls viewport: it shows a mirror component for each component in
// its source's region and a mirror connector for each connector there. The mirrors are ordinary
// members of the project's lists; removing the destination removes them first.
//
// The class belongs to the controls components, which define it. Only what the project's lists
// ask of it is declared so far. Whoever links a listed destination to another source without
// recording its modify undo item tells the project (CProject::NoteRelationsChanged): the project
// indexes destinations by their sources.
#pragma once

#include "model/CControlsViewport.h"
#include "model/ObjectArrays.h"

class CControlsViewportSource;
class CProject;

class CControlsViewportDestination : public CControlsViewport {
    DECLARE_DYNAMIC(CControlsViewportDestination)

public:
    // A new destination of the project: no source, no mirrors; not yet in the project.
    explicit CControlsViewportDestination(CProject* project);

    CControlsViewportSource* m_Source = nullptr; // the linked source; not owned
    CComponentArray m_MirrorComponents;          // the mirror components it placed; the project owns them
    CConnectorArray m_MirrorConnectors;          // the mirror connectors it placed; the project owns them
};
