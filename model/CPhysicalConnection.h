// A physical connection: one display object sits inside another (a section in an air handler,
// a device in a space, a window in a wall, a drive in its equipment). It carries no flow and is
// never drawn. The project owns the records of its list; a record never owns its objects.
#pragma once

#include "model/ClassTags.h"
#include "model/CMyArray.h"
#include "platform/core/CObject.h"
#include "platform/core/Types.h"

class CArchive;
class CProject;
class CProjectDispObj;
class CQuorvexFile;

class CPhysicalConnection : public CObject {
    DECLARE_DYNAMIC(CPhysicalConnection)

public:
    explicit CPhysicalConnection(CProject* project = nullptr);
    CPhysicalConnection(CProject* project, CProjectDispObj* container, CProjectDispObj* contained);
    CPhysicalConnection(const CPhysicalConnection& other) = default;
    CPhysicalConnection& operator=(const CPhysicalConnection& other) = default;
    ~CPhysicalConnection() override = default;

    // The two ends as global object indexes of the project (-1 for none). Loading takes the
    // file's project and resolves both indexes; an index that names nothing gives null.
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    WORD m_ClassTag = ClassTag::PhysicalConnection;
    CProjectDispObj* m_pContainer = nullptr; // the object that holds the other; not owned
    CProjectDispObj* m_pContained = nullptr; // the object held; not owned
    CProject* m_pProject = nullptr;          // the project whose list holds the record; not owned
};

class CPhysicalConnectionArray : public CMyObArray<CPhysicalConnection> {};
