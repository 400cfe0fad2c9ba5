// Objects of the project as a record stores them: by their global index in the project (-1 for
// none), the form every record that refers to another object uses.
#pragma once

#include "model/project/CProject.h"
#include "platform/core/CArchive.h"

// The stored index of an object: its global index in the project, -1 for none.
inline int StoredIndex(const CProject* project, const CProjectDispObj* object)
{
    return object && project ? project->GetObjectIndex(object) : -1;
}

// The project object a stored index names, when it is of the class; null otherwise.
template <class T> T* FindStoredObject(const CProject* project, int index)
{
    if (index < 0 || !project)
        return nullptr;
    CProjectDispObj* object = project->GetObjectByIndex(index);
    return object && object->IsKindOf(T::RuntimeClassInfo()) ? static_cast<T*>(object) : nullptr;
}

// A count (DWORD), then the stored index of each object.
template <class TArray> void StoreIndexes(CArchive& ar, const CProject* project, const TArray& objects)
{
    ar << static_cast<DWORD>(objects.GetSize());
    for (const CProjectDispObj* obj : objects)
        ar << StoredIndex(project, obj);
}

// Reads a count and as many indexes; keeps the objects of the array's class, in order.
template <class TArray> void LoadIndexes(CArchive& ar, const CProject* project, TArray& objects)
{
    using T = typename TArray::element_type;
    DWORD count = 0;
    ar >> count;
    ar.CheckCount(count, sizeof(int));
    objects.RemoveAll();
    for (DWORD i = 0; i < count; ++i) {
        int index = -1;
        ar >> index;
        if (T* obj = FindStoredObject<T>(project, index))
            objects.Add(obj);
    }
}
