// A transfer-air record of an older project file: air leaving one space and entering another,
// with its airflow in each design season. Either end is a space of the project or, for a room
// that is not modelled, a free text; a linked space wins over the text of its end. Nothing
// creates new records: they carry the data of older files until the user has converted it. A
// record joining a removed space is removed with it.
//
// Whoever changes the ends of a listed record without recording its modify undo item tells the
// project (CProject::NoteRelationsChanged): the project indexes the records by their spaces.
#pragma once

#include "model/CProjectDispObj.h"

class CArchive;
class CProject;
class CQuorvexFile;
class CSpace;

class CTransferAir : public CProjectDispObj {
    DECLARE_DYNAMIC(CTransferAir)

public:
    // A new record of the project: no spaces, empty texts, no airflow; not yet in the project.
    explicit CTransferAir(CProject* project);
    // The display-object part, then CopyFields.
    CTransferAir(const CTransferAir& other);
    CTransferAir& operator=(const CTransferAir& other);
    ~CTransferAir() override = default;

    // Class tag, no spaces, no airflow; the texts stay.
    void Reset();
    // Both space links, both texts and both airflows of the other record.
    void CopyFields(const CTransferAir& other);
    // Equal when both space links, both texts and both airflows are (what an edit can change).
    bool operator==(const CTransferAir& other) const;
    bool operator!=(const CTransferAir& other) const { return !(*this == other); }

    using CProjectDispObj::Serialize;
    // The display-object part, then per end its space as a global object index (-1 for none)
    // followed, for an end without a space, by its text; then the airflow pair. Loading refuses
    // any version but the current one, takes the project from the file and links an end only
    // to a space; the text of an end is read only when its index names no object.
    void Serialize(CArchive& ar, CQuorvexFile* file) override;

    CSpace* m_pFromSpace = nullptr; // the space the air leaves; not owned; null when the end is a text
    CString m_FromName;             // the leaving end when no space is linked
    CSpace* m_pToSpace = nullptr;   // the space the air enters; not owned; null when the end is a text
    CString m_ToName;               // the entering end when no space is linked
    double m_Airflow[2] = {0.0, 0.0}; // cfm (quantity 1100): heating season, cooling season
};
