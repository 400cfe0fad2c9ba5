// The project's index of its lists: where each listed object stands in its list, and which
// listed objects refer to which (connector ends and links, hosts of accessories, both objects
// of a physical connection, the object of an annotation, the spaces of a transfer-air record, the
// source of a controls-viewport destination). With it the project answers its
// look-ups and runs the remove cascade in time that grows with what they find, not with the size
// of the project, while giving exactly the answers of plain scans of the lists.
//
// Places are kept by one order-statistic tree per list (a treap by position), changed by the
// project's index primitives together with the list. Relations are registered from what each
// object referred to when it was last looked at (its snapshot). Every operation of the object
// model that changes such a field tells the project right after (CProject::NoteRelationsChanged),
// which registers the object anew (Changed), so the snapshots are always current. A bulk change
// that cannot name its objects marks every snapshot out of date (MarkStale). A list whose length
// no longer matches its tree was changed around the primitives and is indexed again from the
// list.
//
// Owned by one project; user-interface thread only.
#pragma once

#include "platform/core/Types.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class CObArray;
class CObject;

// The lists of a project that the index follows, in the order of the global object index; the
// physical connections and linked files follow the nine display lists.
namespace ProjectList {
enum : int {
    Component,
    Connector,
    TransferAir,
    FloorPlanWall,
    FloorPlanRoom,
    FloorPlanObj,
    Annotation,
    ProjectShape,
    ControlsViewport,
    PhysicalConnection,
    LinkedFile,
    Count,
    DisplayCount = PhysicalConnection, // the lists numbered by the global object index
};
} // namespace ProjectList

// Who refers to an object, by the field that refers to it.
namespace ProjectRelation {
enum : int {
    ConnectorEnd,   // connectors whose start or finish component is the object
    LinkedCopy,     // connectors whose linked connector is the object
    Accessory,      // components whose host is the object
    Annotated,      // annotations (component, connector, floor-plan object) of the object
    Container,      // physical connections whose container is the object
    Contained,      // physical connections whose contained object is the object
    TransferAirEnd, // transfer-air records whose from or to space is the object
    ViewportSource, // controls-viewport destinations whose source is the object
    Count,
};
} // namespace ProjectRelation

class CProjectObjectIndex {
public:
    // Indexes the project's lists; arrays[list] is the array of each ProjectList code.
    explicit CProjectObjectIndex(CObArray* const (&arrays)[ProjectList::Count]);
    ~CProjectObjectIndex();
    CProjectObjectIndex(const CProjectObjectIndex&) = delete;
    CProjectObjectIndex& operator=(const CProjectObjectIndex&) = delete;

    // The object has entered its list's array at the position / is leaving it. Every other
    // position of the list moves with it.
    void Inserted(int list, CObject* obj, int position);
    void Removed(int list, int position);

    // The list that holds obj and its position there; -1 (and the list untouched) when obj is in
    // none of the lists.
    int Find(const CObject* obj, int* list = nullptr);
    // The objects that refer to target through the relation, in list order (an object that
    // refers to it through both of its ends once). Empty for null: callers that must know who
    // refers to nothing scan the list.
    std::vector<CObject*> Referrers(int relation, const CObject* target);
    // The same with each one's position, lowest first.
    std::vector<std::pair<CObject*, int>> ReferrersWithPositions(int relation, const CObject* target);
    // Whether any object refers to target through the relation.
    bool HasReferrer(int relation, const CObject* target);
    // The listed annotations of exactly the project-annotation class, in list order.
    std::vector<CObject*> ProjectAnnotations();

    // obj has changed what it refers to: its relations are registered anew now.
    void Changed(const CObject* obj);
    // Anything may have changed: every snapshot is looked at again before the next answer.
    void MarkStale() { m_bStale = true; }
    // Every list is indexed again from its array.
    void RebuildAll();

private:
    struct Node;

    // Brings the index up to date with the arrays and the objects' fields.
    void Refresh();
    void RebuildList(int list);
    // Compares the node's snapshot with the object and moves its registrations when they differ.
    void Resync(Node* node);
    void Register(Node* node);
    void Unregister(Node* node);
    static void ReadRelations(const Node* node, const CObject* out[3]);
    std::vector<Node*>& Bucket(int relation, const CObject* target);
    void AddToBucket(int relation, const CObject* target, Node* node);
    void RemoveFromBucket(int relation, const CObject* target, Node* node);
    void Forget(Node* node);
    void ClearList(int list);

    // The treap of one list, ordered by position.
    static int Size(const Node* node);
    static void Update(Node* node);
    static void Split(Node* tree, int count, Node*& left, Node*& right);
    static Node* Merge(Node* left, Node* right);
    static int PositionOf(const Node* node);
    std::uint32_t NextPriority();

    CObArray* m_Arrays[ProjectList::Count];
    Node* m_Roots[ProjectList::Count] = {};
    std::unordered_map<const CObject*, Node*> m_Nodes;
    std::unordered_map<const CObject*, std::vector<Node*>> m_Buckets[ProjectRelation::Count];
    std::vector<Node*> m_ProjectAnnotations; // unordered
    bool m_bStale = false;
    std::uint32_t m_Seed = 0x9E3779B9u;
};
