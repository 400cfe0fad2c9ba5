// A document related to equipment of the project (literature, submittals, drawings, ...),
// kept in the project's related-documents folder. Only what the project's look-ups use is
// declared so far; the related-documents work defines the class with its records and files.
#pragma once

#include "model/CMyArray.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class CEquipment;
class CProjectDispObj;

class CRelatedDocument : public CObject {
public:
    // The related-documents folder of the project: the document's kind folder and local paths
    // are worked out below it.
    void SetRoot(const CString& root);
    // The object is one of those the document is linked to.
    bool IsLinkedTo(const CProjectDispObj* obj) const;
    // The document's file exists in its local folder.
    bool LocalFileExists() const;
    // The equipment is in the document's list of related equipment.
    bool IsRelatedTo(const CEquipment* equipment) const;
    // Removes every entry of the equipment from that list (the project removes the equipment).
    void RemoveEquipment(const CEquipment* equipment);

    CMyArray<CEquipment*, CEquipment*> m_EquipmentArray; // the equipment the document belongs to; not owned
    CString m_Root;                                      // the related-documents folder
};
