// Linked files and their records belong to the load import, which is not built yet. Until it is,
// the project's tests and benchmarks link these definitions: a link of no kind that owns its
// records, as the project relies on. When the load import defines the classes, this stand-in
// goes.
#include "model/CLinkedData.h"
#include "model/CLinkedFile.h"

IMPLEMENT_DYNAMIC(CLinkedData, CObject)
IMPLEMENT_DYNAMIC(CLinkedFile, CObject)

CLinkedFile::CLinkedFile() = default;

CLinkedFile::~CLinkedFile()
{
    for (INT_PTR i = 0; i < m_LinkedDataArray.GetSize(); ++i)
        delete m_LinkedDataArray.GetAt(i);
    m_LinkedDataArray.RemoveAll();
}
