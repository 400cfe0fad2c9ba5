// The project's index of its lists: where each listed object stands in its list, and which
// listed objects refer to which (connector ends and links, hosts of accessories, both objects
// of a physical connection, the object of an annotation, the spaces of a transfer-air record, the
// source of a controls-viewport destination). With it the project answers its
// look-ups and runs the remove cascade in time that grows with what they find, not with the size
// of the project, while giving exactly the answers of plain scans of the lists.
//
// Each listed object names its node by a ticket it carries itself (CObject::m_IndexTicket), so
// that a look-up of an object it holds reads the object and its node, and no table of addresses.
// Places are kept per list by the list's nodes in order, cut into blocks of at most MaxBlock
// nodes, with a Fenwick tree over the blocks' lengths: a node's place is the length of the blocks
// before its own plus its offset in its block, and a change moves the nodes of one block only.
// They are changed by the project's index primitives together with the list (Insert, Remove).
// Inside a batch the lists that may grow large change in the index alone and their arrays are
// written once when the batch ends, so that a step that takes out or puts back many objects
// costs one pass over each list rather than one shift of the rest of the list per object. Relations are registered from
// what each object referred to when it was last looked at (its snapshot). Every operation of the object model that
// changes such a field tells the project right after (CProject::NoteRelationsChanged), which registers the object anew
// (Changed), so the snapshots are always current. A bulk change that cannot name its objects marks every snapshot out
// of date (MarkStale). A list whose length no longer matches its tree was changed around the primitives and is indexed
// again from the list.
//
// Owned by one project; user-interface thread only.
#pragma once

#include "platform/core/Types.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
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

    // ---- Changes of the lists, made by the project's index primitives only.
    //
    // Outside a batch a change is made in the array and in the index at once. Inside a batch
    // (BeginBatch ... EndBatch, nested) the deferred lists (the drawn lists other than the
    // controls viewports) change in the index alone, and each array is brought up to date once,
    // when the outermost batch ends or Flush is called: a list changed a few times has those
    // changes replayed in place, a list changed more often is written out of its tree in one
    // pass. Until then a deferred array still holds what it held before the batch, followed by
    // the objects inserted since: code that runs inside a batch reads the lists through Length
    // and At, and changes them only through the primitives.

    // obj enters the list at the position (0 .. Length); the caller has checked both and that obj
    // is in no list. Every later position of the list moves up by one.
    void Insert(int list, CObject* obj, int position);
    // The object at the position leaves the list and is returned; a position outside the list
    // raises the invalid-argument exception. Every later position moves down by one.
    CObject* Remove(int list, int position);
    // The list's length, and the object at a position (invalid-argument exception outside the
    // list), as the list stands now.
    int Length(int list) const;
    CObject* At(int list, int position) const;
    // Many changes of one list at once, inside a batch, for a deferred list only; each costs one
    // pass over the list, however many objects it moves. False, and nothing changed, when the
    // list is not deferred now or the objects are not as the call says.
    //
    // The objects enter the list at the positions given (ascending, each the object's place in
    // the list that results); the objects listed now keep their order in the other places. None
    // of the objects may be listed.
    bool InsertAll(int list, const std::vector<std::pair<int, CObject*>>& placed);
    // The objects at the positions given (ascending, places in the list as it stands now) leave
    // it; each position must hold the object given with it.
    bool RemoveAll(int list, const std::vector<std::pair<int, CObject*>>& places);
    // Whether RemoveAll would take them: the list defers its changes now, and the positions
    // (ascending) hold the objects given.
    bool CanRemoveAll(int list, const std::vector<std::pair<int, CObject*>>& places) const;
    void BeginBatch() { ++m_BatchDepth; }
    // Closing the outermost batch brings every array up to date. Never throws.
    void EndBatch();
    // Brings every array up to date now; a batch stays open.
    void Flush();
    bool InBatch() const { return m_BatchDepth > 0; }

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
    // Every list is indexed again from its array (an array behind the index is brought up to
    // date first).
    void RebuildAll();

    // A hint from a caller that knows which change comes next (an undo step replaying its
    // items): starts loading what putting obj in at the position of the list, or taking it out
    // there, will read, and waits for none of it. In a large project those are reads from
    // memory, one after the other for each change; begun a few changes ahead they overlap. The
    // far hint loads the object, its slot in the map and the block at the position; the near
    // one, given after the far one, what those point to. Changes nothing; the position need not
    // be exact. The object's fields are read only when alive says the object is alive (a
    // pointer of an undo item that no longer owns its object may be left dangling).
    void Prefetch(int list, const CObject* obj, int position, bool near, bool alive) const;
    // The same for the look-ups of obj that a removal makes one after the other (its place,
    // every relation's referrers of it): started together, their reads overlap.
    void PrefetchLookUps(const CObject* obj) const;
    // For a removal a few objects later, after PrefetchLookUps(obj) some time before: the head
    // nodes that the look-ups found (near false), or, a little later (near true), the objects
    // that refer to obj and where those are indexed. Reads the index's own maps and nodes only.
    void PrefetchReferrers(const CObject* obj, bool near) const;
    // Between the two: the referrers that follow the heads found, so that the near hint finds
    // them loaded. Reads the index's own maps and nodes only.
    void PrefetchReferrerChains(const CObject* obj) const;

private:
    struct Node;

    // Visits the first few referrers of obj through every relation, starting to load each
    // next one as it goes.
    template <typename Visit>
    void VisitFewReferrers(const CObject* obj, Visit&& visit) const;

    // Brings the index up to date with the arrays and the objects' fields: the list's nodes
    // (every list for -1) and every snapshot.
    void Refresh(int list = -1);
    // The list that holds the referrers through the relation.
    static int ReferrerList(int relation);
    void RebuildList(int list);
    // Compares the node's snapshot with the object and moves its registrations when they differ.
    void Resync(Node* node);
    void Register(Node* node);
    void Unregister(Node* node);
    static void ReadRelations(const Node* node, const CObject* out[3]);
    // The relation through which the field rel[slot] of the node's object refers (-1: none, or
    // the second end of an object whose two ends are one object).
    static int SlotRelation(const Node* node, int slot);
    static int SlotRelationOfFirst(const Node* node);
    // The slot of the node that refers to target through the relation (-1: none).
    static int SlotOf(const Node* node, int relation, const CObject* target);
    // The node enters / leaves the list of the referrers of its rel[slot] through the relation.
    void AddToBucket(int relation, int slot, Node* node);
    void RemoveFromBucket(int relation, int slot, Node* node);
    void Forget(Node* node);
    // The node that indexes obj, found through the object's ticket; null when obj is listed in
    // none of the lists. obj must be alive: its ticket is read.
    Node* NodeOf(const CObject* obj) const;
    // The node that obj's ticket names, not checked: for hints, which only load it.
    const Node* NamedNode(const CObject* obj) const;
    // Forget for a node whose object the caller takes out of its list (leaving, alive): the
    // object's ticket is cleared too.
    void ForgetLeaving(Node* node, CObject* leaving);
    void ClearList(int list);
    // A node for obj in the list, its relations registered; from the nodes forgotten before when
    // there are any, so that taking objects out and putting them back allocates no nodes.
    Node* NewNode(int list, CObject* obj);
    // The blocks of the list gain / lose the node at the position.
    void Link(int list, Node* node, int position);
    Node* Unlink(int list, int position);
    // Whether changes of the list wait for the end of the batch now.
    bool Defers(int list) const;
    // The list's changes start to wait: the array is indexed again first when it was changed
    // around the primitives.
    void StartDeferring(int list);
    // Brings the array of the list up to date with its blocks. Never throws.
    void FlushList(int list) noexcept;
    // The list's nodes in order.
    std::vector<Node*> NodesOf(int list) const;
    // The list's blocks made anew to hold the nodes in order; the array, behind them, is written
    // out of them from first on when the batch ends.
    void Reblock(int list, const std::vector<Node*>& nodes, int first);

    // ---- The blocks of one list.
    static constexpr std::size_t MaxBlock = 128; // a longer block is cut in two
    // The nodes of a block, held in the block itself: a node's place is read from the block's
    // header and its slot there, both found from the node alone, rather than through a second
    // allocation that is only known once the block is loaded. Room for one node more than
    // MaxBlock, the moment before a block is cut. Beside each node the element it stands for:
    // writing a list's array out reads the blocks alone, a few bytes per element, and not one
    // node per element scattered over the node chunks.
    class BlockNodes {
    public:
        std::size_t size() const { return m_Size; }
        bool empty() const { return m_Size == 0; }
        Node* const* data() const { return m_Items; }
        Node* const* begin() const { return m_Items; }
        Node* const* end() const { return m_Items + m_Size; }
        Node* operator[](std::size_t i) const { return m_Items[i]; }
        // The elements of the nodes, in the same order.
        CObject* const* elements() const { return m_Elements; }
        CObject* element(std::size_t i) const { return m_Elements[i]; }
        void push_back(Node* node) { insert(m_Size, node); }
        // The node enters at the place; its element is read from it.
        void insert(std::size_t at, Node* node);
        void erase(std::size_t at)
        {
            std::copy(m_Items + at + 1, m_Items + m_Size, m_Items + at);
            std::copy(m_Elements + at + 1, m_Elements + m_Size, m_Elements + at);
            --m_Size;
        }
        // Takes over the nodes of other from first on.
        void assign(const BlockNodes& other, std::size_t first)
        {
            m_Size = static_cast<std::uint32_t>(other.m_Size - first);
            std::copy(other.m_Items + first, other.m_Items + other.m_Size, m_Items);
            std::copy(other.m_Elements + first, other.m_Elements + other.m_Size, m_Elements);
        }
        void resize(std::size_t size) { m_Size = static_cast<std::uint32_t>(size); } // shrinks only

    private:
        std::uint32_t m_Size = 0;
        Node* m_Items[MaxBlock + 1];
        CObject* m_Elements[MaxBlock + 1];
    };
    struct Block {
        int index = 0;     // in the list's blocks
        BlockNodes nodes;  // in list order; never empty
    };
    // The number of nodes of the list.
    int Size(int list) const { return m_Lengths[list]; }
    int PositionOf(const Node* node) const;
    // Starts loading what PositionOf(node) reads.
    static void PrefetchPlace(const Node* node);
    // The block that holds the position and the offset there; for the position after the last
    // node, the last block (null without blocks) and its length.
    Block* Locate(int list, int position, int& offset) const;
    // The length of the blocks before the block at index.
    int BlocksBefore(int list, int index) const;
    void AddToLength(int list, int index, int delta);
    // The Fenwick tree of the list built again from its blocks, which are numbered anew.
    void RenumberBlocks(int list);
    // The place that Locate found last: a replayed item reads the element at its position and
    // then takes it out there, and each of those asks for the same place. Any change of the
    // blocks forgets it.
    struct LastPlace {
        int list = -1;
        int position = 0;
        Block* block = nullptr;
        int offset = 0;
    };
    mutable LastPlace m_LastPlace;
    void ForgetPlace() { m_LastPlace.list = -1; }

    CObArray* m_Arrays[ProjectList::Count];
    std::vector<Block*> m_Blocks[ProjectList::Count]; // owned; in list order
    std::vector<int> m_Fenwick[ProjectList::Count];   // over the blocks' lengths, from 1
    int m_Lengths[ProjectList::Count] = {};
    // Memory for the index's tables. A table of half a large page of memory or more takes whole
    // large pages, advised as such where the system offers them: the removals read its entries
    // in no order, and on small pages nearly every read would first wait for the page's address
    // to be looked up. Smaller tables come from the heap. Never null (the memory exception).
    static void* AllocateTable(std::size_t bytes);
    static void FreeTable(void* memory) noexcept;
    template <class T> struct TableAllocator {
        using value_type = T;
        TableAllocator() = default;
        template <class U> TableAllocator(const TableAllocator<U>&) noexcept {}
        T* allocate(std::size_t count) { return static_cast<T*>(AllocateTable(count * sizeof(T))); }
        void deallocate(T* memory, std::size_t) noexcept { FreeTable(memory); }
        template <class U> bool operator==(const TableAllocator<U>&) const noexcept { return true; }
    };

    // A map from objects to nodes: open addressing with linear probing in one array, so that a
    // look-up is one probe sequence and an entry costs no allocation of its own. Its keys are only
    // compared, never followed: an object that is gone may stay a key until its referrers are
    // registered anew.
    class NodeMap {
    public:
        Node* Find(const CObject* key) const;
        // Starts loading the key's home slot (nothing while the map is empty).
        void Prefetch(const CObject* key) const;
        // False (and nothing changed) when the key has a node already.
        bool Insert(const CObject* key, Node* node);
        // The key maps to node from now on.
        void Set(const CObject* key, Node* node);
        // Only when the key maps to that node.
        void Erase(const CObject* key, const Node* node);

    private:
        struct Slot {
            const CObject* key = nullptr;
            Node* node = nullptr;
        };
        std::size_t Home(const CObject* key) const;
        void Grow();
        std::vector<Slot, TableAllocator<Slot>> m_Slots; // a power of two long, at most half full
        std::size_t m_Count = 0;
        int m_Shift = 64; // 64 - log2 of the slots' count: the product's top bits pick the home
    };
    // For each relation, the first of the referrers of each target; the others follow it through
    // their nodes' next and prev links.
    NodeMap m_Heads[ProjectRelation::Count];
    std::vector<Node*> m_ProjectAnnotations; // unordered
    bool m_bStale = false;

    // A change of a deferred list, kept to be replayed in place when the batch ends.
    struct Change {
        CObject* element;
        int position;
        bool insert;
    };
    // Up to this many changes of one list are replayed in place (each a shift of the rest of the
    // array); a list changed more often is written out of its blocks (a pass over the whole list).
    static constexpr std::size_t ReplayLimit = 32;

    int m_BatchDepth = 0;
    // The node of each indexed object is named by the object's own ticket (CObject::m_IndexTicket):
    // this index's serial in the high half, the node's chunk and its place in the chunk in the low
    // half. A removal then finds the node through the object it already holds, not through a
    // map of addresses that a large project spreads over megabytes.
    static constexpr std::uint32_t ChunkShift = 15;
    static constexpr std::uint32_t ChunkLimit = std::uint32_t{1} << ChunkShift; // places in a chunk
    static constexpr std::size_t MaxChunks = std::size_t{1} << (32 - ChunkShift);
    // Gives back a table's memory (AllocateTable).
    struct TableFree {
        void operator()(void* memory) const noexcept;
    };
    // An array of count nodes, in a table's memory (AllocateTable): a large project's chunks
    // each fill one large page.
    static Node* NewChunk(std::size_t count);
    static std::size_t LargestChunk();
    const std::uint32_t m_Serial;                      // this index's, in the tickets it writes
    std::vector<std::unique_ptr<Node, TableFree>> m_Chunks; // every node, used or free
    // Blocks come from slabs of the index's own (AllocateTable), like the nodes: a large
    // project's blocks lie on a few large pages. A new block holds no nodes.
    Block* NewBlock();
    // The block goes back to the free blocks; never allocates.
    void FreeBlock(Block* block) noexcept;
    // A new block at the index in the blocks given (the block numbers are not renewed).
    Block* InsertNewBlock(std::vector<Block*>& blocks, std::size_t at);
    std::vector<std::unique_ptr<Block, TableFree>> m_BlockSlabs; // every block, used or free
    std::vector<Block*> m_FreeBlocks;                             // capacity m_BlockCount
    std::size_t m_BlockCount = 0;                                 // blocks in the slabs
    std::vector<std::uint32_t> m_ChunkSizes;           // the nodes in each chunk
    std::size_t m_NodeCount = 0;                       // nodes in the chunks
    std::vector<Node*> m_FreeNodes;                    // the nodes not in use; capacity m_NodeCount
    bool m_Behind[ProjectList::Count] = {};            // the array is behind the blocks
    INT_PTR m_BaseLength[ProjectList::Count] = {};     // the array's length when it fell behind
    std::vector<Change> m_Changes[ProjectList::Count]; // in order; capacity ReplayLimit reserved
    bool m_ManyChanges[ProjectList::Count] = {};       // more than ReplayLimit: the list is written out
    int m_FirstChange[ProjectList::Count] = {};        // the lowest position changed since it fell behind
};
