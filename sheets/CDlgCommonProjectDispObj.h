// The dialog form of the multi-object edit protocol: a dialog over the selected objects of one
// class T. It keeps the objects of T from the selection (in selection order), a working copy of
// the first one that the controls edit, and during an apply the candidate written to each
// object. An apply walks the objects: the candidate is the working copy itself when one object
// is edited, otherwise a copy of the object onto which only the fields the user changed are
// written; an object that then differs records its undo item, is redrawn and takes the
// candidate. OK saves the controls (with their checks), applies and closes.
//
// A dialog derived from it calls TakeSelection at the end of its constructor, when its own
// CompareSelection can run.
#pragma once

#include "model/CProjectDispObj.h"
#include "model/ObjectArrays.h"
#include "model/project/CProject.h"
#include "platform/core/Exceptions.h"
#include "platform/core/MessageBox.h"
#include "sheets/CDlgCommon.h"

#include <memory>
#include <type_traits>

template <class T> class CDlgCommonProjectDispObj : public CDlgCommon {
public:
    // The selection must hold at least one object (else the invalid-argument exception); the
    // dialog's project is the first object's.
    CDlgCommonProjectDispObj(const CDialogTemplate* pTemplate, const CObArray& selection)
        : CDlgCommon(pTemplate, FirstProjectOf(selection))
    {
    }

    T* GetWorkingCopy() const { return m_pWorkingCopy.get(); }
    T* GetObjectT(int index) const { return DYNAMIC_DOWNCAST_<T>(GetObject(index), T::RuntimeClassInfo()); }
    int GetObjectCount() const { return static_cast<int>(m_Objects.GetSize()); }

    // Fills the working copy from the first object and marks the controls whose values differ
    // among the objects indeterminate. Base: the copy only.
    virtual void CompareSelection() { TakeWorkingCopy(); }
    // Writes the fields the user changed from the working copy into the candidate.
    virtual void ApplyModified(T& /*candidate*/) {}
    // The class whose objects the dialog keeps from the selection.
    virtual const CRuntimeClass* GetEditedClass() const { return T::RuntimeClassInfo(); }
    // A copy of an object (the caller owns it): the working copy and the candidates. A dialog
    // over an abstract class copies through the objects' own classes.
    virtual T* CopyOf(const T& object)
    {
        if constexpr (std::is_abstract_v<T>)
            return nullptr;
        else
            return new T(object);
    }
    // The object takes the candidate's data.
    virtual void Assign(T& object, const T& candidate) { object = candidate; }
    // A new candidate for one object of several (the caller owns it).
    virtual T* MakeCandidate(const T& object) { return CopyOf(object); }
    virtual bool CandidateDiffers(const T& object, const T& candidate) { return object.Differs(candidate); }
    // The object records its undo item, is redrawn and takes the candidate.
    virtual void ApplyToObject(T& object, const T& candidate)
    {
        object.RecordUndo();
        object.Invalidate();
        Assign(object, candidate);
        object.Invalidate();
        object.SetProjectModified();
    }
    // Further changes after an object took its candidate; true when something changed.
    virtual bool ApplyRelated(T& /*object*/) { return false; }
    virtual void AfterApply() {}

    // Applies the working copy to the selection; true when an object changed. When something
    // changed the dialog shows the applied state again.
    bool Apply(bool force)
    {
        bool changed = false;
        const bool several = m_Objects.GetSize() > 1;
        for (int i = 0; i < GetObjectCount(); ++i) {
            T* object = GetObjectT(i);
            if (!object || !m_pWorkingCopy)
                continue;
            std::unique_ptr<T> fresh;
            if (several || m_bCandidatePerObject) {
                fresh.reset(MakeCandidate(*object));
                if (!fresh)
                    continue;
                ApplyModified(*fresh);
                m_pCandidate = fresh.get();
            } else {
                m_pCandidate = m_pWorkingCopy.get();
            }
            if (CandidateDiffers(*object, *m_pCandidate)) {
                ApplyToObject(*object, *m_pCandidate);
                changed = true;
            }
            changed = ApplyRelated(*object) || changed;
            m_pCandidate = nullptr;
        }
        if (!changed && !force)
            return false;
        AfterApply();
        if (changed) {
            m_IndeterminateIds.clear();
            CompareSelection();
        }
        return changed;
    }

protected:
    // Keeps the objects of T, brings the first up to date and compares the selection.
    void TakeSelection(const CObArray& selection)
    {
        SetObjects(GetEditedClass(), selection);
        if (T* first = GetObjectT(0))
            first->UpdateIfModified();
        CompareSelection();
    }
    // The working copy becomes a copy of the first object.
    void TakeWorkingCopy()
    {
        if (T* first = GetObjectT(0))
            m_pWorkingCopy.reset(CopyOf(*first));
    }

    // The controls are read with their checks; a refused value keeps the dialog open.
    void OnOK() override
    {
        if (!UpdateData(TRUE))
            return;
        Apply(false);
        EndDialog(IDOK);
    }

    std::unique_ptr<T> m_pWorkingCopy;
    T* m_pCandidate = nullptr; // during Apply; not owned
    // Every object gets a candidate of its own, also when it is the only one (a working copy
    // of a base class cannot stand for objects of several classes).
    bool m_bCandidatePerObject = false;

private:
    static CProject* FirstProjectOf(const CObArray& selection)
    {
        if (selection.GetSize() == 0)
            throw CInvalidArgException();
        auto* first = DYNAMIC_DOWNCAST(CProjectDispObj, selection.GetAt(0));
        return first ? first->m_pProject : nullptr;
    }
};
