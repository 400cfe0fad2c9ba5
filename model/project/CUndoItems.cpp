// Undo items and undo levels: the replay of recorded changes through the project's index
// primitives, the ownership of the objects that are out of the project, and the compaction of
// one step.
#include "model/project/CUndoItems.h"

#include "model/CAnnotation.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CControlsViewport.h"
#include "model/CFloorPlanObj.h"
#include "model/CFloorPlanRoom.h"
#include "model/CFloorPlanWall.h"
#include "model/CLinkedFile.h"
#include "model/CPhysicalConnection.h"
#include "model/project/CProject.h"
#include "model/project/CProjectObjectIndex.h"
#include "model/CProjectShape.h"
#include "model/CTransferAir.h"
#include "platform/core/Exceptions.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

IMPLEMENT_DYNAMIC(CUndoItem, CObject)
IMPLEMENT_DYNAMIC(CUndoListItem, CUndoItem)
IMPLEMENT_DYNAMIC(CUndoObjectItem, CUndoItem)
IMPLEMENT_DYNAMIC(CUndoRenumberItem, CUndoObjectItem)
IMPLEMENT_DYNAMIC(CUndoComponentMove, CUndoObjectItem)
IMPLEMENT_DYNAMIC(CUndoAnnotationMove, CUndoObjectItem)
IMPLEMENT_DYNAMIC(CUndoComponentModify, CUndoObjectItem)
IMPLEMENT_DYNAMIC(CUndoConnectorModify, CUndoObjectItem)
IMPLEMENT_DYNAMIC(CUndoFloorPlanObjModify, CUndoObjectItem)
IMPLEMENT_DYNAMIC(CUndoTransferAirModify, CUndoObjectItem)
IMPLEMENT_DYNAMIC(CUndoAnnotationModify, CUndoObjectItem)
IMPLEMENT_DYNAMIC(CUndoPhysicalConnectionModify, CUndoObjectItem)
IMPLEMENT_DYNAMIC(CUndoLinkedDataItem, CUndoListItem)
IMPLEMENT_DYNAMIC(CUndoLinkedDataInsert, CUndoLinkedDataItem)
IMPLEMENT_DYNAMIC(CUndoLinkedDataRemove, CUndoLinkedDataItem)

namespace {

// ---- The project's lists as the items see them

// The lists as they stand now: a replay runs in a list batch, whose arrays may lag behind.
int ListLength(const CProject& project, int list)
{
    return project.GetListLength(list);
}

void InsertIntoList(CProject& project, int list, CObject* obj, int index)
{
    switch (list) {
    case ProjectList::Component:
        project.InsertComponentAt(static_cast<CComponent*>(obj), index);
        break;
    case ProjectList::Connector:
        project.InsertConnectorAt(static_cast<CConnector*>(obj), index);
        break;
    case ProjectList::Annotation:
        project.InsertAnnotationAt(static_cast<CAnnotation*>(obj), index);
        break;
    case ProjectList::PhysicalConnection:
        project.InsertPhysicalConnectionAt(static_cast<CPhysicalConnection*>(obj), index);
        break;
    case ProjectList::TransferAir:
        project.InsertTransferAirAt(static_cast<CTransferAir*>(obj), index);
        break;
    case ProjectList::FloorPlanWall:
        project.InsertFloorPlanWallAt(static_cast<CFloorPlanWall*>(obj), index);
        break;
    case ProjectList::FloorPlanRoom:
        project.InsertFloorPlanRoomAt(static_cast<CFloorPlanRoom*>(obj), index);
        break;
    case ProjectList::FloorPlanObj:
        project.InsertFloorPlanObjAt(static_cast<CFloorPlanObj*>(obj), index);
        break;
    case ProjectList::ProjectShape:
        project.InsertProjectShapeAt(static_cast<CProjectShape*>(obj), index);
        break;
    case ProjectList::ControlsViewport:
        project.InsertControlsViewportAt(static_cast<CControlsViewport*>(obj), index);
        break;
    case ProjectList::LinkedFile:
        project.InsertLinkedFileAt(static_cast<CLinkedFile*>(obj), index);
        break;
    default:
        AfxThrowInvalidArgException();
    }
}

void RemoveFromList(CProject& project, int list, int index)
{
    switch (list) {
    case ProjectList::Component:
        project.RemoveComponentAt(index);
        break;
    case ProjectList::Connector:
        project.RemoveConnectorAt(index);
        break;
    case ProjectList::Annotation:
        project.RemoveAnnotationAt(index);
        break;
    case ProjectList::PhysicalConnection:
        project.RemovePhysicalConnectionAt(index);
        break;
    case ProjectList::TransferAir:
        project.RemoveTransferAirAt(index);
        break;
    case ProjectList::FloorPlanWall:
        project.RemoveFloorPlanWallAt(index);
        break;
    case ProjectList::FloorPlanRoom:
        project.RemoveFloorPlanRoomAt(index);
        break;
    case ProjectList::FloorPlanObj:
        project.RemoveFloorPlanObjAt(index);
        break;
    case ProjectList::ProjectShape:
        project.RemoveProjectShapeAt(index);
        break;
    case ProjectList::ControlsViewport:
        project.RemoveControlsViewportAt(index);
        break;
    case ProjectList::LinkedFile:
        project.RemoveLinkedFileAt(index);
        break;
    default:
        AfxThrowInvalidArgException();
    }
}

// After its data was swapped back: the component is rebuilt from its symbol, its connectors
// follow its ports, its outermost container refits its extent, and the same happens to every
// accessory attached to it (whose symbols and ports depend on their host's).
void RefreshAfterChange(CComponent& component)
{
    component.Invalidate();
    component.RebuildFromMaster(true, true);
    CProject* project = component.m_pProject;
    if (!project)
        return;
    project->RerouteConnectors(&component, false);
    if (CComponent* outermost = project->FindOutermostContainer(&component, false))
        outermost->UpdateExtent();
    CComponentArray accessories;
    project->GetAttachedComponents(accessories, &component);
    for (CComponent* accessory : accessories)
        RefreshAfterChange(*accessory);
}

} // namespace

// ---- CUndoItem

CUndoItem::~CUndoItem() = default;

void CUndoItem::Undo(CProject*) {}

void CUndoItem::Redo(CProject* project)
{
    Undo(project);
}

int CUndoItem::IsSameAs(const CUndoItem*) const
{
    return NotSame;
}

void CUndoItem::Prefetch(const CProject*, bool) const {}

// ---- List items

CUndoListItem::CUndoListItem(int list, CObject* object, int index, bool insert)
    : m_Index(index), m_bOwnsObject(!insert), m_List(list), m_pObject(object), m_bInsert(insert)
{
}

CUndoListItem::~CUndoListItem()
{
    if (m_bOwnsObject)
        delete m_pObject;
}

void CUndoListItem::Undo(CProject* project)
{
    if (m_bInsert)
        TakeOut(project);
    else
        PutBack(project);
}

void CUndoListItem::Redo(CProject* project)
{
    if (m_bInsert)
        PutBack(project);
    else
        TakeOut(project);
}

int CUndoListItem::IsSameAs(const CUndoItem* other) const
{
    if (!other || !other->IsKindOf(RUNTIME_CLASS(CUndoListItem)))
        return NotSame;
    const auto* item = static_cast<const CUndoListItem*>(other);
    if (item->m_pObject == m_pObject && item->m_List == m_List && item->m_bInsert != m_bInsert)
        return Opposite;
    return NotSame;
}

void CUndoListItem::Prefetch(const CProject* project, bool near) const
{
    // The linked-data records are in the linked files, not in a project list.
    if (m_List >= 0)
        project->PrefetchListChange(m_List, m_pObject, m_Index, near, m_bOwnsObject);
}

void CUndoListItem::TakeOut(CProject* project)
{
    int at = m_Index;
    if (at < 0 || at >= ListLength(*project, m_List) || project->GetListedAt(m_List, at) != m_pObject) {
        // The list was changed without an item since: taking whatever stands at the stored
        // position would leave this item owning an object that the list still holds.
        at = project->FindListPosition(m_pObject, m_List);
        if (at < 0)
            return;
        m_Index = at;
    }
    RemoveFromList(*project, m_List, at);
    m_bOwnsObject = true;
}

void CUndoListItem::PutBack(CProject* project)
{
    if (project->FindListPosition(m_pObject, m_List) >= 0) {
        // Listed again by a change that recorded no item: the project holds it.
        m_bOwnsObject = false;
        return;
    }
    const int length = ListLength(*project, m_List);
    const int at = m_Index < 0 ? 0 : (m_Index > length ? length : m_Index);
    InsertIntoList(*project, m_List, m_pObject, at);
    m_bOwnsObject = false;
}

// ---- Linked-data items

namespace {

// The linked file at the position in the project's list; null outside the list.
CLinkedFile* LinkedFileAt(const CProject& project, int fileIndex)
{
    const CMyObArray<CLinkedFile>& files = project.m_LinkedFileArray;
    return fileIndex >= 0 && fileIndex < files.GetSize() ? files.GetAt(fileIndex) : nullptr;
}

int PositionIn(const CMyObArray<CLinkedData>& records, const CLinkedData* record)
{
    return static_cast<int>(records.Find(record));
}

} // namespace

CUndoLinkedDataItem::CUndoLinkedDataItem(CLinkedData* record, int index, int fileIndex, bool insert)
    : CUndoListItem(LinkedDataList, record, index, insert), m_FileIndex(fileIndex)
{
}

CLinkedData* CUndoLinkedDataItem::GetLinkedData() const
{
    return static_cast<CLinkedData*>(GetObject());
}

void CUndoLinkedDataItem::TakeOut(CProject* project)
{
    CLinkedFile* file = LinkedFileAt(*project, m_FileIndex);
    if (!file)
        return;
    const CMyObArray<CLinkedData>& records = file->m_LinkedDataArray;
    int at = m_Index;
    if (at < 0 || at >= records.GetSize() || records.GetAt(at) != GetLinkedData()) {
        // Changed without an item since: the record is taken from where it stands, or left to
        // whoever took it out.
        at = PositionIn(records, GetLinkedData());
        if (at < 0)
            return;
        m_Index = at;
    }
    project->RemoveLinkedDataAt(at, m_FileIndex);
    m_bOwnsObject = true;
}

void CUndoLinkedDataItem::PutBack(CProject* project)
{
    CLinkedFile* file = LinkedFileAt(*project, m_FileIndex);
    if (!file)
        return; // the item keeps the record: no file of the project would delete it
    const CMyObArray<CLinkedData>& records = file->m_LinkedDataArray;
    if (PositionIn(records, GetLinkedData()) >= 0) {
        m_bOwnsObject = false;
        return;
    }
    const int length = static_cast<int>(records.GetSize());
    const int at = m_Index < 0 ? 0 : (m_Index > length ? length : m_Index);
    project->InsertLinkedDataAt(GetLinkedData(), at, m_FileIndex);
    m_bOwnsObject = false;
}

CUndoLinkedDataInsert::CUndoLinkedDataInsert(CLinkedData* record, int index, int fileIndex)
    : CUndoLinkedDataItem(record, index, fileIndex, true)
{
}

CUndoLinkedDataRemove::CUndoLinkedDataRemove(CLinkedData* record, int index, int fileIndex)
    : CUndoLinkedDataItem(record, index, fileIndex, false)
{
}

// ---- Items of one object

int CUndoObjectItem::IsSameAs(const CUndoItem* other) const
{
    // A renumber item's position is valid only for the list as it stood when it was recorded,
    // so a step that moves one object twice needs every move to undo them in turn.
    if (IsKindOf(RUNTIME_CLASS(CUndoRenumberItem)))
        return NotSame;
    if (other && other->IsKindOf(GetRuntimeClass()) && static_cast<const CUndoObjectItem*>(other)->m_pObject == m_pObject)
        return Redundant;
    return NotSame;
}

// ---- Renumber items

CUndoRenumberItem::CUndoRenumberItem(int list, CObject* object, int index)
    : CUndoObjectItem(object), m_List(list), m_Index(index)
{
}

void CUndoRenumberItem::Undo(CProject* project)
{
    const int present = project->FindListPosition(m_pObject, m_List);
    if (present < 0)
        return;
    // The list is one shorter while the object is out of it: a stored position at the old end
    // is its new end.
    const int length = ListLength(*project, m_List) - 1;
    const int at = m_Index < 0 ? 0 : (m_Index > length ? length : m_Index);
    RemoveFromList(*project, m_List, present);
    InsertIntoList(*project, m_List, m_pObject, at);
    m_Index = present;
}

// ---- Move items

CUndoComponentMove::CUndoComponentMove(CComponent* component)
    : CUndoObjectItem(component), m_Point(component->GetPosition())
{
}

CComponent* CUndoComponentMove::GetComponent() const
{
    return static_cast<CComponent*>(m_pObject);
}

void CUndoComponentMove::Undo(CProject* project)
{
    CComponent* component = GetComponent();
    const CPointD present = component->GetPosition();
    component->SetPosition(m_Point);
    project->NoteUndoReplay(component);
    m_Point = present;
}

CUndoAnnotationMove::CUndoAnnotationMove(CAnnotation* annotation)
    : CUndoObjectItem(annotation), m_Point(annotation->m_Offset)
{
}

CAnnotation* CUndoAnnotationMove::GetAnnotation() const
{
    return static_cast<CAnnotation*>(m_pObject);
}

void CUndoAnnotationMove::Undo(CProject* project)
{
    CAnnotation* annotation = GetAnnotation();
    const CPointD present = annotation->m_Offset;
    annotation->Invalidate();
    annotation->m_Offset = m_Point;
    project->NoteUndoReplay(annotation);
    annotation->Invalidate();
    m_Point = present;
}

// ---- Modify items

CUndoComponentModify::CUndoComponentModify(CComponent* component)
    : CUndoObjectItem(component), m_pSaved(component->Clone())
{
}

CUndoComponentModify::~CUndoComponentModify()
{
    delete m_pSaved;
}

CComponent* CUndoComponentModify::GetComponent() const
{
    return static_cast<CComponent*>(m_pObject);
}

void CUndoComponentModify::Undo(CProject* project)
{
    CComponent* component = GetComponent();
    std::unique_ptr<CComponent> present(component->Clone());
    component->Invalidate();
    component->CopyFrom(m_pSaved);
    // The host may have changed: the look-ups that the refresh asks must see it.
    project->NoteUndoReplay(component);
    RefreshAfterChange(*component);
    component->Invalidate();
    delete m_pSaved;
    m_pSaved = present.release();
}

CUndoConnectorModify::CUndoConnectorModify(CConnector* connector)
    : CUndoObjectItem(connector), m_pSaved(connector->Clone())
{
}

CUndoConnectorModify::~CUndoConnectorModify()
{
    delete m_pSaved;
}

CConnector* CUndoConnectorModify::GetConnector() const
{
    return static_cast<CConnector*>(m_pObject);
}

void CUndoConnectorModify::Undo(CProject* project)
{
    Swap(project);
    project->m_RoutesHeldInReplay.erase(GetConnector());
}

void CUndoConnectorModify::Redo(CProject* project)
{
    Swap(project);
    project->m_RoutesHeldInReplay.insert(GetConnector());
}

void CUndoConnectorModify::Swap(CProject* project)
{
    CConnector* connector = GetConnector();
    std::unique_ptr<CConnector> present(connector->Clone());
    connector->Invalidate();
    connector->CopyFrom(m_pSaved);
    project->NoteUndoReplay(connector);
    connector->Invalidate();
    delete m_pSaved;
    m_pSaved = present.release();
}

CUndoTransferAirModify::CUndoTransferAirModify(CTransferAir* transferAir)
    : CUndoObjectItem(transferAir), m_pSaved(new CTransferAir(*transferAir))
{
}

CUndoTransferAirModify::~CUndoTransferAirModify()
{
    delete m_pSaved;
}

CTransferAir* CUndoTransferAirModify::GetTransferAir() const
{
    return static_cast<CTransferAir*>(m_pObject);
}

void CUndoTransferAirModify::Undo(CProject* project)
{
    CTransferAir* transferAir = GetTransferAir();
    auto* present = new CTransferAir(*transferAir);
    transferAir->Invalidate();
    transferAir->CopyFields(*m_pSaved);
    // The record's spaces are relations the project's look-ups keep.
    project->NoteUndoReplay(transferAir);
    transferAir->Invalidate();
    delete m_pSaved;
    m_pSaved = present;
}

CUndoFloorPlanObjModify::CUndoFloorPlanObjModify(CFloorPlanObj* obj) : CUndoObjectItem(obj), m_pSaved(obj->Clone()) {}

CUndoFloorPlanObjModify::~CUndoFloorPlanObjModify()
{
    delete m_pSaved;
}

CFloorPlanObj* CUndoFloorPlanObjModify::GetFloorPlanObj() const
{
    return static_cast<CFloorPlanObj*>(m_pObject);
}

void CUndoFloorPlanObjModify::Undo(CProject* project)
{
    CFloorPlanObj* obj = GetFloorPlanObj();
    std::unique_ptr<CFloorPlanObj> present(obj->Clone());
    obj->Invalidate();
    obj->CopyFrom(m_pSaved);
    project->NoteUndoReplay(obj);
    obj->Invalidate();
    delete m_pSaved;
    m_pSaved = present.release();
}

CUndoAnnotationModify::CUndoAnnotationModify(CAnnotation* annotation)
    : CUndoObjectItem(annotation), m_pSaved(annotation->Clone())
{
}

CUndoAnnotationModify::~CUndoAnnotationModify()
{
    delete m_pSaved;
}

CAnnotation* CUndoAnnotationModify::GetAnnotation() const
{
    return static_cast<CAnnotation*>(m_pObject);
}

void CUndoAnnotationModify::Undo(CProject* project)
{
    CAnnotation* annotation = GetAnnotation();
    std::unique_ptr<CAnnotation> present(annotation->Clone());
    annotation->Invalidate();
    annotation->Assign(m_pSaved);
    project->NoteUndoReplay(annotation);
    annotation->Invalidate();
    delete m_pSaved;
    m_pSaved = present.release();
}

CUndoPhysicalConnectionModify::CUndoPhysicalConnectionModify(CPhysicalConnection* connection)
    : CUndoObjectItem(connection), m_pSaved(new CPhysicalConnection(*connection))
{
}

CUndoPhysicalConnectionModify::~CUndoPhysicalConnectionModify()
{
    delete m_pSaved;
}

CPhysicalConnection* CUndoPhysicalConnectionModify::GetConnection() const
{
    return static_cast<CPhysicalConnection*>(m_pObject);
}

void CUndoPhysicalConnectionModify::Undo(CProject* project)
{
    CPhysicalConnection* connection = GetConnection();
    auto* present = new CPhysicalConnection(*connection);
    *connection = *m_pSaved;
    project->NoteUndoReplay(connection);
    delete m_pSaved;
    m_pSaved = present;
}

// ---- Undo levels

namespace {

// Raises the project's undo suspension for a replay and lowers it again, also when a replayed
// change throws, so that the project does not stop recording for good.
class UndoSuspension {
public:
    explicit UndoSuspension(CProject* project) : m_pProject(project)
    {
        ++m_pProject->m_UndoSuspend;
        ++m_pProject->m_UndoReplay;
    }
    ~UndoSuspension()
    {
        --m_pProject->m_UndoReplay;
        --m_pProject->m_UndoSuspend;
    }
    UndoSuspension(const UndoSuspension&) = delete;
    UndoSuspension& operator=(const UndoSuspension&) = delete;

private:
    CProject* m_pProject;
};

// Empties the connectors held against refitting when the items of a replay are done, also when
// one of them throws, so that later moves refit every connector again.
class RoutesHeldInReplay {
public:
    explicit RoutesHeldInReplay(CProject& project) : m_Project(project) {}
    ~RoutesHeldInReplay() { m_Project.m_RoutesHeldInReplay.clear(); }
    RoutesHeldInReplay(const RoutesHeldInReplay&) = delete;
    RoutesHeldInReplay& operator=(const RoutesHeldInReplay&) = delete;

private:
    CProject& m_Project;
};

} // namespace

namespace {

// The set bits of a word, counted without a library call: the build targets processors without
// a population-count instruction, and a replay counts once per object. Each byte of the result
// of ByteCounts holds the count of its byte.
constexpr std::uint64_t ByteCounts(std::uint64_t bits)
{
    bits = bits - ((bits >> 1) & 0x5555555555555555u);
    bits = (bits & 0x3333333333333333u) + ((bits >> 2) & 0x3333333333333333u);
    return (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
}

constexpr int CountPlaceBits(std::uint64_t bits)
{
    return static_cast<int>((ByteCounts(bits) * 0x0101010101010101u) >> 56);
}

// The place of the rank-th set bit (from 0) of each byte value, at [byte + 256 * rank].
constexpr auto BitOfRankInByte = [] {
    std::array<std::uint8_t, 256 * 8> places{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        unsigned rank = 0;
        for (unsigned bit = 0; bit < 8; ++bit) {
            if (byte & (1u << bit))
                places[byte + 256 * rank++] = static_cast<std::uint8_t>(bit);
        }
    }
    return places;
}();

// The place of the rank-th set bit (from 0) of bits, which has more than rank set bits. Without
// a branch on the bits: the free places a replay takes lie at random, and a loop over the bytes
// or the bits would be mispredicted at almost every object.
constexpr int BitOfRank(std::uint64_t bits, int rank)
{
    constexpr std::uint64_t Ones = 0x0101010101010101u;
    constexpr std::uint64_t Highs = 0x8080808080808080u;
    // Byte i of the sums: the set bits of bytes 0 .. i.
    const std::uint64_t sums = ByteCounts(bits) * Ones;
    // A high bit in each byte whose sum is at most rank: the bytes wholly before the bit.
    const std::uint64_t before = ((static_cast<std::uint64_t>(rank) * Ones | Highs) - sums) & Highs;
    const int shift = static_cast<int>(((before >> 7) * Ones) >> 56) * 8;
    const int inByte = rank - static_cast<int>(((sums << 8) >> shift) & 0xFFu);
    return shift + BitOfRankInByte[((bits >> shift) & 0xFFu) + 256 * static_cast<unsigned>(inByte)];
}

// Checked while building against the bit-by-bit answer: every byte value in each byte of a word,
// with a set bit below it and one above it (as in a word of free places), at every rank.
constexpr bool BitOfRankMatchesCount()
{
    for (int shift = 0; shift < 64; shift += 8) {
        for (std::uint64_t byte = 0; byte < 256; ++byte) {
            std::uint64_t bits = byte << shift;
            if (shift > 0)
                bits |= std::uint64_t{1} << (shift - 1);
            if (shift < 56)
                bits |= std::uint64_t{1} << 63;
            int rank = 0;
            for (int bit = 0; bit < 64; ++bit) {
                if ((bits >> bit) & 1u) {
                    if (BitOfRank(bits, rank) != bit)
                        return false;
                    ++rank;
                }
            }
        }
    }
    return BitOfRank(~std::uint64_t{0}, 63) == 63 && BitOfRank(std::uint64_t{1} << 63, 0) == 63;
}
static_assert(BitOfRankMatchesCount());

// The places given in ascending order of place. The places are distinct and below span, and the
// replay takes a sizeable share of its list: one pass over the span costs less than sorting.
void OrderByPlace(std::vector<std::pair<int, CObject*>>& places, int span)
{
    std::vector<int> entryAt(static_cast<std::size_t>(span), -1);
    for (std::size_t i = 0; i < places.size(); ++i)
        entryAt[static_cast<std::size_t>(places[i].first)] = static_cast<int>(i);
    std::vector<std::pair<int, CObject*>> ordered;
    ordered.reserve(places.size());
    for (const int entry : entryAt) {
        if (entry >= 0)
            ordered.push_back(places[static_cast<std::size_t>(entry)]);
    }
    places.swap(ordered);
}

// Places 0 .. n-1, free or taken; the k-th free one (from 0) found and taken in time log n. A
// bit per place, and a Fenwick tree over the free counts of the 64-place words, so that a large
// list's places fit in the nearest caches. The tree runs on to twice its top step, its entries
// past the words too large to be passed, so that the descent needs no bounds test.
class FreePlaces {
public:
    explicit FreePlaces(int n)
        : m_Words((static_cast<std::size_t>(n) + 63) / 64, ~std::uint64_t{0}), m_Free(n)
    {
        if (n % 64 != 0)
            m_Words.back() = (std::uint64_t{1} << (n % 64)) - 1;
        const std::size_t count = m_Words.size();
        m_Top = count > 0 ? std::bit_floor(count) : 0;
        m_Tree.assign(std::max<std::size_t>(2 * m_Top, count + 1), 0);
        for (std::size_t i = 1; i <= count; ++i) {
            m_Tree[i] += CountPlaceBits(m_Words[i - 1]);
            const std::size_t parent = i + (i & (~i + 1));
            if (parent <= count)
                m_Tree[parent] += m_Tree[i];
        }
        for (std::size_t i = count + 1; i < m_Tree.size(); ++i)
            m_Tree[i] = std::numeric_limits<int>::max();
    }
    int Free() const { return m_Free; }
    // The caller has checked that k < Free().
    int Take(int k)
    {
        const std::size_t count = m_Words.size();
        std::size_t word = 0;
        int rest = k;
        // The way down depends on random places: chosen by selects, not by branches.
        for (std::size_t step = m_Top; step > 0; step /= 2) {
            const int passed = m_Tree[word + step];
            const bool pass = passed <= rest;
            word = pass ? word + step : word;
            rest = pass ? rest - passed : rest;
        }
        const int bit = BitOfRank(m_Words[word], rest);
        m_Words[word] &= ~(std::uint64_t{1} << bit);
        for (std::size_t i = word + 1; i <= count; i += i & (~i + 1))
            --m_Tree[i];
        --m_Free;
        return static_cast<int>(word * 64) + bit;
    }

private:
    std::vector<std::uint64_t> m_Words;
    std::vector<int> m_Tree;
    std::size_t m_Top = 0;
    int m_Free;
};

// The lists whose removal items a level may replay at once: the drawn lists that wait for the
// end of a batch, whose insert and remove operations do nothing but mark the project changed and
// redraw the object.
bool IsBulkList(int list)
{
    switch (list) {
    case ProjectList::Component:
    case ProjectList::Connector:
    case ProjectList::TransferAir:
    case ProjectList::FloorPlanWall:
    case ProjectList::FloorPlanRoom:
    case ProjectList::FloorPlanObj:
    case ProjectList::Annotation:
    case ProjectList::ProjectShape:
        return true;
    default:
        return false;
    }
}

} // namespace

CUndoLevel::CUndoLevel(CProject* project) : m_pProject(project) {}

bool CUndoLevel::ReplayRemovalsInBulk(bool undo)
{
    const INT_PTR count = m_ItemArray.GetSize();
    if (count < static_cast<INT_PTR>(BulkMinimum))
        return false;
    // The items of each list in recorded order.
    std::vector<CUndoListItem*> items[ProjectList::Count];
    for (INT_PTR i = 0; i < count; ++i) {
        CUndoItem* item = m_ItemArray.GetAt(i);
        if (!item->IsKindOf(RUNTIME_CLASS(CUndoListItem)) || item->IsKindOf(RUNTIME_CLASS(CUndoLinkedDataItem)))
            return false;
        auto* listItem = static_cast<CUndoListItem*>(item);
        // Undo puts back what the items own; redo takes out what the project holds.
        if (listItem->IsInsert() || !IsBulkList(listItem->GetList()) || listItem->OwnsObject() != undo)
            return false;
        items[listItem->GetList()].push_back(listItem);
    }
    bool many = false;
    for (int list = 0; list < ProjectList::Count; ++list) {
        const std::size_t k = items[list].size();
        if (k >= BulkMinimum && k * BulkShare >= static_cast<std::size_t>(m_pProject->GetListLength(list)))
            many = true;
    }
    if (!many)
        return false;

    for (int list = 0; list < ProjectList::Count; ++list) {
        const std::vector<CUndoListItem*>& ofList = items[list];
        if (ofList.empty())
            continue;
        const int k = static_cast<int>(ofList.size());
        const int length = m_pProject->GetListLength(list);
        bool done = false;
        if (static_cast<std::size_t>(k) >= BulkMinimum &&
            static_cast<std::size_t>(k) * BulkShare >= static_cast<std::size_t>(length)) {
            std::vector<std::pair<int, CObject*>> places;
            places.reserve(ofList.size());
            if (undo) {
                // Item by item, the last removal goes back first, each at its position (the
                // list's end when the list is shorter then), and the first goes back last: its
                // position is its place in the result. Taken from the first removal on, each
                // position counts the places that the removals before it have not taken.
                FreePlaces free(length + k);
                for (int j = 0; j < k; ++j) {
                    const int room = length + k - 1 - j; // the list's length when it went back
                    const int at = std::clamp(ofList[static_cast<std::size_t>(j)]->GetIndex(), 0, room);
                    places.emplace_back(free.Take(at), ofList[static_cast<std::size_t>(j)]->GetObject());
                }
                OrderByPlace(places, length + k);
                done = m_pProject->InsertDrawnAll(list, places);
            } else {
                // Each removal, in order, takes the object at its position among those still
                // listed.
                FreePlaces free(length);
                bool valid = true;
                for (int j = 0; j < k && valid; ++j) {
                    const int at = ofList[static_cast<std::size_t>(j)]->GetIndex();
                    valid = at >= 0 && at < free.Free();
                    if (valid)
                        places.emplace_back(free.Take(at), ofList[static_cast<std::size_t>(j)]->GetObject());
                }
                if (valid) {
                    OrderByPlace(places, length);
                    done = m_pProject->RemoveDrawnAll(list, places);
                }
            }
        }
        if (done) {
            for (CUndoListItem* item : ofList)
                item->SetOwnsObject(!undo);
            continue;
        }
        // The list's items one by one, in the order of the replay.
        if (undo) {
            for (auto it = ofList.rbegin(); it != ofList.rend(); ++it)
                (*it)->Undo(m_pProject);
        } else {
            for (CUndoListItem* item : ofList)
                item->Redo(m_pProject);
        }
    }
    return true;
}

CUndoLevel::~CUndoLevel()
{
    DeleteAllItems();
}

void CUndoLevel::DeleteAllItems()
{
    for (INT_PTR i = 0; i < m_ItemArray.GetSize(); ++i)
        delete m_ItemArray.GetAt(i);
    m_ItemArray.RemoveAll();
    m_Keys.clear();
    m_Others.clear();
    m_bCompact = true;
}

bool CUndoLevel::IsRedundant(const CUndoItem* item) const
{
    for (const CUndoItem* other : m_Others) {
        if (other->IsSameAs(item) == CUndoItem::Redundant)
            return true;
    }
    if (!item->IsKindOf(RUNTIME_CLASS(CUndoObjectItem)) || item->IsKindOf(RUNTIME_CLASS(CUndoRenumberItem)))
        return false;
    // An earlier item of the same object answers Redundant when item is of its class: its class
    // is item's or one of item's bases.
    const CObject* obj = static_cast<const CUndoObjectItem*>(item)->GetObject();
    for (const CRuntimeClass* cls = item->GetRuntimeClass(); cls && cls->IsDerivedFrom(RUNTIME_CLASS(CUndoObjectItem));
         cls = cls->m_pBaseClass) {
        if (m_Keys.count({cls, obj}))
            return true;
    }
    return false;
}

void CUndoLevel::Register(CUndoItem* item)
{
    if (item->IsKindOf(RUNTIME_CLASS(CUndoObjectItem)))
        m_Keys.insert({item->GetRuntimeClass(), static_cast<const CUndoObjectItem*>(item)->GetObject()});
    else if (!item->IsKindOf(RUNTIME_CLASS(CUndoListItem)))
        m_Others.push_back(item);
}

void CUndoLevel::AddItem(CUndoItem* item, bool compact)
{
    if (!compact) {
        // Appended as it is; the level stays compact unless the item is redundant.
        if (m_bCompact && IsRedundant(item))
            m_bCompact = false;
        m_ItemArray.Add(item);
        Register(item);
        return;
    }
    if (!m_bCompact) {
        m_ItemArray.Add(item);
        Compact();
        return;
    }
    if (IsRedundant(item)) {
        delete item;
        return;
    }
    m_ItemArray.Add(item);
    Register(item);
}

void CUndoLevel::Compact()
{
    // Each item is checked against every item before it, kept or dropped. A dropped item of one
    // object needs no entry: the item that made it redundant answers for everything it would.
    m_Keys.clear();
    m_Others.clear();
    const INT_PTR count = m_ItemArray.GetSize();
    std::vector<bool> drop(static_cast<std::size_t>(count), false);
    std::unordered_set<const CUndoItem*> droppedOthers;
    bool any = false;
    for (INT_PTR j = 0; j < count; ++j) {
        CUndoItem* item = m_ItemArray.GetAt(j);
        if (IsRedundant(item)) {
            drop[static_cast<std::size_t>(j)] = true;
            any = true;
            if (!item->IsKindOf(RUNTIME_CLASS(CUndoObjectItem)) && !item->IsKindOf(RUNTIME_CLASS(CUndoListItem))) {
                m_Others.push_back(item); // still asked about the items after it
                droppedOthers.insert(item);
            }
        } else {
            Register(item);
        }
    }
    if (any) {
        std::erase_if(m_Others, [&](const CUndoItem* other) { return droppedOthers.count(other) != 0; });
        INT_PTR kept = 0;
        for (INT_PTR j = 0; j < count; ++j) {
            CUndoItem* item = m_ItemArray.GetAt(j);
            if (drop[static_cast<std::size_t>(j)])
                delete item;
            else
                m_ItemArray.SetAt(kept++, item);
        }
        m_ItemArray.SetSize(kept);
    }
    m_bCompact = true;
}

void CUndoLevel::Undo()
{
    UndoSuspension suspension(m_pProject);
    {
        RoutesHeldInReplay held(*m_pProject);
        // The class's own run-time information: a level can hold a hundred thousand items, and the
        // language's cast compares class names.
        for (INT_PTR i = 0; i < m_ItemArray.GetSize(); ++i) {
            CUndoItem* item = m_ItemArray.GetAt(i);
            if (item->IsKindOf(RUNTIME_CLASS(CUndoConnectorModify)))
                m_pProject->m_RoutesHeldInReplay.insert(static_cast<CUndoConnectorModify*>(item)->GetConnector());
        }
        // The items put objects back and take them out in one list batch: each list's array is
        // written once, with every object at the position its item recorded.
        CProject::CListBatch batch(*m_pProject);
        const INT_PTR count = ReplayRemovalsInBulk(true) ? 0 : m_ItemArray.GetSize();
        for (INT_PTR i = count - 1; i >= 0; --i) {
            if (i >= PrefetchFar)
                m_ItemArray.GetAt(i - PrefetchFar)->Prefetch(m_pProject, false);
            if (i >= PrefetchNear)
                m_ItemArray.GetAt(i - PrefetchNear)->Prefetch(m_pProject, true);
            m_ItemArray.GetAt(i)->Undo(m_pProject);
        }
    }
    m_pProject->Calculate(false);
}

void CUndoLevel::Redo()
{
    UndoSuspension suspension(m_pProject);
    {
        RoutesHeldInReplay held(*m_pProject);
        CProject::CListBatch batch(*m_pProject);
        const INT_PTR count = ReplayRemovalsInBulk(false) ? 0 : m_ItemArray.GetSize();
        for (INT_PTR i = 0; i < count; ++i) {
            if (i + PrefetchFar < count)
                m_ItemArray.GetAt(i + PrefetchFar)->Prefetch(m_pProject, false);
            if (i + PrefetchNear < count)
                m_ItemArray.GetAt(i + PrefetchNear)->Prefetch(m_pProject, true);
            m_ItemArray.GetAt(i)->Redo(m_pProject);
        }
    }
    m_pProject->Calculate(false);
}
