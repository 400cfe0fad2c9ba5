// A component sheet holding only the pages that every component sheet appends (notes,
// additional cost, related documents, hidden annotations): what a look at those pages alone
// opens, in the screenshot tool as in the tests.
#pragma once

#include "model/CComponent.h"
#include "pages/CPPAnnotationsHidden.h"
#include "pages/CPPCoordinationCostAdditional.h"
#include "pages/CPPCoordinationRelatedDocuments.h"
#include "pages/CPPNotes.h"
#include "sheets/CPSCommonProjectDispObj.h"

#include <memory>
#include <string>

class CPSSharedPages : public CPSCommonComponent<CComponent> {
public:
    explicit CPSSharedPages(const CObArray& selection);
    ~CPSSharedPages() override;

    // The page called "notes", "cost", "documents" or "hidden"; null for any other name.
    CPropertyPage* PageNamed(const std::string& name) const;

    std::unique_ptr<CPPNotes> m_Notes;
    std::unique_ptr<CPPCoordinationCostAdditional> m_Cost;
    std::unique_ptr<CPPCoordinationRelatedDocuments> m_Documents;
    std::unique_ptr<CPPAnnotationsHidden> m_Hidden;
};
