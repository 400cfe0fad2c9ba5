// Chooses the maker and the type of a condensate neutralizer before the view inserts one (the
// shared maker and type choice of the insert dialogs).
#pragma once

#include "app/CDlgInsertCatalogueChoice.h"

class CDlgInsertCondensateNeutralizer : public CDlgInsertCatalogueChoice {
    DECLARE_DYNAMIC(CDlgInsertCondensateNeutralizer)
public:
    static const CDialogTemplate Template;

    // The choices remembered for the rest of the run (not saved): the run starts with type 3
    // and its maker.
    static BYTE& RememberedType();
    static WORD& RememberedManufacturer();

    explicit CDlgInsertCondensateNeutralizer(CProject* project);
};
