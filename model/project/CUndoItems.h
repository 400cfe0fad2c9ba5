// Undo items and undo levels: what one user step changed in a project, kept so that the step
// can be undone and redone.
//
// An item refers to one object of the project and records one change of it: the object went
// into one of the project's lists (Insert) or left one (Remove), changed place in its list
// (Renumber), was moved on the drawing (Move), or its data changed (Modify). Items never copy a
// list: they replay changes through the project's index primitives (insert at, remove at, find
// the position), in reverse order on undo and in recorded order on redo, so that every list is
// in the state it had when each item was recorded.
//
// Ownership. While an object is out of the project because of an item (a removed object, an
// undone insert), that item owns it and deletes it with itself; otherwise the project owns it.
// Modify items own their snapshot. Levels own their items, the project owns its levels.
//
// Items that put an object's data back in Undo or Redo may change what the object refers to
// (connector ends, a host, a physical connection's objects, an annotation's object): right after
// the swap they call CProject::NoteUndoReplay(object), which marks the project modified and has
// the look-ups see the object's relations anew.
//
// User-interface thread only.
#pragma once

#include "model/CMyArray.h"
#include "model/project/CProjectObjectIndex.h"
#include "model/GeometryD.h"
#include "platform/core/CObject.h"

#include <functional>
#include <unordered_set>
#include <utility>
#include <vector>

class CAnnotation;
class CComponent;
class CConnector;
class CPhysicalConnection;
class CProject;
// The classes of the other lists, declared with what the project asks of them.
class CControlsViewport;
class CFloorPlanObj;
class CFloorPlanRoom;
class CFloorPlanWall;
class CLinkedData;
class CLinkedFile;
class CProjectShape;
class CTransferAir;

// The base of every undo item; items are deleted through it. Nothing is serialised.
class CUndoItem : public CObject {
    DECLARE_DYNAMIC(CUndoItem)

public:
    // Answers of IsSameAs.
    static constexpr int NotSame = 0;
    static constexpr int Redundant = 1; // the same kind of change of the same object: the later item adds nothing
    static constexpr int Opposite = 2;  // Insert against Remove of the same object in the same list

    CUndoItem(const CUndoItem&) = delete;
    CUndoItem& operator=(const CUndoItem&) = delete;
    ~CUndoItem() override;

    // Reverses the change. Base: nothing.
    virtual void Undo(CProject* project);
    // Repeats the change. Base: Undo (the swap items restore the later state by undoing twice).
    virtual void Redo(CProject* project);
    // How other, recorded later in the same step, relates to this item (NotSame, Redundant,
    // Opposite). Base: NotSame.
    virtual int IsSameAs(const CUndoItem* other) const;
    // A level about to replay this item a few items from now tells it so (near: the second and
    // last hint, closer to the replay), so that it can have the project start loading what the
    // replay will read. Changes nothing. Base: nothing.
    virtual void Prefetch(const CProject* project, bool near) const;

protected:
    CUndoItem() = default;
};

class CUndoItemArray : public CMyPtrArray<CUndoItem> {}; // elements owned by the level holding it

// ---- List items: the object, its position in its project list, and whether the item owns it.

class CUndoListItem : public CUndoItem {
    DECLARE_DYNAMIC(CUndoListItem)

public:
    // Deletes the object while the item owns it.
    ~CUndoListItem() override;

    // Insert: removes the object from its list and owns it. Remove: puts it back and gives it up.
    void Undo(CProject* project) override;
    // The other way round.
    void Redo(CProject* project) override;
    // Opposite for the other change (Insert against Remove) of the same object in the same list.
    // Two list changes of one kind are never redundant: each moves the object in or out, and
    // dropping one would leave an item owning an object that its list holds. Final: the levels
    // rely on list items never being redundant.
    int IsSameAs(const CUndoItem* other) const final;
    // The object and its place in a project list.
    void Prefetch(const CProject* project, bool near) const override;

    CObject* GetObject() const { return m_pObject; }
    // The position the object has or had in its list.
    int GetIndex() const { return m_Index; }
    // A level that has replayed the item with others of its list at once records the item's
    // new state: Undo and Redo pass to the project's object or take it over.
    void SetOwnsObject(bool owns) { m_bOwnsObject = owns; }
    bool OwnsObject() const { return m_bOwnsObject; }
    bool IsInsert() const { return m_bInsert; }
    // The project list (ProjectList code) the item works on.
    int GetList() const { return m_List; }

    // GetList of the linked-data items, whose list is the data list of a linked file.
    static constexpr int LinkedDataList = -1;

protected:
    // An Insert item starts applied (the project owns the object), a Remove item undone.
    CUndoListItem(int list, CObject* object, int index, bool insert);

    // The object leaves its list and the item owns it. It is taken from the stored position; a
    // list that was changed without an item holds it elsewhere or not at all: then it is taken
    // from where it stands, or left alone (whoever took it out holds it).
    virtual void TakeOut(CProject* project);
    // The object goes back to the stored position (the list's end when the list has grown
    // shorter since) and the project owns it; an object listed already stays where it is.
    virtual void PutBack(CProject* project);

    int m_Index;
    bool m_bOwnsObject;

private:
    int m_List;
    CObject* m_pObject;
    bool m_bInsert;
};

// ---- Items of one object that own no listed object: a later item of the same class for the
// same object in the same step is redundant (the earliest keeps the state from before the step).

class CUndoObjectItem : public CUndoItem {
    DECLARE_DYNAMIC(CUndoObjectItem)

public:
    // Redundant when other is of this item's class and refers to the same object. Final: the
    // levels find these answers by class and object without asking each pair.
    int IsSameAs(const CUndoItem* other) const final;
    CObject* GetObject() const { return m_pObject; }

protected:
    explicit CUndoObjectItem(CObject* object) : m_pObject(object) {}

    CObject* m_pObject; // not owned
};

// Renumber items: the object and its position in its list before the change. Undo and Redo
// swap the stored position with the present one; nothing when the object is no longer listed.
class CUndoRenumberItem : public CUndoObjectItem {
    DECLARE_DYNAMIC(CUndoRenumberItem)

public:
    void Undo(CProject* project) override;
    int GetIndex() const { return m_Index; }

protected:
    CUndoRenumberItem(int list, CObject* object, int index);

private:
    int m_List; // ProjectList code
    int m_Index;
};

// ---- The list and renumber items of each project list: one template each, instantiated per
// list below. Each instantiation has a run-time class of its own, so that a level tells the
// items of different lists apart.

template <class T, int List, bool Insert>
class CUndoListChange : public CUndoListItem {
    IMPLEMENT_DYNAMIC_INLINE(CUndoListChange, CUndoListItem)

public:
    CUndoListChange(T* obj, int index) : CUndoListItem(List, obj, index, Insert) {}
    T* GetListed() const { return static_cast<T*>(GetObject()); }
};

template <class T, int List>
class CUndoListRenumber : public CUndoRenumberItem {
    IMPLEMENT_DYNAMIC_INLINE(CUndoListRenumber, CUndoRenumberItem)

public:
    CUndoListRenumber(T* obj, int index) : CUndoRenumberItem(List, obj, index) {}
    T* GetListed() const { return static_cast<T*>(GetObject()); }
};

using CUndoComponentInsert = CUndoListChange<CComponent, ProjectList::Component, true>;
using CUndoComponentRemove = CUndoListChange<CComponent, ProjectList::Component, false>;
using CUndoConnectorInsert = CUndoListChange<CConnector, ProjectList::Connector, true>;
using CUndoConnectorRemove = CUndoListChange<CConnector, ProjectList::Connector, false>;
using CUndoAnnotationInsert = CUndoListChange<CAnnotation, ProjectList::Annotation, true>;
using CUndoAnnotationRemove = CUndoListChange<CAnnotation, ProjectList::Annotation, false>;
using CUndoPhysicalConnectionInsert = CUndoListChange<CPhysicalConnection, ProjectList::PhysicalConnection, true>;
using CUndoPhysicalConnectionRemove = CUndoListChange<CPhysicalConnection, ProjectList::PhysicalConnection, false>;
using CUndoComponentRenumber = CUndoListRenumber<CComponent, ProjectList::Component>;
using CUndoConnectorRenumber = CUndoListRenumber<CConnector, ProjectList::Connector>;
using CUndoTransferAirInsert = CUndoListChange<CTransferAir, ProjectList::TransferAir, true>;
using CUndoTransferAirRemove = CUndoListChange<CTransferAir, ProjectList::TransferAir, false>;
using CUndoFloorPlanWallInsert = CUndoListChange<CFloorPlanWall, ProjectList::FloorPlanWall, true>;
using CUndoFloorPlanWallRemove = CUndoListChange<CFloorPlanWall, ProjectList::FloorPlanWall, false>;
using CUndoFloorPlanWallRenumber = CUndoListRenumber<CFloorPlanWall, ProjectList::FloorPlanWall>;
using CUndoFloorPlanRoomInsert = CUndoListChange<CFloorPlanRoom, ProjectList::FloorPlanRoom, true>;
using CUndoFloorPlanRoomRemove = CUndoListChange<CFloorPlanRoom, ProjectList::FloorPlanRoom, false>;
using CUndoFloorPlanRoomRenumber = CUndoListRenumber<CFloorPlanRoom, ProjectList::FloorPlanRoom>;
using CUndoFloorPlanObjInsert = CUndoListChange<CFloorPlanObj, ProjectList::FloorPlanObj, true>;
using CUndoFloorPlanObjRemove = CUndoListChange<CFloorPlanObj, ProjectList::FloorPlanObj, false>;
using CUndoFloorPlanObjRenumber = CUndoListRenumber<CFloorPlanObj, ProjectList::FloorPlanObj>;
using CUndoProjectShapeInsert = CUndoListChange<CProjectShape, ProjectList::ProjectShape, true>;
using CUndoProjectShapeRemove = CUndoListChange<CProjectShape, ProjectList::ProjectShape, false>;
using CUndoProjectShapeRenumber = CUndoListRenumber<CProjectShape, ProjectList::ProjectShape>;
using CUndoControlsViewportInsert = CUndoListChange<CControlsViewport, ProjectList::ControlsViewport, true>;
using CUndoControlsViewportRemove = CUndoListChange<CControlsViewport, ProjectList::ControlsViewport, false>;
using CUndoLinkedFileInsert = CUndoListChange<CLinkedFile, ProjectList::LinkedFile, true>;
using CUndoLinkedFileRemove = CUndoListChange<CLinkedFile, ProjectList::LinkedFile, false>;

// Move items: the object and its point before the change; Undo and Redo swap it with the
// present one.

class CUndoComponentMove : public CUndoObjectItem {
    DECLARE_DYNAMIC(CUndoComponentMove)

public:
    // Keeps the component's present insertion point.
    explicit CUndoComponentMove(CComponent* component);
    // Puts the component at the kept point (redrawn, connectors re-routed), keeping the point it
    // had.
    void Undo(CProject* project) override;
    CComponent* GetComponent() const;
    const CPointD& GetPoint() const { return m_Point; }

private:
    CPointD m_Point; // drawing units: the insertion point on the other side of the change
};

class CUndoAnnotationMove : public CUndoObjectItem {
    DECLARE_DYNAMIC(CUndoAnnotationMove)

public:
    // Keeps the annotation's present offset.
    explicit CUndoAnnotationMove(CAnnotation* annotation);
    void Undo(CProject* project) override;
    CAnnotation* GetAnnotation() const;
    const CPointD& GetPoint() const { return m_Point; }

private:
    CPointD m_Point; // inches: the offset on the other side of the change
};

// Modify items: the object and a snapshot of its data (owned). Undo and Redo copy the snapshot
// into the object and keep a snapshot of what it held; the new snapshot is made before the
// object changes, so a failed allocation leaves the object as it was.

class CUndoComponentModify : public CUndoObjectItem {
    DECLARE_DYNAMIC(CUndoComponentModify)

public:
    // Keeps a clone of the component as it is now.
    explicit CUndoComponentModify(CComponent* component);
    ~CUndoComponentModify() override;
    // Swaps, then the component and the accessories attached to it are rebuilt from their
    // symbols, their connectors re-routed and their outermost containers refitted.
    void Undo(CProject* project) override;
    CComponent* GetComponent() const;
    const CComponent* GetSnapshot() const { return m_pSaved; }

private:
    CComponent* m_pSaved; // owned
};

class CUndoConnectorModify : public CUndoObjectItem {
    DECLARE_DYNAMIC(CUndoConnectorModify)

public:
    explicit CUndoConnectorModify(CConnector* connector);
    ~CUndoConnectorModify() override;
    // Both swap the kept state in. The connector's route is its items' to decide: an undo holds
    // it against refitting until its latest item has put the earlier state back (components
    // moved back before that would bend the later state it keeps); a redo holds it from its
    // first item on (components moved on after that would bend the state it put in).
    void Undo(CProject* project) override;
    void Redo(CProject* project) override;
    CConnector* GetConnector() const;
    const CConnector* GetSnapshot() const { return m_pSaved; }

private:
    void Swap(CProject* project);
    CConnector* m_pSaved; // owned
};

class CUndoAnnotationModify : public CUndoObjectItem {
    DECLARE_DYNAMIC(CUndoAnnotationModify)

public:
    explicit CUndoAnnotationModify(CAnnotation* annotation);
    ~CUndoAnnotationModify() override;
    void Undo(CProject* project) override;
    CAnnotation* GetAnnotation() const;
    const CAnnotation* GetSnapshot() const { return m_pSaved; }

private:
    CAnnotation* m_pSaved; // owned
};

class CUndoPhysicalConnectionModify : public CUndoObjectItem {
    DECLARE_DYNAMIC(CUndoPhysicalConnectionModify)

public:
    explicit CUndoPhysicalConnectionModify(CPhysicalConnection* connection);
    ~CUndoPhysicalConnectionModify() override;
    void Undo(CProject* project) override;
    CPhysicalConnection* GetConnection() const;
    const CPhysicalConnection* GetSnapshot() const { return m_pSaved; }

private:
    CPhysicalConnection* m_pSaved; // owned
};

// ---- One undo step: its items in the order they were recorded. Not polymorphic.

class CUndoLevel {
public:
    explicit CUndoLevel(CProject* project);
    // Deletes every item.
    ~CUndoLevel();
    CUndoLevel(const CUndoLevel&) = delete;
    CUndoLevel& operator=(const CUndoLevel&) = delete;

    // Deletes every item through its virtual destructor, first to last, and empties the level.
    void DeleteAllItems();
    // The stack's name for emptying a level that is reused for a new step.
    void Clear() { DeleteAllItems(); }
    int GetSize() const { return static_cast<int>(m_ItemArray.GetSize()); }
    CUndoItem* GetItem(int index) const { return m_ItemArray.GetAt(index); }
    // Appends the item (the level owns it); with compact, then drops the redundant items.
    void AddItem(CUndoItem* item, bool compact);
    // Drops every item j for which an earlier item i answers Redundant (IsSameAs), keeping the
    // order of the rest.
    void Compact();
    // With the project's undo recording suspended and in one list batch (each list's array
    // written once): undoes the items from the last to the first, then recalculates the project
    // once.
    void Undo();
    // The same, redoing the items from the first to the last.
    void Redo();

private:
    // The removal items of a step that removed many objects of the drawn lists (a deleted
    // selection and its cascades) put back, or taken out again, one pass over each list for
    // all of them instead of one change per item: the places come out as the replay item by
    // item gives them. Only for a level of removal items of the lists that wait for the end of
    // a batch, many of them in one list at least; false, and nothing done, otherwise. A list
    // with few items, or whose objects are not as the items say, is replayed item by item.
    bool ReplayRemovalsInBulk(bool undo);
    // Whether an item of the level answers Redundant for item. List items never do and are
    // never so answered; an item of one object is so answered exactly by the items of its class
    // or a base class for the same object, which m_Keys holds; every other item is asked.
    bool IsRedundant(const CUndoItem* item) const;
    // Enters a kept item in m_Keys or m_Others.
    void Register(CUndoItem* item);

    struct KeyHash {
        std::size_t operator()(const std::pair<const CRuntimeClass*, const CObject*>& key) const
        {
            return std::hash<const void*>()(key.first) * 31u ^ std::hash<const void*>()(key.second);
        }
    };

    // How many items ahead of the replay the two hints of CUndoItem::Prefetch are given: far
    // enough for the loads to arrive, near enough that the lists have changed little since.
    static constexpr INT_PTR PrefetchFar = 16;
    static constexpr INT_PTR PrefetchNear = 8;
    // A list takes its items in one pass when it has at least this many and they are at least
    // a sixteenth of the list: below that, one change per item costs less than the pass.
    static constexpr std::size_t BulkMinimum = 32;
    static constexpr std::size_t BulkShare = 16;

    CProject* m_pProject; // not owned
    CUndoItemArray m_ItemArray;
    // Class and object of each item of one object (CUndoObjectItem) in the level.
    std::unordered_set<std::pair<const CRuntimeClass*, const CObject*>, KeyHash> m_Keys;
    // The items that are neither list items nor items of one object, in order; not owned.
    std::vector<CUndoItem*> m_Others;
    // No item is redundant: an added item need only be checked against the others, which gives
    // what a compaction of the whole level would.
    bool m_bCompact = true;
};

using CUndoLevelArray = CMyPtrArray<CUndoLevel>; // owned by the project; oldest first

// ---- Linked-data items (linked files are not drawn: replaying their items redraws nothing).

// The list items of linked-data records: the record's position in the data list of the linked
// file at the file position in the project's list of linked files (GetList is LinkedDataList).
class CUndoLinkedDataItem : public CUndoListItem {
    DECLARE_DYNAMIC(CUndoLinkedDataItem)

public:
    CLinkedData* GetLinkedData() const;
    int GetFileIndex() const { return m_FileIndex; }

protected:
    CUndoLinkedDataItem(CLinkedData* record, int index, int fileIndex, bool insert);

    // As for the project's lists; the record is looked for in the file at the file position, and
    // goes back only while that file is there (else the item keeps it).
    void TakeOut(CProject* project) override;
    void PutBack(CProject* project) override;

private:
    int m_FileIndex;
};

class CUndoLinkedDataInsert : public CUndoLinkedDataItem {
    DECLARE_DYNAMIC(CUndoLinkedDataInsert)

public:
    CUndoLinkedDataInsert(CLinkedData* record, int index, int fileIndex);
};

class CUndoLinkedDataRemove : public CUndoLinkedDataItem {
    DECLARE_DYNAMIC(CUndoLinkedDataRemove)

public:
    CUndoLinkedDataRemove(CLinkedData* record, int index, int fileIndex);
};

// ---- Modify items of the object classes that later work builds, and the project's settings
// item. Those that copy objects through operations their classes do not have yet (clone and
// copy-from) are declared only: each is defined with its object class after the pattern of
// CUndoConnectorModify. The settings item is defined with the project copy (CProjectCopy.cpp).

// A transfer-air record: a copy of its state before the change, swapped back on undo and redo.
class CUndoTransferAirModify : public CUndoObjectItem {
    DECLARE_DYNAMIC(CUndoTransferAirModify)

public:
    explicit CUndoTransferAirModify(CTransferAir* transferAir);
    ~CUndoTransferAirModify() override;
    void Undo(CProject* project) override;
    CTransferAir* GetTransferAir() const;

private:
    CTransferAir* m_pSaved; // owned
};
// Any floor-plan object, walls and rooms included: a clone of its state before the change, put
// back through the object's CopyFrom (defined with the undo items of the connectors).
class CUndoFloorPlanObjModify : public CUndoObjectItem {
    DECLARE_DYNAMIC(CUndoFloorPlanObjModify)

public:
    explicit CUndoFloorPlanObjModify(CFloorPlanObj* obj);
    ~CUndoFloorPlanObjModify() override;
    void Undo(CProject* project) override;
    CFloorPlanObj* GetFloorPlanObj() const;
    const CFloorPlanObj* GetSnapshot() const { return m_pSaved; }

private:
    CFloorPlanObj* m_pSaved; // owned
};
class CUndoProjectShapeModify : public CUndoObjectItem {
    DECLARE_DYNAMIC(CUndoProjectShapeModify)

public:
    // Keeps a clone of the shape's present state; undo and redo exchange the two.
    explicit CUndoProjectShapeModify(CProjectShape* shape);
    ~CUndoProjectShapeModify() override;
    void Undo(CProject* project) override;
    CProjectShape* GetShape() const;
    const CProjectShape* GetSnapshot() const { return m_pSaved; }

private:
    CProjectShape* m_pSaved; // owned
};
class CUndoControlsViewportModify : public CUndoObjectItem {
public:
    explicit CUndoControlsViewportModify(CControlsViewport* viewport);
    CControlsViewport* GetViewport() const;
};
class CUndoLinkedFileModify : public CUndoObjectItem {
public:
    explicit CUndoLinkedFileModify(CLinkedFile* file);
    CLinkedFile* GetLinkedFile() const;
};
class CUndoLinkedDataModify : public CUndoObjectItem {
public:
    explicit CUndoLinkedDataModify(CLinkedData* record);
    CLinkedData* GetLinkedData() const;
};
// The project's settings and tables, not its object lists: a settings copy of the project taken
// before the change. Undo takes a fresh copy, assigns the kept one to the project, marks it
// modified and keeps the fresh one, so that redo is the same swap. Redundant after another of
// the same project in the same step.
class CUndoProjectModify : public CUndoObjectItem {
    DECLARE_DYNAMIC(CUndoProjectModify)

public:
    explicit CUndoProjectModify(CProject* project);
    ~CUndoProjectModify() override;
    void Undo(CProject* project) override;
    CProject* GetProject() const;
    const CProject* GetSnapshot() const { return m_pSaved; }

private:
    CProject* m_pSaved; // owned
};
