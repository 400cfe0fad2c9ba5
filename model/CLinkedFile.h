// A link to a file of an outside load-calculation program, with the records (CLinkedData) that
// tie the file's items to components of the project. The project keeps the links in its
// m_LinkedFileArray and removes a link whose record list a component removal leaves empty.
//
// The class belongs to the load import, which defines it with its file kinds. Only what the
// project's lists ask of it is declared so far.
#pragma once

#include "model/CLinkedData.h"
#include "model/CMyArray.h"
#include "platform/core/CObject.h"

class CLinkedFile : public CObject {
    DECLARE_DYNAMIC(CLinkedFile)

public:
    // A link of no kind with an empty path; not yet in the project.
    CLinkedFile();
    // Deletes every record of m_LinkedDataArray.
    ~CLinkedFile() override;

    CMyObArray<CLinkedData> m_LinkedDataArray; // the file's records, owned
};
