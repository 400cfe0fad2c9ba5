// Chooses the maker, the type and the static height above the tank of a glycol feed system
// before the view inserts one (the shared maker and type choice of the insert dialogs, with the
// height). The height is remembered for the run like the maker and the type.
#pragma once

#include "app/CDlgInsertCatalogueChoice.h"

class CDlgInsertGlycolFeedSystem : public CDlgInsertCatalogueChoice {
    DECLARE_DYNAMIC(CDlgInsertGlycolFeedSystem)
public:
    static const CDialogTemplate Template;
    static constexpr int IDC_STATIC_HEIGHT = 7538;

    // The choices remembered for the rest of the run (not saved): the run starts with type 2,
    // its maker and a static height of 20 ft.
    static BYTE& RememberedType();
    static WORD& RememberedManufacturer();
    static double s_StaticHeight; // ft (head, quantity 1702)

    explicit CDlgInsertGlycolFeedSystem(CProject* project);
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void OnHeightChanged();
    DECLARE_MESSAGE_MAP()
};
