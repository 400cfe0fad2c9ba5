// A transfer-air record of an older project file: air leaving one space and entering another.
// Either end is a space of the project or, for a room that is not modelled, a free text. A
// record joining a removed space is removed with it.
//
// The class belongs to the air distribution components, which define it. Only what the
// project's lists ask of it is declared so far. Whoever changes the ends of a listed record
// without recording its modify undo item tells the project (CProject::NoteRelationsChanged):
// the project indexes the records by their spaces.
#pragma once

#include "model/CProjectDispObj.h"

class CProject;
class CSpace;

class CTransferAir : public CProjectDispObj {
    DECLARE_DYNAMIC(CTransferAir)

public:
    // A new record of the project: no spaces, no airflow; not yet in the project.
    explicit CTransferAir(CProject* project);

    CSpace* m_pFromSpace = nullptr; // the space the air leaves; not owned; null when the end is a text
    CSpace* m_pToSpace = nullptr;   // the space the air enters; not owned; null when the end is a text
};
