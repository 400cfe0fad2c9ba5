#include "model/CLinkedFile.h"

#include "model/CLinkedData.h"

IMPLEMENT_DYNAMIC(CLinkedFile, CObject)

CLinkedFile::CLinkedFile() = default;

CLinkedFile::~CLinkedFile()
{
    for (INT_PTR i = 0; i < m_LinkedDataArray.GetSize(); ++i)
        delete m_LinkedDataArray.GetAt(i);
    m_LinkedDataArray.RemoveAll();
}
