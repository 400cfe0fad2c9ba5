// One record of a linked load file: it ties one item imported from the file (a room, zone, space
// or load) to one component of the project. The records of a file are owned by their
// CLinkedFile; the project removes the record of a component it removes.
//
// The class belongs to the load import, which defines it with its record kinds. Only what the
// project's lists ask of it is declared so far.
#pragma once

#include "platform/core/CObject.h"

class CComponent;

class CLinkedData : public CObject {
    DECLARE_DYNAMIC(CLinkedData)

public:
    CComponent* m_Component = nullptr; // the linked component of the project; not owned
};
