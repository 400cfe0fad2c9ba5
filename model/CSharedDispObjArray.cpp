#include "model/CSharedDispObjArray.h"

#include "model/CDispObj.h"

CSharedDispObjArray::List::~List()
{
    // Before the store that holds their memory.
    for (CDispObj* primitive : m_Primitives)
        delete primitive;
}

CSharedDispObjArray CSharedDispObjArray::MakeOriented(const CDispObjArray& source, BYTE operation, const CRectD& box,
                                                      double sx, double sy)
{
    std::size_t storeBytes = 0;
    for (const CDispObj* primitive : source)
        storeBytes += primitive->GetStoreBytes();
    auto list = std::make_shared<List>(storeBytes);
    list->m_Primitives.reserve(static_cast<std::size_t>(source.GetSize()));
    for (const CDispObj* primitive : source) {
        std::unique_ptr<CDispObj> copy(primitive->CloneIn(list->m_Store));
        if (!copy)
            continue;
        copy->Orient(operation, box);
        copy->Scale(sx, sy);
        list->m_Primitives.push_back(copy.release());
    }
    return CSharedDispObjArray(std::move(list));
}
