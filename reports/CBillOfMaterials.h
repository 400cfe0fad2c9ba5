// The bill of materials: one page of cost lines.
#pragma once

#include "reports/CSchedule.h"

class CBillOfMaterialsPage;

class CBillOfMaterials : public CSchedule {
    DECLARE_DYNAMIC(CBillOfMaterials)

public:
    explicit CBillOfMaterials(CProject* project);

    CBillOfMaterialsPage* GetPage() const { return m_pPage; }

private:
    CBillOfMaterialsPage* m_pPage; // one of the pages
};
