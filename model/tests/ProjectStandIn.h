// The project model is not built yet. Until it is, the model tests link these definitions of
// the few CProject operations that display objects call, answering from per-project scripts.
// When the project model defines them, this stand-in goes.
#pragma once

#include "common/CQuorvexFile.h"
#include "model/CConnectInfo.h"
#include "model/CConnectorCrossingIndex.h"
#include "model/CProject.h"

#include <functional>
#include <map>
#include <set>
#include <vector>

class CAnnotation;
class CConnector;

namespace ProjectStandIn {

// One ExtendPath call: its arguments, and the node it extended from (-1 for a position outside
// the path).
struct PathStep {
    int season;
    int position;
    int node;
    bool startMode;
    int options;
    int teeMode;
};

// An undo item recorded for a component.
struct ComponentUndo {
    enum Kind { Modify, Move } kind;
    CComponent* component;
};

struct Answers {
    std::map<const CProjectDispObj*, CProjectDispObj*> outermostContainer; // absent: not contained
    std::map<const CProjectDispObj*, int> kindTotal;                        // absent: 1
    std::map<const CProjectDispObj*, int> autoNumber;                       // absent: 1
    std::map<const CProjectDispObj*, CString> roomTags;                     // absent: ""
    std::vector<CProjectDispObj*> objects; // the global object index: position in this list

    // For the component base.
    std::set<const CProjectDispObj*> components; // the component list
    double schematicScale = 1.0;                 // ratio
    double floorPlanScale = 1.0;                 // ratio

    // For the component drawing.
    bool greyScheme = false;                                 // MapColor answers the colour's grey (r+g+b)/3
    std::set<std::pair<const CComponent*, int>> connectedPorts; // ports with at least one connector
    std::map<std::pair<const CComponent*, int>, COLORREF> singleConnectorColour; // ports with exactly one
    std::vector<std::pair<COLORREF, int>> mapColorCalls;     // colour and flags asked for

    // For the connectors.
    std::map<const CProjectDispObj*, std::vector<CAnnotation*>> attachedAnnotations; // absent: none
    const CProjectDispObj* connectingInActiveView = nullptr; // the connector the active view is drawing
    std::vector<CConnector*> connectorUndos;              // connectors whose state was recorded, in order
    std::function<void(CConnector*)> onConnectorUndo;     // called as each is recorded (optional)

    // For the component placement.
    std::map<const CProjectDispObj*, std::vector<CProjectDispObj*>> containedObjects; // absent: none
    std::vector<std::pair<const CComponent*, bool>> reroutes; // component and tidy flag, in order
    std::vector<ComponentUndo> componentUndos;                // in order
    std::function<void(const ComponentUndo&)> onComponentUndo; // called as each is recorded (optional)

    // For the attached accessories. FindAccessoryComponent and GetAttachedComponents search
    // `components` by host and configuration; GetContainedComponents answers the components
    // among `containedObjects`.
    std::map<std::pair<const CComponent*, int>, std::vector<CProjectDispObj*>> connectorsAtPort; // absent: none
    std::vector<CProjectDispObj*> removedObjects; // in order; each leaves `components` and every port
    int reconnectAllCalls = 0;

    // For the component tags. FindOutermostContainer answers `outermostContainer` when that is a
    // component; GetComponentTypeId answers the class tag; GetContainedComponentsSorted takes the
    // components of `containedObjects` (one level deeper when asked) ordered by the left of their
    // bounds.
    std::map<const CProjectDispObj*, CComponent*> containerComponent; // direct container; absent: none
    std::set<std::pair<int, WORD>> hiddenForType;                      // (type id, item) hidden
    std::vector<std::pair<const CComponent*, bool>> sortedContentQueries; // container and deeper asked

    // For the connector drawing. FindCrossings answers through `crossingIndex`, which it builds
    // from `connectors` whenever the index is not valid: a test that changes a route after a
    // drawing invalidates it. FindComponentsThrough answers `networkReach` of the port.
    std::vector<CConnector*> connectors; // the project's connectors, in list order
    CConnectorCrossingIndex crossingIndex;
    int crossingIndexBuilds = 0;
    std::map<std::pair<const CComponent*, int>, std::vector<std::pair<CComponent*, int>>> networkReach; // absent: none
    std::vector<std::pair<const CComponent*, int>> networkQueries; // component and port asked, in order

    // For the port queries and network walks. The connection table is the test's: FindConnectInfo,
    // FindConnectInfos and the GetConnectInfo questions answer from it, and ExtendPath walks it
    // by the project's rules (without AppendPathNode's exceptions for manifolds and floor-plan
    // details). FindConnectorAtPort answers the one connector of `connectorsAtPort`.
    // InsertComponent adds to `components` too.
    std::vector<CConnectInfo> connectInfos; // by record index
    std::set<const CComponent*> flowTees;   // hydronic and domestic tees: in tee mode only ports with a code pass
    std::vector<PathStep> pathSteps;        // in order
    std::vector<std::pair<CComponent*, CComponent*>> insertedComponents; // with the successor; the test deletes them
    std::vector<CConnector*> insertedConnectors;                         // in order; the test deletes them

    // For the connector routes. GetFloorIndex and the floor bands follow the project's rules
    // from these and the project's m_FloorSpacing; GetFloorPlanDetailHost answers the map.
    // GetConnectorsAtPort notes every port asked about.
    double floorOrigin = 0.0; // drawing units: the y where the highest floor's band begins
    int highestFloor = 0;     // index of the highest floor
    int floorsBelow = 0;      // number of floors below floor 0
    std::map<const CComponent*, CFloorPlanDetail*> floorPlanDetailHost; // absent: none
    std::vector<std::pair<const CComponent*, int>> connectorsAtPortQueries; // in order

    // What the objects asked for.
    int modifiedCalls = 0;
    std::vector<CProjectDispObj*> viewportInvalidations;
    std::vector<const CProjectDispObj*> roomQueries;
};

// The script of a project; created empty on first use and kept until Forget.
Answers& For(const CProject& project);
void Forget(const CProject& project);

// A file being read or written for the project, as the project file is.
class CProjectFile : public CQuorvexFile {
public:
    explicit CProjectFile(CProject* project) : m_pProject(project) {}
    CProject* GetProject() const override { return m_pProject; }
    CProject* m_pProject;
};

} // namespace ProjectStandIn
