#include "pages/CPSSharedPages.h"

CPSSharedPages::CPSSharedPages(const CObArray& selection) : CPSCommonComponent<CComponent>(0)
{
    SetObjects(RUNTIME_CLASS(CComponent), selection, nullptr);
    m_Notes = std::make_unique<CPPNotes>(this);
    AddPage(m_Notes.get());
    m_Cost = std::make_unique<CPPCoordinationCostAdditional>(this);
    AddPage(m_Cost.get());
    m_Documents = std::make_unique<CPPCoordinationRelatedDocuments>(this);
    AddPage(m_Documents.get());
    m_Hidden = std::make_unique<CPPAnnotationsHidden>(this);
    AddPage(m_Hidden.get());
    Refresh();
}

CPSSharedPages::~CPSSharedPages()
{
    DestroyWindow();
}

CPropertyPage* CPSSharedPages::PageNamed(const std::string& name) const
{
    if (name == "cost")
        return m_Cost.get();
    if (name == "documents")
        return m_Documents.get();
    if (name == "hidden")
        return m_Hidden.get();
    return name == "notes" ? m_Notes.get() : nullptr;
}
