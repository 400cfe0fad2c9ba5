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
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>

#include <sys/mman.h>

struct CProjectObjectIndex::Node {
    Block* block = nullptr;     // the block that holds the node
    CObject* element = nullptr; // what the array holds at the node's place
    const CObject* rel[3] = {nullptr, nullptr, nullptr}; // what the object referred to when last looked at
    // The neighbours in the list of the referrers of rel[i] through the relation of slot i.
    Node* next[3] = {nullptr, nullptr, nullptr};
    Node* prev[3] = {nullptr, nullptr, nullptr};
    std::uint32_t place = 0; // the node's chunk and its place there, as the object's ticket names them
    // Where the node stood in its block when last placed or found there: the search for its place
    // starts from it (changes in the block move it by as many places as nodes entered or left
    // before it). At most MaxBlock + 1.
    mutable std::uint8_t offset = 0;
    std::uint8_t list = 0;
    bool indexed = false;           // the element is indexed here (false for a second entry of one object)
    bool projectAnnotation = false; // exactly a CAnnotationProject

    // The object indexed there: the element, or null for a second entry of one object.
    CObject* Obj() const { return indexed ? element : nullptr; }
};

void CProjectObjectIndex::BlockNodes::insert(std::size_t at, Node* node)
{
    std::copy_backward(m_Items + at, m_Items + m_Size, m_Items + m_Size + 1);
    std::copy_backward(m_Elements + at, m_Elements + m_Size, m_Elements + m_Size + 1);
    m_Items[at] = node;
    m_Elements[at] = node->element;
    ++m_Size;
}

namespace {

// Each index names itself in the tickets it writes, so that an object's ticket from another
// project's index is never taken for one of its own.
std::uint32_t NewIndexSerial()
{
    static std::atomic<std::uint32_t> s_LastSerial{0};
    std::uint32_t serial = ++s_LastSerial;
    while (serial == 0)
        serial = ++s_LastSerial;
    return serial;
}

// Whether an object is given twice. Each object marks a bit picked by its address, in a bitmap
// of at least 16 bits per object: only the objects whose bit another one marked too, a small
// share, are sorted and compared.
bool HasObjectTwice(const std::vector<std::pair<int, CObject*>>& placed)
{
    const std::size_t bits = std::bit_ceil(std::max<std::size_t>(64, placed.size() * 16));
    const int shift = 64 - std::countr_zero(bits);
    auto bitOf = [shift](const CObject* obj) {
        return static_cast<std::size_t>((static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(obj)) *
                                         0x9E3779B97F4A7C15u) >>
                                        shift);
    };
    std::vector<std::uint64_t> marked(bits / 64, 0);
    std::vector<std::uint64_t> shared(bits / 64, 0);
    bool anyShared = false;
    for (const auto& entry : placed) {
        const std::size_t bit = bitOf(entry.second);
        const std::uint64_t mask = std::uint64_t{1} << (bit % 64);
        if (marked[bit / 64] & mask) {
            shared[bit / 64] |= mask;
            anyShared = true;
        }
        marked[bit / 64] |= mask;
    }
    if (!anyShared)
        return false;
    std::vector<const CObject*> suspects;
    for (const auto& entry : placed) {
        const std::size_t bit = bitOf(entry.second);
        if (shared[bit / 64] & (std::uint64_t{1} << (bit % 64)))
            suspects.push_back(entry.second);
    }
    std::sort(suspects.begin(), suspects.end());
    return std::adjacent_find(suspects.begin(), suspects.end()) != suspects.end();
}

} // namespace

CProjectObjectIndex::CProjectObjectIndex(CObArray* const (&arrays)[ProjectList::Count]) : m_Serial(NewIndexSerial())
{
    for (int list = 0; list < ProjectList::Count; ++list) {
        m_Arrays[list] = arrays[list];
        m_Changes[list].reserve(ReplayLimit);
    }
    RebuildAll();
}

CProjectObjectIndex::~CProjectObjectIndex()
{
    for (int list = 0; list < ProjectList::Count; ++list)
        ClearList(list);
}

// ---- The map of nodes

std::size_t CProjectObjectIndex::NodeMap::Home(const CObject* key) const
{
    // Fibonacci hashing of the address: the top bits of the product, the only ones that depend on
    // every bit of the address. Bits from the middle of the product ignore the address bits above
    // them, so addresses that differ only there (objects a large power of two apart) would all
    // share one home and one probe run.
    const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
    return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> m_Shift);
}

void CProjectObjectIndex::NodeMap::Prefetch(const CObject* key) const
{
    if (key && m_Count != 0)
        __builtin_prefetch(m_Slots.data() + Home(key));
}

CProjectObjectIndex::Node* CProjectObjectIndex::NodeMap::Find(const CObject* key) const
{
    if (!key || m_Count == 0)
        return nullptr;
    const std::size_t mask = m_Slots.size() - 1;
    for (std::size_t i = Home(key);; i = (i + 1) & mask) {
        const Slot& slot = m_Slots[i];
        if (slot.key == key)
            return slot.node;
        if (!slot.key)
            return nullptr;
    }
}

void CProjectObjectIndex::NodeMap::Grow()
{
    // The new array is filled before it replaces the old one: a failed allocation loses nothing.
    std::vector<Slot, TableAllocator<Slot>> grown(m_Slots.empty() ? 64 : m_Slots.size() * 2);
    std::swap(grown, m_Slots);
    m_Shift = 64 - std::countr_zero(m_Slots.size());
    const std::size_t mask = m_Slots.size() - 1;
    for (const Slot& slot : grown) {
        if (!slot.key)
            continue;
        std::size_t i = Home(slot.key);
        while (m_Slots[i].key)
            i = (i + 1) & mask;
        m_Slots[i] = slot;
    }
}

bool CProjectObjectIndex::NodeMap::Insert(const CObject* key, Node* node)
{
    if (Find(key))
        return false;
    if ((m_Count + 1) * 2 > m_Slots.size())
        Grow();
    const std::size_t mask = m_Slots.size() - 1;
    std::size_t i = Home(key);
    while (m_Slots[i].key)
        i = (i + 1) & mask;
    m_Slots[i] = {key, node};
    ++m_Count;
    return true;
}

void CProjectObjectIndex::NodeMap::Set(const CObject* key, Node* node)
{
    if (!m_Slots.empty()) {
        const std::size_t mask = m_Slots.size() - 1;
        for (std::size_t i = Home(key); m_Slots[i].key; i = (i + 1) & mask) {
            if (m_Slots[i].key == key) {
                m_Slots[i].node = node;
                return;
            }
        }
    }
    Insert(key, node);
}

void CProjectObjectIndex::NodeMap::Erase(const CObject* key, const Node* node)
{
    if (!key || m_Slots.empty())
        return;
    const std::size_t mask = m_Slots.size() - 1;
    std::size_t i = Home(key);
    while (m_Slots[i].key != key) {
        if (!m_Slots[i].key)
            return;
        i = (i + 1) & mask;
    }
    if (m_Slots[i].node != node)
        return;
    // Backward shift: every later entry of the run that may move into the hole does, so that no
    // probe sequence is cut short.
    std::size_t hole = i;
    for (std::size_t j = (hole + 1) & mask; m_Slots[j].key; j = (j + 1) & mask) {
        const std::size_t home = Home(m_Slots[j].key);
        // The entry at j stays when its home lies cyclically in (hole, j].
        const bool stays = hole <= j ? (home > hole && home <= j) : (home > hole || home <= j);
        if (!stays) {
            m_Slots[hole] = m_Slots[j];
            hole = j;
        }
    }
    m_Slots[hole] = Slot();
    --m_Count;
}

// ---- The nodes of objects

CProjectObjectIndex::Node* CProjectObjectIndex::NodeOf(const CObject* obj) const
{
    // The ticket is trusted only when it names a node of this index that indexes the object
    // now: a copy's, one left from an earlier listing or one of another project's index names
    // none.
    const Node* node = NamedNode(obj);
    return node && node->Obj() == obj ? const_cast<Node*>(node) : nullptr;
}

const CProjectObjectIndex::Node* CProjectObjectIndex::NamedNode(const CObject* obj) const
{
    const std::uint64_t ticket = obj ? obj->m_IndexTicket : 0;
    if (static_cast<std::uint32_t>(ticket >> 32) != m_Serial)
        return nullptr;
    const auto place = static_cast<std::uint32_t>(ticket);
    const std::uint32_t chunk = place >> ChunkShift;
    const std::uint32_t offset = place & (ChunkLimit - 1);
    if (chunk >= m_ChunkSizes.size() || offset >= m_ChunkSizes[chunk])
        return nullptr;
    return m_Chunks[chunk].get() + offset;
}

// ---- The chunks of nodes

namespace {
constexpr std::size_t IndexLargePage = std::size_t{2} << 20; // bytes; the large pages of x86-64 and of most Linux systems
}

std::size_t CProjectObjectIndex::LargestChunk()
{
    return std::min<std::size_t>(IndexLargePage / sizeof(Node), ChunkLimit);
}

void* CProjectObjectIndex::AllocateTable(std::size_t bytes)
{
    const bool large = bytes >= IndexLargePage / 2;
    const std::size_t alignment = large ? IndexLargePage : alignof(std::max_align_t);
    const std::size_t size = (std::max<std::size_t>(bytes, 1) + alignment - 1) / alignment * alignment;
    void* memory = std::aligned_alloc(alignment, size);
    if (!memory)
        AfxThrowMemoryException();
#ifdef MADV_HUGEPAGE
    // Only advice: without large pages the table works the same.
    if (large)
        madvise(memory, size, MADV_HUGEPAGE);
#endif
    return memory;
}

void CProjectObjectIndex::FreeTable(void* memory) noexcept
{
    std::free(memory);
}

CProjectObjectIndex::Node* CProjectObjectIndex::NewChunk(std::size_t count)
{
    // A large project's removals read nodes in no order: the fewer lines the nodes take, the
    // more of them the caches hold. The place in the block and the list fit in a byte each.
    static_assert(sizeof(Node) <= 96);
    static_assert(MaxBlock + 1 <= 255 && ProjectList::Count <= 255);
    Node* nodes = static_cast<Node*>(AllocateTable(count * sizeof(Node)));
    std::uninitialized_value_construct_n(nodes, count);
    return nodes;
}

void CProjectObjectIndex::TableFree::operator()(void* memory) const noexcept
{
    // Nodes and blocks hold nothing to destroy.
    static_assert(std::is_trivially_destructible_v<Node> && std::is_trivially_destructible_v<Block>);
    FreeTable(memory);
}

CProjectObjectIndex::Block* CProjectObjectIndex::NewBlock()
{
    if (m_FreeBlocks.empty()) {
        // Doubling: a large project soon has slabs of a large page each.
        const std::size_t count = std::clamp<std::size_t>(m_BlockCount, 8, IndexLargePage / sizeof(Block));
        m_FreeBlocks.reserve(m_BlockCount + count);
        std::unique_ptr<Block, TableFree> slab(static_cast<Block*>(AllocateTable(count * sizeof(Block))));
        m_BlockSlabs.push_back(std::move(slab));
        m_BlockCount += count;
        for (std::size_t i = count; i-- > 0;)
            m_FreeBlocks.push_back(m_BlockSlabs.back().get() + i);
    }
    Block* block = m_FreeBlocks.back();
    m_FreeBlocks.pop_back();
    // Default-initialised: no nodes, and the room for them left as it is.
    return new (block) Block;
}

void CProjectObjectIndex::FreeBlock(Block* block) noexcept
{
    m_FreeBlocks.push_back(block);
}

CProjectObjectIndex::Block* CProjectObjectIndex::InsertNewBlock(std::vector<Block*>& blocks, std::size_t at)
{
    Block* block = NewBlock();
    try {
        blocks.insert(blocks.begin() + static_cast<std::ptrdiff_t>(at), block);
    } catch (...) {
        FreeBlock(block);
        throw;
    }
    return block;
}

// ---- The blocks

int CProjectObjectIndex::BlocksBefore(int list, int index) const
{
    const std::vector<int>& tree = m_Fenwick[list];
    int sum = 0;
    for (int i = index; i > 0; i -= i & -i)
        sum += tree[static_cast<std::size_t>(i)];
    return sum;
}

void CProjectObjectIndex::AddToLength(int list, int index, int delta)
{
    std::vector<int>& tree = m_Fenwick[list];
    const int count = static_cast<int>(tree.size()) - 1;
    for (int i = index + 1; i <= count; i += i & -i)
        tree[static_cast<std::size_t>(i)] += delta;
    m_Lengths[list] += delta;
}

void CProjectObjectIndex::RenumberBlocks(int list)
{
    ForgetPlace();
    std::vector<Block*>& blocks = m_Blocks[list];
    std::vector<int>& tree = m_Fenwick[list];
    tree.assign(blocks.size() + 1, 0);
    int length = 0;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        blocks[i]->index = static_cast<int>(i);
        const int size = static_cast<int>(blocks[i]->nodes.size());
        length += size;
        tree[i + 1] += size;
        const std::size_t parent = (i + 1) + ((i + 1) & (~(i + 1) + 1));
        if (parent < tree.size())
            tree[parent] += tree[i + 1];
    }
    m_Lengths[list] = length;
}

int CProjectObjectIndex::PositionOf(const Node* node) const
{
    const Block* block = node->block;
    const BlockNodes& nodes = block->nodes;
    const int size = static_cast<int>(nodes.size());
    // Looked for outwards from where it was last: a remove cascade or an undo moves the nodes of a
    // block by a few places, and a scan of the whole block would cost the same for every node.
    const int hint = std::min(static_cast<int>(node->offset), size - 1);
    int at = size;
    for (int distance = 0; size > 0 && (hint - distance >= 0 || hint + distance < size); ++distance) {
        const int below = hint - distance;
        const int above = hint + distance;
        if (below >= 0 && nodes[static_cast<std::size_t>(below)] == node) {
            at = below;
            break;
        }
        if (above < size && nodes[static_cast<std::size_t>(above)] == node) {
            at = above;
            break;
        }
    }
    node->offset = static_cast<std::uint8_t>(at);
    return BlocksBefore(node->list, block->index) + at;
}

CProjectObjectIndex::Block* CProjectObjectIndex::Locate(int list, int position, int& offset) const
{
    const std::vector<Block*>& blocks = m_Blocks[list];
    if (blocks.empty()) {
        offset = 0;
        return nullptr;
    }
    if (position >= m_Lengths[list]) {
        offset = static_cast<int>(blocks.back()->nodes.size());
        return blocks.back();
    }
    if (m_LastPlace.list == list && m_LastPlace.position == position) {
        offset = m_LastPlace.offset;
        return m_LastPlace.block;
    }
    // The last block whose blocks before it hold at most position nodes, found down the tree.
    const std::vector<int>& tree = m_Fenwick[list];
    const int count = static_cast<int>(tree.size()) - 1;
    int step = count > 0 ? static_cast<int>(std::bit_floor(static_cast<unsigned>(count))) : 0;
    int index = 0;
    int rest = position;
    for (; step > 0; step /= 2) {
        if (index + step <= count && tree[static_cast<std::size_t>(index + step)] <= rest) {
            index += step;
            rest -= tree[static_cast<std::size_t>(index)];
        }
    }
    offset = rest;
    m_LastPlace = {list, position, blocks[static_cast<std::size_t>(index)], rest};
    return m_LastPlace.block;
}

void CProjectObjectIndex::Link(int list, Node* node, int position)
{
    int offset = 0;
    Block* block = Locate(list, position, offset);
    ForgetPlace();
    if (!block) {
        Block* first = InsertNewBlock(m_Blocks[list], 0);
        first->nodes.push_back(node);
        node->block = first;
        RenumberBlocks(list);
        return;
    }
    // A full block is cut in two once the node is in: the block that takes its second half is
    // made first, so that a failure to make it leaves everything as it was.
    Block* moved = block->nodes.size() >= MaxBlock
                       ? InsertNewBlock(m_Blocks[list], static_cast<std::size_t>(block->index) + 1)
                       : nullptr;
    block->nodes.insert(static_cast<std::size_t>(offset), node);
    node->block = block;
    node->offset = static_cast<std::uint8_t>(offset);
    if (!moved) {
        AddToLength(list, block->index, 1);
        return;
    }
    const std::size_t half = block->nodes.size() / 2;
    moved->nodes.assign(block->nodes, half);
    block->nodes.resize(half);
    for (std::size_t i = 0; i < moved->nodes.size(); ++i) {
        moved->nodes[i]->block = moved;
        moved->nodes[i]->offset = static_cast<std::uint8_t>(i);
    }
    RenumberBlocks(list);
}

CProjectObjectIndex::Node* CProjectObjectIndex::Unlink(int list, int position)
{
    if (position < 0 || position >= m_Lengths[list])
        return nullptr;
    int offset = 0;
    Block* block = Locate(list, position, offset);
    ForgetPlace();
    Node* node = block->nodes[static_cast<std::size_t>(offset)];
    block->nodes.erase(static_cast<std::size_t>(offset));
    node->block = nullptr;
    if (block->nodes.empty()) {
        std::vector<Block*>& blocks = m_Blocks[list];
        blocks.erase(blocks.begin() + block->index);
        FreeBlock(block);
        RenumberBlocks(list);
    } else {
        AddToLength(list, block->index, -1);
    }
    return node;
}

// ---- Relations

void CProjectObjectIndex::ReadRelations(const Node* node, const CObject* out[3])
{
    out[0] = out[1] = out[2] = nullptr;
    const CObject* obj = node->Obj();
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

int CProjectObjectIndex::SlotRelation(const Node* node, int slot)
{
    // The relation through which each of the three fields of a node's object refers, by list.
    static constexpr int None = -1;
    int relation = None;
    switch (node->list) {
    case ProjectList::Component:
        relation = slot == 0 ? ProjectRelation::Accessory : None;
        break;
    case ProjectList::Connector:
        relation = slot == 2 ? ProjectRelation::LinkedCopy : ProjectRelation::ConnectorEnd;
        break;
    case ProjectList::Annotation:
        relation = slot == 0 ? ProjectRelation::Annotated : None;
        break;
    case ProjectList::PhysicalConnection:
        relation = slot == 0 ? ProjectRelation::Container : (slot == 1 ? ProjectRelation::Contained : None);
        break;
    case ProjectList::TransferAir:
        relation = slot < 2 ? ProjectRelation::TransferAirEnd : None;
        break;
    case ProjectList::ControlsViewport:
        relation = slot == 0 ? ProjectRelation::ViewportSource : None;
        break;
    default:
        break;
    }
    // An object whose two ends are the same object refers to it once.
    if (slot == 1 && relation != None && relation == SlotRelationOfFirst(node) && node->rel[1] == node->rel[0])
        return None;
    return relation;
}

int CProjectObjectIndex::SlotRelationOfFirst(const Node* node)
{
    switch (node->list) {
    case ProjectList::Connector:
        return ProjectRelation::ConnectorEnd;
    case ProjectList::TransferAir:
        return ProjectRelation::TransferAirEnd;
    default:
        return -1;
    }
}

int CProjectObjectIndex::SlotOf(const Node* node, int relation, const CObject* target)
{
    for (int slot = 0; slot < 3; ++slot) {
        if (node->rel[slot] == target && SlotRelation(node, slot) == relation)
            return slot;
    }
    return -1;
}

void CProjectObjectIndex::AddToBucket(int relation, int slot, Node* node)
{
    const CObject* target = node->rel[slot];
    if (!target)
        return;
    Node* head = m_Heads[relation].Find(target);
    node->prev[slot] = nullptr;
    node->next[slot] = head;
    if (head)
        head->prev[SlotOf(head, relation, target)] = node;
    m_Heads[relation].Set(target, node);
}

void CProjectObjectIndex::RemoveFromBucket(int relation, int slot, Node* node)
{
    const CObject* target = node->rel[slot];
    if (!target)
        return;
    Node* prev = node->prev[slot];
    Node* next = node->next[slot];
    if (prev)
        prev->next[SlotOf(prev, relation, target)] = next;
    else if (next)
        m_Heads[relation].Set(target, next);
    else
        m_Heads[relation].Erase(target, node);
    if (next)
        next->prev[SlotOf(next, relation, target)] = prev;
    node->prev[slot] = node->next[slot] = nullptr;
}

void CProjectObjectIndex::Register(Node* node)
{
    for (int slot = 0; slot < 3; ++slot) {
        const int relation = SlotRelation(node, slot);
        if (relation >= 0)
            AddToBucket(relation, slot, node);
    }
}

void CProjectObjectIndex::Unregister(Node* node)
{
    for (int slot = 0; slot < 3; ++slot) {
        const int relation = SlotRelation(node, slot);
        if (relation >= 0)
            RemoveFromBucket(relation, slot, node);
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
    // The object is not touched (it may be gone already): its ticket stops naming a node that
    // indexes it, and it is found no more.
    node->indexed = false;
    node->element = nullptr;
    if (node->projectAnnotation)
        std::erase(m_ProjectAnnotations, node);
    // Never allocates: the free list has room for every node of every chunk.
    m_FreeNodes.push_back(node);
}

void CProjectObjectIndex::ForgetLeaving(Node* node, CObject* leaving)
{
    // The object that the caller takes out is alive, and put back later it is looked up first:
    // a ticket that names no node lets that look-up end without reading the node it named.
    if (leaving && node->Obj() == leaving)
        leaving->m_IndexTicket = 0;
    Forget(node);
}

CProjectObjectIndex::Node* CProjectObjectIndex::NewNode(int list, CObject* obj)
{
    if (m_FreeNodes.empty()) {
        // Nodes come in chunks: a large project is indexed without an allocation per object.
        const std::size_t count = std::clamp<std::size_t>(m_NodeCount / 4, 64, LargestChunk());
        if (m_Chunks.size() >= MaxChunks)
            AfxThrowMemoryException();
        const std::uint32_t chunk = static_cast<std::uint32_t>(m_Chunks.size());
        m_FreeNodes.reserve(m_NodeCount + count);
        std::unique_ptr<Node, TableFree> nodes(NewChunk(count));
        m_Chunks.push_back(std::move(nodes));
        m_ChunkSizes.push_back(static_cast<std::uint32_t>(count));
        m_NodeCount += count;
        for (std::size_t i = count; i-- > 0;) {
            Node* fresh = m_Chunks.back().get() + i;
            fresh->place = (chunk << ChunkShift) | static_cast<std::uint32_t>(i);
            m_FreeNodes.push_back(fresh);
        }
    }
    Node* node = m_FreeNodes.back();
    m_FreeNodes.pop_back();
    const std::uint32_t place = node->place;
    *node = Node();
    node->place = place;
    node->list = static_cast<std::uint8_t>(list);
    node->element = obj;
    // An object listed twice (which the primitives never allow) is found at its first place.
    if (obj && !NodeOf(obj)) {
        node->indexed = true;
        obj->m_IndexTicket = (static_cast<std::uint64_t>(m_Serial) << 32) | place;
    }
    if (node->indexed) {
        ReadRelations(node, node->rel);
        Register(node);
        node->projectAnnotation =
            list == ProjectList::Annotation && obj->GetRuntimeClass() == RUNTIME_CLASS(CAnnotationProject);
        if (node->projectAnnotation)
            m_ProjectAnnotations.push_back(node);
    }
    return node;
}

void CProjectObjectIndex::ClearList(int list)
{
    ForgetPlace();
    for (Block* block : m_Blocks[list]) {
        for (Node* node : block->nodes)
            Forget(node);
        FreeBlock(block);
    }
    m_Blocks[list].clear();
    m_Fenwick[list].clear();
    m_Lengths[list] = 0;
}

void CProjectObjectIndex::RebuildList(int list)
{
    ClearList(list);
    const CObArray& array = *m_Arrays[list];
    std::vector<Block*>& blocks = m_Blocks[list];
    // Blocks filled to half their limit leave room to grow on either side.
    for (INT_PTR i = 0; i < array.GetSize(); ++i) {
        if (blocks.empty() || blocks.back()->nodes.size() >= MaxBlock / 2) {
            InsertNewBlock(blocks, blocks.size());
        }
        Node* node = NewNode(list, array.GetAt(i));
        node->block = blocks.back();
        node->offset = static_cast<std::uint8_t>(blocks.back()->nodes.size());
        blocks.back()->nodes.push_back(node);
    }
    RenumberBlocks(list);
}

void CProjectObjectIndex::RebuildAll()
{
    Flush();
    for (int list = 0; list < ProjectList::Count; ++list)
        RebuildList(list);
    m_bStale = false;
}

// ---- Changes of the lists

bool CProjectObjectIndex::Defers(int list) const
{
    // The controls viewports, physical connections and linked files are few, and other code reads
    // their arrays while objects are being taken out: they change at once.
    return m_BatchDepth > 0 && list != ProjectList::ControlsViewport && list != ProjectList::PhysicalConnection &&
           list != ProjectList::LinkedFile;
}

void CProjectObjectIndex::StartDeferring(int list)
{
    if (m_Behind[list])
        return;
    if (Size(list) != m_Arrays[list]->GetSize())
        RebuildList(list);
    m_Behind[list] = true;
    m_BaseLength[list] = m_Arrays[list]->GetSize();
    m_FirstChange[list] = static_cast<int>(m_BaseLength[list]);
    m_Changes[list].clear();
    m_ManyChanges[list] = false;
}

int CProjectObjectIndex::Length(int list) const
{
    return m_Behind[list] ? Size(list) : static_cast<int>(m_Arrays[list]->GetSize());
}

CObject* CProjectObjectIndex::At(int list, int position) const
{
    if (!m_Behind[list])
        return m_Arrays[list]->GetAt(position);
    if (position < 0 || position >= Size(list))
        AfxThrowInvalidArgException();
    int offset = 0;
    const Block* block = Locate(list, position, offset);
    return block->nodes.element(static_cast<std::size_t>(offset));
}

void CProjectObjectIndex::Insert(int list, CObject* obj, int position)
{
    CObArray& array = *m_Arrays[list];
    if (!Defers(list)) {
        array.InsertAt(position, obj);
        // A list changed around the primitives, or an object it holds already, is indexed
        // again from the array.
        if (Size(list) != array.GetSize() - 1 || NodeOf(obj)) {
            RebuildList(list);
            return;
        }
        Link(list, NewNode(list, obj), position);
        return;
    }
    StartDeferring(list);
    if (position < 0 || position > Size(list) || NodeOf(obj))
        AfxThrowInvalidArgException();
    // The array grows now, so that writing it out later never allocates.
    array.Add(obj);
    Link(list, NewNode(list, obj), position);
    m_FirstChange[list] = std::min(m_FirstChange[list], position);
    if (m_Changes[list].size() < ReplayLimit)
        m_Changes[list].push_back({obj, position, true});
    else
        m_ManyChanges[list] = true;
}

CObject* CProjectObjectIndex::Remove(int list, int position)
{
    CObArray& array = *m_Arrays[list];
    if (!Defers(list)) {
        CObject* obj = array.GetAt(position);
        array.RemoveAt(position);
        if (Size(list) != array.GetSize() + 1) {
            RebuildList(list);
            return obj;
        }
        if (Node* node = Unlink(list, position))
            ForgetLeaving(node, obj);
        return obj;
    }
    StartDeferring(list);
    if (position < 0 || position >= Size(list))
        AfxThrowInvalidArgException();
    Node* node = Unlink(list, position);
    CObject* element = node->element;
    ForgetLeaving(node, element);
    m_FirstChange[list] = std::min(m_FirstChange[list], position);
    if (m_Changes[list].size() < ReplayLimit)
        m_Changes[list].push_back({element, position, false});
    else
        m_ManyChanges[list] = true;
    return element;
}

std::vector<CProjectObjectIndex::Node*> CProjectObjectIndex::NodesOf(int list) const
{
    std::vector<Node*> nodes;
    nodes.reserve(static_cast<std::size_t>(Size(list)));
    for (const Block* block : m_Blocks[list])
        nodes.insert(nodes.end(), block->nodes.begin(), block->nodes.end());
    return nodes;
}

void CProjectObjectIndex::Reblock(int list, const std::vector<Node*>& nodes, int first)
{
    std::vector<Block*>& blocks = m_Blocks[list];
    for (Block* block : blocks)
        FreeBlock(block);
    blocks.clear();
    // Filled to half their limit, as when the list is indexed from its array.
    for (Node* node : nodes) {
        if (blocks.empty() || blocks.back()->nodes.size() >= MaxBlock / 2) {
            InsertNewBlock(blocks, blocks.size());
        }
        node->block = blocks.back();
        node->offset = static_cast<std::uint8_t>(blocks.back()->nodes.size());
        blocks.back()->nodes.push_back(node);
    }
    RenumberBlocks(list);
    m_FirstChange[list] = std::min(m_FirstChange[list], first);
    m_ManyChanges[list] = true;
}

bool CProjectObjectIndex::InsertAll(int list, const std::vector<std::pair<int, CObject*>>& placed)
{
    if (list < 0 || list >= ProjectList::Count || !Defers(list))
        return false;
    StartDeferring(list);
    const int length = Size(list);
    const int total = length + static_cast<int>(placed.size());
    // The map slots are read in the order of the places, which is no order in memory: each is
    // loaded a few objects ahead.
    constexpr std::size_t Ahead = 8;
    int previous = -1;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (i + Ahead < placed.size())
            __builtin_prefetch(placed[i + Ahead].second);
        const auto& [position, obj] = placed[i];
        if (!obj || position <= previous || position >= total || NodeOf(obj))
            return false;
        previous = position;
    }
    if (placed.empty())
        return true;
    // Two entries of one object would index it twice.
    if (HasObjectTwice(placed))
        return false;

    CObArray& array = *m_Arrays[list];
    const std::vector<Node*> old = NodesOf(list);
    std::vector<Node*> nodes;
    nodes.reserve(static_cast<std::size_t>(total));
    auto next = placed.begin();
    auto kept = old.begin();
    for (int position = 0; position < total; ++position) {
        if (next != placed.end() && next->first == position) {
            if (placed.end() - next > static_cast<std::ptrdiff_t>(Ahead))
                Prefetch(list, next[Ahead].second, -1, false, true);
            if (placed.end() - next > static_cast<std::ptrdiff_t>(Ahead / 2))
                Prefetch(list, next[Ahead / 2].second, -1, true, true);
            // The free node that the object Ahead places on will take (the free nodes are
            // taken from the back): nodes freed in the order of a random removal lie anywhere.
            if (m_FreeNodes.size() > Ahead) {
                const Node* spare = m_FreeNodes[m_FreeNodes.size() - 1 - Ahead];
                __builtin_prefetch(spare, 1);
                __builtin_prefetch(reinterpret_cast<const char*>(spare) + 64, 1);
            }
            // The array grows now, so that writing it out later never allocates.
            array.Add(next->second);
            nodes.push_back(NewNode(list, next->second));
            ++next;
        } else {
            nodes.push_back(*kept++);
        }
    }
    Reblock(list, nodes, placed.front().first);
    m_Changes[list].clear();
    return true;
}

bool CProjectObjectIndex::CanRemoveAll(int list, const std::vector<std::pair<int, CObject*>>& places) const
{
    if (list < 0 || list >= ProjectList::Count || !Defers(list))
        return false;
    // A list changed around the primitives is indexed again when it starts to defer: its
    // array is what it holds now.
    const bool indexed = m_Behind[list] || Size(list) == m_Arrays[list]->GetSize();
    const int length = indexed ? Size(list) : static_cast<int>(m_Arrays[list]->GetSize());
    int previous = -1;
    for (const auto& entry : places) {
        if (entry.first <= previous || entry.first >= length)
            return false;
        previous = entry.first;
    }
    if (!indexed) {
        for (const auto& [position, obj] : places) {
            if (m_Arrays[list]->GetAt(position) != obj)
                return false;
        }
        return true;
    }
    // One walk of the blocks, from the block of the first position.
    auto next = places.begin();
    int before = 0;
    for (const Block* block : m_Blocks[list]) {
        const int size = static_cast<int>(block->nodes.size());
        while (next != places.end() && next->first < before + size) {
            if (block->nodes.element(static_cast<std::size_t>(next->first - before)) != next->second)
                return false;
            ++next;
        }
        if (next == places.end())
            break;
        before += size;
    }
    return next == places.end();
}

bool CProjectObjectIndex::RemoveAll(int list, const std::vector<std::pair<int, CObject*>>& places)
{
    if (!CanRemoveAll(list, places))
        return false;
    if (places.empty())
        return true;
    StartDeferring(list);
    const int length = Size(list);
    const std::vector<Node*> old = NodesOf(list);
    std::vector<Node*> nodes;
    nodes.reserve(old.size() - places.size());
    auto next = places.begin();
    constexpr std::ptrdiff_t Ahead = 8;
    for (int position = 0; position < length; ++position) {
        Node* node = old[static_cast<std::size_t>(position)];
        if (next != places.end() && next->first == position) {
            // What forgetting a node reads (its map slot, the nodes beside it among the
            // referrers of what it refers to) is loaded a few nodes ahead.
            if (places.end() - next > 2 * Ahead)
                __builtin_prefetch(old[static_cast<std::size_t>(next[2 * Ahead].first)]);
            if (places.end() - next > Ahead) {
                const Node* ahead = old[static_cast<std::size_t>(next[Ahead].first)];
                for (int slot = 0; slot < 3; ++slot) {
                    if (ahead->next[slot])
                        __builtin_prefetch(ahead->next[slot]);
                    if (ahead->prev[slot])
                        __builtin_prefetch(ahead->prev[slot]);
                    if (ahead->rel[slot]) {
                        const int relation = SlotRelation(ahead, slot);
                        if (relation >= 0)
                            m_Heads[relation].Prefetch(ahead->rel[slot]);
                    }
                }
            }
            ForgetLeaving(node, next->second);
            ++next;
        } else {
            nodes.push_back(node);
        }
    }
    Reblock(list, nodes, places.front().first);
    m_Changes[list].clear();
    return true;
}

void CProjectObjectIndex::FlushList(int list) noexcept
{
    if (!m_Behind[list])
        return;
    CObArray& array = *m_Arrays[list];
    const int length = Size(list);
    // The array holds its length at the start of the batch plus one element for each insert
    // since: shrinking it to its old length or to the new one, and replaying the inserts, stay
    // within what it has allocated.
    try {
        if (!m_ManyChanges[list]) {
            array.SetSize(m_BaseLength[list]);
            for (const Change& change : m_Changes[list]) {
                if (change.insert)
                    array.InsertAt(change.position, change.element);
                else
                    array.RemoveAt(change.position);
            }
        } else {
            // A change at a position leaves the places before it alone: the array is written
            // from the first place changed.
            array.SetSize(length);
            const int first = m_FirstChange[list];
            if (first < length) {
                CObject** out = array.GetData() + first;
                int offset = 0;
                const Block* start = Locate(list, first, offset);
                const std::vector<Block*>& blocks = m_Blocks[list];
                for (auto block = blocks.begin() + start->index; block != blocks.end(); ++block) {
                    const BlockNodes& nodes = (*block)->nodes;
                    out = std::copy(nodes.elements() + offset, nodes.elements() + nodes.size(), out);
                    offset = 0;
                }
            }
        }
    } catch (...) {
        // Only an array changed around the primitives during the batch gets here: it is taken
        // as it stands.
        m_Behind[list] = false;
        m_Changes[list].clear();
        RebuildList(list);
        return;
    }
    m_Behind[list] = false;
    m_Changes[list].clear();
    m_ManyChanges[list] = false;
}

void CProjectObjectIndex::Flush()
{
    for (int list = 0; list < ProjectList::Count; ++list)
        FlushList(list);
}

void CProjectObjectIndex::EndBatch()
{
    if (m_BatchDepth > 0 && --m_BatchDepth == 0)
        Flush();
}

// ---- Hints

void CProjectObjectIndex::Prefetch(int list, const CObject* obj, int position, bool near, bool alive) const
{
    if (list < 0 || list >= ProjectList::Count || !obj)
        return;
    const std::vector<Block*>& blocks = m_Blocks[list];
    const Block* block = nullptr;
    int offset = 0;
    if (!blocks.empty() && position >= 0) {
        // The place as the list stands now (found down the tree, which is small); the found
        // place stays the one a replay asks for next, so the one Locate keeps is left alone.
        const LastPlace kept = m_LastPlace;
        block = Locate(list, std::min(position, m_Lengths[list]), offset);
        m_LastPlace = kept;
    }
    // The object's ticket is read only while the object is known to be alive.
    const Node* node = near && alive ? NodeOf(obj) : nullptr;
    if (!near) {
        __builtin_prefetch(obj);
        __builtin_prefetch(reinterpret_cast<const char*>(obj) + 64);
        // The fields that registering the object reads.
        if (alive && list == ProjectList::Connector) {
            const auto* connector = static_cast<const CConnector*>(obj);
            __builtin_prefetch(&connector->m_pStartComponent);
            __builtin_prefetch(&connector->m_pEndComponent);
            __builtin_prefetch(&connector->m_pLinkedConnector);
        } else if (alive && list == ProjectList::Component) {
            __builtin_prefetch(&static_cast<const CComponent*>(obj)->m_pHost);
        }
        if (block)
            __builtin_prefetch(block);
        return;
    }
    if (block && !block->nodes.empty()) {
        const std::size_t at = std::min(static_cast<std::size_t>(offset), block->nodes.size() - 1);
        __builtin_prefetch(block->nodes.data() + at);
    }
    if (node) {
        // Taken out: the node, and the block that holds it.
        __builtin_prefetch(node);
        __builtin_prefetch(reinterpret_cast<const char*>(node) + 64);
        return;
    }
    if (!alive)
        return;
    // Put in: the map slots of what the object refers to, where its node is registered.
    Node probe;
    probe.list = static_cast<std::uint8_t>(list);
    probe.element = const_cast<CObject*>(obj);
    probe.indexed = true;
    const CObject* targets[3] = {nullptr, nullptr, nullptr};
    ReadRelations(&probe, targets);
    for (int slot = 0; slot < 3; ++slot) {
        const int relation = targets[slot] ? SlotRelation(&probe, slot) : -1;
        if (relation >= 0)
            m_Heads[relation].Prefetch(targets[slot]);
    }
}

void CProjectObjectIndex::PrefetchPlace(const Node* node)
{
    // The block's header and the node's slot there: both addresses follow from the node.
    if (const Block* block = node->block) {
        __builtin_prefetch(block);
        __builtin_prefetch(block->nodes.data() + std::min<std::size_t>(node->offset, MaxBlock));
    }
}

void CProjectObjectIndex::PrefetchLookUps(const CObject* obj) const
{
    __builtin_prefetch(obj);
    for (const NodeMap& heads : m_Heads)
        heads.Prefetch(obj);
}

template <typename Visit>
void CProjectObjectIndex::VisitFewReferrers(const CObject* obj, Visit&& visit) const
{
    // Most objects have one or two referrers of each relation.
    constexpr int Few = 4;
    for (int relation = 0; relation < ProjectRelation::Count; ++relation) {
        const Node* node = m_Heads[relation].Find(obj);
        for (int count = 0; node && count < Few; ++count) {
            visit(node);
            const int slot = SlotOf(node, relation, obj);
            if (slot < 0)
                break;
            node = node->next[slot];
            if (node)
                __builtin_prefetch(node);
        }
    }
}

void CProjectObjectIndex::PrefetchReferrers(const CObject* obj, bool near) const
{
    if (!obj)
        return;
    if (!near) {
        // Not NodeOf: its check would wait for the node that this starts to load.
        if (const Node* node = NamedNode(obj))
            __builtin_prefetch(node);
        for (const NodeMap& heads : m_Heads) {
            if (const Node* head = heads.Find(obj))
                __builtin_prefetch(head);
        }
        return;
    }
    if (const Node* node = NodeOf(obj))
        PrefetchPlace(node);
    VisitFewReferrers(obj, [&](const Node* node) {
        __builtin_prefetch(node->Obj());
        PrefetchPlace(node);
        PrefetchLookUps(node->Obj());
        // The fields by which the cascade tells how a connector refers to the object.
        if (node->list == ProjectList::Connector && node->Obj()) {
            const auto* connector = static_cast<const CConnector*>(node->Obj());
            __builtin_prefetch(&connector->m_pStartComponent);
            __builtin_prefetch(&connector->m_pEndComponent);
            __builtin_prefetch(&connector->m_pLinkedConnector);
            __builtin_prefetch(&connector->m_Callouts);
        }
        // What taking the referrer out of the index reads: its neighbours among the
        // referrers of what it refers to, and the heads of those.
        for (int other = 0; other < 3; ++other) {
            if (!node->rel[other])
                continue;
            if (node->next[other])
                __builtin_prefetch(node->next[other]);
            if (node->prev[other])
                __builtin_prefetch(node->prev[other]);
            if (const int otherRelation = SlotRelation(node, other); otherRelation >= 0)
                m_Heads[otherRelation].Prefetch(node->rel[other]);
        }
    });
}

void CProjectObjectIndex::PrefetchReferrerChains(const CObject* obj) const
{
    if (!obj)
        return;
    // The heads were loaded by the far hint: the referrers after them start loading now, so
    // that the near hint walks nodes already at hand.
    VisitFewReferrers(obj, [](const Node*) {});
}

// ---- Answers

int CProjectObjectIndex::ReferrerList(int relation)
{
    switch (relation) {
    case ProjectRelation::ConnectorEnd:
    case ProjectRelation::LinkedCopy:
        return ProjectList::Connector;
    case ProjectRelation::Accessory:
        return ProjectList::Component;
    case ProjectRelation::Annotated:
        return ProjectList::Annotation;
    case ProjectRelation::Container:
    case ProjectRelation::Contained:
        return ProjectList::PhysicalConnection;
    case ProjectRelation::TransferAirEnd:
        return ProjectList::TransferAir;
    case ProjectRelation::ViewportSource:
        return ProjectList::ControlsViewport;
    default:
        return -1;
    }
}

void CProjectObjectIndex::Refresh(int list)
{
    // Only the list asked about: its nodes answer alone, whatever stands in the others.
    const int first = list < 0 ? 0 : list;
    const int end = list < 0 ? ProjectList::Count : list + 1;
    for (int l = first; l < end; ++l) {
        if (!m_Behind[l] && Size(l) != m_Arrays[l]->GetSize())
            RebuildList(l);
    }
    if (m_bStale) {
        m_bStale = false;
        for (std::size_t chunk = 0; chunk < m_Chunks.size(); ++chunk) {
            for (std::uint32_t i = 0; i < m_ChunkSizes[chunk]; ++i) {
                Node* node = m_Chunks[chunk].get() + i;
                if (node->Obj())
                    Resync(node);
            }
        }
    }
}

int CProjectObjectIndex::Find(const CObject* obj, int* list)
{
    if (!obj)
        return -1;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Node* node = NodeOf(obj);
        if (!node) {
            // A list changed around the primitives may hold it: check the lengths once.
            bool rebuilt = false;
            for (int l = 0; l < ProjectList::Count; ++l) {
                if (!m_Behind[l] && Size(l) != m_Arrays[l]->GetSize()) {
                    RebuildList(l);
                    rebuilt = true;
                }
            }
            if (!rebuilt)
                return -1;
            continue;
        }
        const int position = PositionOf(node);
        const CObArray& array = *m_Arrays[node->list];
        // An array behind its tree is checked when it is brought up to date.
        if (m_Behind[node->list] || (position < array.GetSize() && array.GetAt(position) == obj)) {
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
    // An empty list refers to nothing, whatever its nodes have not caught up with yet.
    const int list = ReferrerList(relation);
    if (!target || (list >= 0 && Length(list) == 0))
        return found;
    Refresh(list);
    const Node* head = m_Heads[relation].Find(target);
    if (!head)
        return found;
    // Most objects have a few referrers: room for them at once rather than growing one by one
    // (the remove cascade asks for each object it takes out).
    found.reserve(4);
    for (const Node* node = head; node; node = node->next[SlotOf(node, relation, target)])
        found.emplace_back(node->Obj(), PositionOf(node));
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
    Refresh(ReferrerList(relation));
    return m_Heads[relation].Find(target) != nullptr;
}

std::vector<CObject*> CProjectObjectIndex::ProjectAnnotations()
{
    Refresh(ProjectList::Annotation);
    std::vector<std::pair<int, CObject*>> found;
    for (const Node* node : m_ProjectAnnotations)
        found.emplace_back(PositionOf(node), node->Obj());
    std::sort(found.begin(), found.end());
    std::vector<CObject*> objects;
    for (const auto& [position, obj] : found)
        objects.push_back(obj);
    return objects;
}

void CProjectObjectIndex::Changed(const CObject* obj)
{
    Node* node = NodeOf(obj);
    if (!node)
        return;
    // Every change of a relation is told after it is made: the object is registered anew at
    // once, so the index never answers from an old snapshot.
    Resync(node);
}
