// One record of a linked load file: it ties one item imported from the file (a system, zone,
// room or space) to one component of the project. The records of a file are owned by their
// CLinkedFile; the project removes the record of a component it removes.
//
// This is the part every record kind shares; the kinds of the load import derive from it with
// their names and imported values.
#pragma once

#include "model/ClassTags.h"
#include "platform/core/CObject.h"
#include "platform/core/Types.h"

class CArchive;
class CComponent;
class CQuorvexFile;

class CLinkedData : public CObject {
    DECLARE_DYNAMIC(CLinkedData)

public:
    // Not active, no component.
    CLinkedData() = default;
    CLinkedData(const CLinkedData& other) = default;
    CLinkedData& operator=(const CLinkedData& other) = default;
    ~CLinkedData() override = default;
    // A new record of this one's class with the same fields.
    virtual CLinkedData* Clone() const { return new CLinkedData(*this); }

    // The record version, the active flag and the component as a global object index of the
    // file's project (-1 for none). Loading refuses any version but the current one and links
    // the index only to a component of the project.
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    WORD m_ClassTag = ClassTag::LinkedData;
    BYTE m_Active = 0;                 // the record takes part in updates
    CComponent* m_Component = nullptr; // the linked component of the project; not owned
};
