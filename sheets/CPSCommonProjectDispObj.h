// The part of the edit protocol that depends on the edited class T: the working copy is a T,
// an apply copies the modified fields into a copy of each object, compares with T's own
// difference test, records the object's undo item and assigns. Each page family instantiates
// these for its class.
#pragma once

#include "model/CComponent.h"
#include "model/CEquipment.h"
#include "model/CProjectDispObj.h"
#include "model/project/CProject.h"
#include "sheets/CPPCommon.h"
#include "sheets/CPSCommon.h"

template <typename T> class CPSCommonProjectDispObj : public CPSCommon {
public:
    CPSCommonProjectDispObj(DWORD flags) : CPSCommon(flags, static_cast<UINT>(s_nLastPage)) {}

    // The page active when the last sheet of this class closed: the next one opens on it.
    static inline int s_nLastPage = 0;

    T* GetWorkingCopyT() const { return static_cast<T*>(m_pWorkingCopy); }
    T* GetTargetT() const { return static_cast<T*>(m_pTarget); }
    T* GetObjectT(int index) const { return DYNAMIC_DOWNCAST_<T>(GetObject(index), T::RuntimeClassInfo()); }

    // Every edited object takes its location from its own field.
    virtual bool IsLocationEditable()
    {
        for (INT_PTR i = 0; i < m_Objects.GetSize(); ++i)
            if (auto* object = DYNAMIC_DOWNCAST(CProjectDispObj, m_Objects[i]); object && !object->HasOwnLocation())
                return false;
        return true;
    }

    // The object records its undo item, then takes the target's values.
    virtual void AfterApply(CProjectDispObj* object)
    {
        object->RecordUndo();
        *static_cast<T*>(object) = *GetTargetT();
    }
    // Further changes after the write-back; true when something changed.
    virtual bool ApplyRelated(CProjectDispObj* /*object*/) { return false; }
    virtual void RecalculateProject()
    {
        if (CProject* project = GetProject())
            project->Calculate(false);
    }

    void Refresh() override
    {
        if (T* first = GetObjectT(0)) {
            first->UpdateIfModified();
            delete m_pWorkingCopy;
            m_pWorkingCopy = new T(*first);
        }
        CPSCommon::Refresh();
    }

    void Apply(bool force) override
    {
        bool changed = false;
        bool several = m_Objects.GetSize() > 1;
        for (INT_PTR i = 0; i < m_Objects.GetSize(); ++i) {
            T* object = GetObjectT(static_cast<int>(i));
            if (!object)
                continue;
            m_nTargetIndex = static_cast<int>(i);
            if (several) {
                m_pTarget = new T(*object);
                for (int p = 0; p < GetPageCount(); ++p)
                    if (auto* page = DYNAMIC_DOWNCAST(CPPCommon, GetPage(p)))
                        page->ApplyModified();
            } else {
                m_pTarget = m_pWorkingCopy;
            }
            if (object->Differs(*GetTargetT())) {
                AfterApply(object);
                UpdateAndRedraw(object);
                changed = true;
            }
            changed = ApplyRelated(object) || changed;
            if (several)
                delete m_pTarget;
            m_pTarget = nullptr;
        }
        if (!changed && !force)
            return;
        RecalculateProject();
        if (changed && GetObjectT(0))
            *GetWorkingCopyT() = *GetObjectT(0);
    }

    void SetLastPage(int page) override { s_nLastPage = page; }

protected:
    // Views redrawn, attachments rebuilt, connectors re-routed (components); other objects
    // redraw themselves.
    static void UpdateAndRedraw(CProjectDispObj* object)
    {
        if (auto* component = DYNAMIC_DOWNCAST(CComponent, object))
            component->UpdateAndRedraw();
        else
            object->Invalidate();
    }
};

template <typename T> class CPSCommonEquipment : public CPSCommonProjectDispObj<T> {
public:
    using CPSCommonProjectDispObj<T>::CPSCommonProjectDispObj;
    // Set and consumed by the equipment selection pages.
    bool m_bSelectionStale = false;
};

template <typename T> class CPSCommonComponent : public CPSCommonEquipment<T> {
public:
    using CPSCommonEquipment<T>::CPSCommonEquipment;

    // Clearing the companion (integral controller) flag removes its accessory and reconnects;
    // setting it removes the connectors of the control ports.
    void AfterApply(CProjectDispObj* object) override
    {
        auto* component = DYNAMIC_DOWNCAST(CComponent, object);
        bool before = component && component->m_bIntegralController;
        CPSCommonEquipment<T>::AfterApply(object);
        if (!component)
            return;
        bool after = component->m_bIntegralController;
        CProject* project = component->m_pProject;
        if (before && !after && project) {
            CComponent* accessory = project->FindAccessoryComponent(component, 12);
            if (accessory && accessory != component) {
                project->RemoveObject(accessory);
                project->ReconnectAllComponents();
            }
        } else if (!before && after) {
            component->RemoveSecondPortConnectors();
        }
    }
};

template <typename T, typename G> class CPSCommonComponentGroupChild : public CPSCommonComponent<T> {
public:
    CPSCommonComponentGroupChild(DWORD flags, G* undoGroup, G* ownerGroup)
        : CPSCommonComponent<T>(flags), m_pUndoGroup(undoGroup), m_pOwnerGroup(ownerGroup)
    {
    }

    // The group records the unit's change when the unit lives in the group being undone;
    // otherwise (no group, or the two groups differ) the unit records its own item, so that
    // every applied change can be undone.
    void AfterApply(CProjectDispObj* object) override
    {
        if (m_pUndoGroup && m_pUndoGroup == m_pOwnerGroup) {
            m_pUndoGroup->RecordUndo();
            *static_cast<T*>(object) = *this->GetTargetT();
            return;
        }
        CPSCommonComponent<T>::AfterApply(object);
    }

    void RecalculateProject() override
    {
        if (m_pOwnerGroup)
            m_pOwnerGroup->Recalculate();
        else
            CPSCommonComponent<T>::RecalculateProject();
    }

    G* m_pUndoGroup;
    G* m_pOwnerGroup;
};

// Base of a class's pages: the working copy as a T, refreshed at every comparison.
template <typename T, typename S> class CPPCommonProjectDispObj : public CPPCommon {
public:
    CPPCommonProjectDispObj(S* sheet, const CDialogTemplate* pTemplate) : CPPCommon(sheet, pTemplate), m_pSheetT(sheet)
    {
    }

    void CompareSelection() override { m_pWorkingCopy = m_pSheetT ? m_pSheetT->GetWorkingCopyT() : nullptr; }
    T* GetTarget() const { return m_pSheetT ? m_pSheetT->GetTargetT() : nullptr; }
    T* GetObject(int index) const { return m_pSheetT ? m_pSheetT->GetObjectT(index) : nullptr; }

    T* m_pWorkingCopy = nullptr;

protected:
    S* m_pSheetT;
};
