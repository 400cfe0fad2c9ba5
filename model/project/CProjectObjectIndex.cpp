#include "model/project/CProjectObjectIndex.h"

#include "model/CAnnotationOwned.h"
#include "model/CAnnotationProject.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CControlsViewportDestination.h"
#include "model/CControlsViewportSource.h"
#include "model/CPhysicalConnection.h"
#include "model/CSpace.h"
#include "model/CTransferAir.h"
#include "platform/core/CArray.h"

#include <algorithm>


struct CProjectObjectIndex::Node {
    Node* left = nullptr;
    Node* right = nullptr;
    Node* parent = nullptr;
    std::uint32_t priority = 0;
    int size = 1; // nodes in the subtree
    int list = 0;
    CObject* obj = nullptr;
    const CObject* rel[3] = {nullptr, nullptr, nullptr}; // what the object referred to when last looked at
    bool projectAnnotation = false;                      // exactly a CAnnotationProject
};

CProjectObjectIndex::CProjectObjectIndex(CObArray* const (&arrays)[ProjectList::Count])
{
    for (int list = 0; list < ProjectList::Count; ++list)
        m_Arrays[list] = arrays[list];
    RebuildAll();
}

CProjectObjectIndex::~CProjectObjectIndex()
{
    for (int list = 0; list < ProjectList::Count; ++list)
        ClearList(list);
}

// ---- The trees

int CProjectObjectIndex::Size(const Node* node)
{
    return node ? node->size : 0;
}

void CProjectObjectIndex::Update(Node* node)
{
    node->size = 1 + Size(node->left) + Size(node->right);
    if (node->left)
        node->left->parent = node;
    if (node->right)
        node->right->parent = node;
}

// left takes the first count nodes of the tree in order, right the rest. The parent pointers of
// the two roots are set by whoever attaches them.
void CProjectObjectIndex::Split(Node* tree, int count, Node*& left, Node*& right)
{
    if (!tree) {
        left = right = nullptr;
        return;
    }
    if (Size(tree->left) >= count) {
        Split(tree->left, count, left, tree->left);
        Update(tree);
        right = tree;
    } else {
        Split(tree->right, count - Size(tree->left) - 1, tree->right, right);
        Update(tree);
        left = tree;
    }
}

CProjectObjectIndex::Node* CProjectObjectIndex::Merge(Node* left, Node* right)
{
    if (!left)
        return right;
    if (!right)
        return left;
    if (left->priority > right->priority) {
        left->right = Merge(left->right, right);
        Update(left);
        return left;
    }
    right->left = Merge(left, right->left);
    Update(right);
    return right;
}

int CProjectObjectIndex::PositionOf(const Node* node)
{
    int position = Size(node->left);
    for (; node->parent; node = node->parent) {
        if (node == node->parent->right)
            position += Size(node->parent->left) + 1;
    }
    return position;
}

std::uint32_t CProjectObjectIndex::NextPriority()
{
    // xorshift32: the priorities only have to look random to keep the trees shallow.
    m_Seed ^= m_Seed << 13;
    m_Seed ^= m_Seed >> 17;
    m_Seed ^= m_Seed << 5;
    return m_Seed;
}

// ---- Relations

void CProjectObjectIndex::ReadRelations(const Node* node, const CObject* out[3])
{
    out[0] = out[1] = out[2] = nullptr;
    const CObject* obj = node->obj;
    if (!obj)
        return;
    switch (node->list) {
    case ProjectList::Component:
        out[0] = static_cast<const CComponent*>(obj)->m_pHost;
        break;
    case ProjectList::Connector: {
        const auto* connector = static_cast<const CConnector*>(obj);
        out[0] = connector->m_pStartComponent;
        out[1] = connector->m_pEndComponent;
        out[2] = connector->m_pLinkedConnector;
        break;
    }
    case ProjectList::Annotation:
        if (obj->IsKindOf(RUNTIME_CLASS(CAnnotationOwned)))
            out[0] = static_cast<const CAnnotationOwned*>(obj)->m_pOwner;
        break;
    case ProjectList::PhysicalConnection: {
        const auto* connection = static_cast<const CPhysicalConnection*>(obj);
        out[0] = connection->m_pContainer;
        out[1] = connection->m_pContained;
        break;
    }
    case ProjectList::TransferAir: {
        const auto* transferAir = static_cast<const CTransferAir*>(obj);
        out[0] = transferAir->m_pFromSpace;
        out[1] = transferAir->m_pToSpace;
        break;
    }
    case ProjectList::ControlsViewport:
        if (obj->IsKindOf(RUNTIME_CLASS(CControlsViewportDestination)))
            out[0] = static_cast<const CControlsViewportDestination*>(obj)->m_Source;
        break;
    default:
        break;
    }
}

std::vector<CProjectObjectIndex::Node*>& CProjectObjectIndex::Bucket(int relation, const CObject* target)
{
    return m_Buckets[relation][target];
}

void CProjectObjectIndex::AddToBucket(int relation, const CObject* target, Node* node)
{
    if (target)
        Bucket(relation, target).push_back(node);
}

void CProjectObjectIndex::RemoveFromBucket(int relation, const CObject* target, Node* node)
{
    if (!target)
        return;
    auto& buckets = m_Buckets[relation];
    const auto it = buckets.find(target);
    if (it == buckets.end())
        return;
    std::vector<Node*>& nodes = it->second;
    const auto at = std::find(nodes.begin(), nodes.end(), node);
    if (at != nodes.end()) {
        *at = nodes.back();
        nodes.pop_back();
    }
    if (nodes.empty())
        buckets.erase(it);
}

void CProjectObjectIndex::Register(Node* node)
{
    switch (node->list) {
    case ProjectList::Component:
        AddToBucket(ProjectRelation::Accessory, node->rel[0], node);
        break;
    case ProjectList::Connector:
        AddToBucket(ProjectRelation::ConnectorEnd, node->rel[0], node);
        if (node->rel[1] != node->rel[0])
            AddToBucket(ProjectRelation::ConnectorEnd, node->rel[1], node);
        AddToBucket(ProjectRelation::LinkedCopy, node->rel[2], node);
        break;
    case ProjectList::Annotation:
        AddToBucket(ProjectRelation::Annotated, node->rel[0], node);
        break;
    case ProjectList::PhysicalConnection:
        AddToBucket(ProjectRelation::Container, node->rel[0], node);
        AddToBucket(ProjectRelation::Contained, node->rel[1], node);
        break;
    case ProjectList::TransferAir:
        AddToBucket(ProjectRelation::TransferAirEnd, node->rel[0], node);
        if (node->rel[1] != node->rel[0])
            AddToBucket(ProjectRelation::TransferAirEnd, node->rel[1], node);
        break;
    case ProjectList::ControlsViewport:
        AddToBucket(ProjectRelation::ViewportSource, node->rel[0], node);
        break;
    default:
        break;
    }
}

void CProjectObjectIndex::Unregister(Node* node)
{
    switch (node->list) {
    case ProjectList::Component:
        RemoveFromBucket(ProjectRelation::Accessory, node->rel[0], node);
        break;
    case ProjectList::Connector:
        RemoveFromBucket(ProjectRelation::ConnectorEnd, node->rel[0], node);
        if (node->rel[1] != node->rel[0])
            RemoveFromBucket(ProjectRelation::ConnectorEnd, node->rel[1], node);
        RemoveFromBucket(ProjectRelation::LinkedCopy, node->rel[2], node);
        break;
    case ProjectList::Annotation:
        RemoveFromBucket(ProjectRelation::Annotated, node->rel[0], node);
        break;
    case ProjectList::PhysicalConnection:
        RemoveFromBucket(ProjectRelation::Container, node->rel[0], node);
        RemoveFromBucket(ProjectRelation::Contained, node->rel[1], node);
        break;
    case ProjectList::TransferAir:
        RemoveFromBucket(ProjectRelation::TransferAirEnd, node->rel[0], node);
        if (node->rel[1] != node->rel[0])
            RemoveFromBucket(ProjectRelation::TransferAirEnd, node->rel[1], node);
        break;
    case ProjectList::ControlsViewport:
        RemoveFromBucket(ProjectRelation::ViewportSource, node->rel[0], node);
        break;
    default:
        break;
    }
}

void CProjectObjectIndex::Resync(Node* node)
{
    const CObject* now[3];
    ReadRelations(node, now);
    if (now[0] == node->rel[0] && now[1] == node->rel[1] && now[2] == node->rel[2])
        return;
    Unregister(node);
    for (int i = 0; i < 3; ++i)
        node->rel[i] = now[i];
    Register(node);
}

// ---- Lists

void CProjectObjectIndex::Forget(Node* node)
{
    Unregister(node);
    if (node->obj) {
        const auto it = m_Nodes.find(node->obj);
        if (it != m_Nodes.end() && it->second == node)
            m_Nodes.erase(it);
    }
    if (node->projectAnnotation)
        std::erase(m_ProjectAnnotations, node);
    delete node;
}

void CProjectObjectIndex::ClearList(int list)
{
    std::vector<Node*> pending;
    if (m_Roots[list])
        pending.push_back(m_Roots[list]);
    m_Roots[list] = nullptr;
    while (!pending.empty()) {
        Node* node = pending.back();
        pending.pop_back();
        if (node->left)
            pending.push_back(node->left);
        if (node->right)
            pending.push_back(node->right);
        Forget(node);
    }
}

void CProjectObjectIndex::RebuildList(int list)
{
    ClearList(list);
    const CObArray& array = *m_Arrays[list];
    for (INT_PTR i = 0; i < array.GetSize(); ++i) {
        Node* node = new Node;
        node->priority = NextPriority();
        node->list = list;
        node->obj = array.GetAt(i);
        // An object listed twice (which the primitives never allow) is found at its first place.
        if (node->obj && !m_Nodes.emplace(node->obj, node).second)
            node->obj = nullptr;
        if (node->obj) {
            ReadRelations(node, node->rel);
            Register(node);
            node->projectAnnotation = list == ProjectList::Annotation &&
                                      node->obj->GetRuntimeClass() == RUNTIME_CLASS(CAnnotationProject);
            if (node->projectAnnotation)
                m_ProjectAnnotations.push_back(node);
        }
        m_Roots[list] = Merge(m_Roots[list], node);
        m_Roots[list]->parent = nullptr;
    }
}

void CProjectObjectIndex::RebuildAll()
{
    for (int list = 0; list < ProjectList::Count; ++list)
        RebuildList(list);
    m_bStale = false;
}

void CProjectObjectIndex::Inserted(int list, CObject* obj, int position)
{
    const CObArray& array = *m_Arrays[list];
    if (Size(m_Roots[list]) != array.GetSize() - 1 || m_Nodes.count(obj)) {
        RebuildList(list);
        return;
    }
    Node* node = new Node;
    node->priority = NextPriority();
    node->list = list;
    node->obj = obj;
    ReadRelations(node, node->rel);
    Register(node);
    node->projectAnnotation = list == ProjectList::Annotation && obj->GetRuntimeClass() == RUNTIME_CLASS(CAnnotationProject);
    if (node->projectAnnotation)
        m_ProjectAnnotations.push_back(node);
    m_Nodes.emplace(obj, node);
    Node* left = nullptr;
    Node* right = nullptr;
    Split(m_Roots[list], position, left, right);
    m_Roots[list] = Merge(Merge(left, node), right);
    m_Roots[list]->parent = nullptr;
}

void CProjectObjectIndex::Removed(int list, int position)
{
    const CObArray& array = *m_Arrays[list];
    if (Size(m_Roots[list]) != array.GetSize() + 1) {
        RebuildList(list);
        return;
    }
    Node* left = nullptr;
    Node* middle = nullptr;
    Node* right = nullptr;
    Split(m_Roots[list], position, left, right);
    Split(right, 1, middle, right);
    m_Roots[list] = Merge(left, right);
    if (m_Roots[list])
        m_Roots[list]->parent = nullptr;
    if (middle) {
        middle->left = middle->right = middle->parent = nullptr;
        Forget(middle);
    }
}

// ---- Answers

void CProjectObjectIndex::Refresh()
{
    for (int list = 0; list < ProjectList::Count; ++list) {
        if (Size(m_Roots[list]) != m_Arrays[list]->GetSize())
            RebuildList(list);
    }
    if (m_bStale) {
        m_bStale = false;
        for (const auto& [obj, node] : m_Nodes)
            Resync(node);
    }
}

int CProjectObjectIndex::Find(const CObject* obj, int* list)
{
    if (!obj)
        return -1;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto it = m_Nodes.find(obj);
        if (it == m_Nodes.end()) {
            // A list changed around the primitives may hold it: check the lengths once.
            bool rebuilt = false;
            for (int l = 0; l < ProjectList::Count; ++l) {
                if (Size(m_Roots[l]) != m_Arrays[l]->GetSize()) {
                    RebuildList(l);
                    rebuilt = true;
                }
            }
            if (!rebuilt)
                return -1;
            continue;
        }
        const Node* node = it->second;
        const int position = PositionOf(node);
        const CObArray& array = *m_Arrays[node->list];
        if (position < array.GetSize() && array.GetAt(position) == obj) {
            if (list)
                *list = node->list;
            return position;
        }
        RebuildList(node->list);
    }
    return -1;
}

std::vector<std::pair<CObject*, int>> CProjectObjectIndex::ReferrersWithPositions(int relation, const CObject* target)
{
    std::vector<std::pair<CObject*, int>> found;
    if (!target)
        return found;
    Refresh();
    const auto& buckets = m_Buckets[relation];
    const auto it = buckets.find(target);
    if (it == buckets.end())
        return found;
    found.reserve(it->second.size());
    for (const Node* node : it->second)
        found.emplace_back(node->obj, PositionOf(node));
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    return found;
}

std::vector<CObject*> CProjectObjectIndex::Referrers(int relation, const CObject* target)
{
    std::vector<CObject*> objects;
    for (const auto& [obj, position] : ReferrersWithPositions(relation, target))
        objects.push_back(obj);
    return objects;
}

bool CProjectObjectIndex::HasReferrer(int relation, const CObject* target)
{
    if (!target)
        return false;
    Refresh();
    return m_Buckets[relation].count(target) != 0;
}

std::vector<CObject*> CProjectObjectIndex::ProjectAnnotations()
{
    Refresh();
    std::vector<std::pair<int, CObject*>> found;
    for (const Node* node : m_ProjectAnnotations)
        found.emplace_back(PositionOf(node), node->obj);
    std::sort(found.begin(), found.end());
    std::vector<CObject*> objects;
    for (const auto& [position, obj] : found)
        objects.push_back(obj);
    return objects;
}

void CProjectObjectIndex::Changed(const CObject* obj)
{
    const auto it = m_Nodes.find(obj);
    if (it == m_Nodes.end())
        return;
    // Every change of a relation is told after it is made: the object is registered anew at
    // once, so the index never answers from an old snapshot.
    Resync(it->second);
}
