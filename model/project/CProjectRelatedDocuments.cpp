// The project's related documents that belong to given objects. Kept apart from the other
// site and folder operations because it needs the related-document class's definitions.
#include "model/project/CProject.h"

#include "model/CRelatedDocument.h"

void CProject::GetRelatedDocumentsForObjects(CMyObArray<CRelatedDocument>& out, const CProjectDispObjArray& objects)
{
    const CString folder = GetRelatedDocumentsFolder();
    for (INT_PTR i = 0; i < m_RelatedDocumentArray.GetSize(); ++i)
        m_RelatedDocumentArray[i]->ApplyLocalRoot(folder);

    out.RemoveAll();
    for (INT_PTR i = 0; i < m_RelatedDocumentArray.GetSize(); ++i) {
        CRelatedDocument* document = m_RelatedDocumentArray[i];
        bool linked = false;
        for (INT_PTR k = 0; k < objects.GetSize() && !linked; ++k)
            linked = document->IsRelatedTo(objects[k]);
        if (linked && document->LocalFileExists())
            out.Add(document);
    }
}
