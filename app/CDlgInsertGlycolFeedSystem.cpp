#include "app/CDlgInsertGlycolFeedSystem.h"

#include "app/CProgramStatics.h"
#include "data/PlantManufacturers.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CListBox.h"

IMPLEMENT_DYNAMIC(CDlgInsertGlycolFeedSystem, CDlgInsertCatalogueChoice)

BEGIN_MESSAGE_MAP(CDlgInsertGlycolFeedSystem, CDlgInsertCatalogueChoice)
ON_EN_CHANGE(IDC_STATIC_HEIGHT, OnHeightChanged)
END_MESSAGE_MAP()

const CDialogTemplate CDlgInsertGlycolFeedSystem::Template{
    2462,
    "Insert Glycol Feed System",
    {
        {IDC_MANUFACTURER, DlgControlKind::DropDownList, "Preferred manufacturer:"},
        {IDC_TYPE, DlgControlKind::ListBox, "", LBS_NOTIFY, "Type"},
        {IDC_STATIC_HEIGHT, DlgControlKind::Edit, "Static height above tank:", 0, "Key data"},
        {IDOK, DlgControlKind::DefPushButton, "OK"},
        {IDCANCEL, DlgControlKind::PushButton, "Cancel"},
    }};

BYTE& CDlgInsertGlycolFeedSystem::RememberedType()
{
    return CProgramStatics::Get().m_GlycolFeedSystemChoice.m_Type;
}

WORD& CDlgInsertGlycolFeedSystem::RememberedManufacturer()
{
    return CProgramStatics::Get().m_GlycolFeedSystemChoice.m_Manufacturer;
}
double CDlgInsertGlycolFeedSystem::s_StaticHeight = 20.0;

namespace {

// The type list names a type without the maker's model prefix.
CString GlycolFeedSystemTypeName(BYTE type)
{
    CString name;
    GetGlycolFeedSystemTypeName(type, false, name);
    return name;
}

const InsertCatalogue GlycolFeedSystemCatalogue{GetGlycolFeedSystemManufacturers, GetGlycolFeedSystemTypes,
                                                GlycolFeedSystemTypeName, MatchGlycolFeedSystemTypeToManufacturer};

} // namespace

CDlgInsertGlycolFeedSystem::CDlgInsertGlycolFeedSystem(CProject* project)
    : CDlgInsertCatalogueChoice(&Template, project, GlycolFeedSystemCatalogue, RememberedType(), RememberedManufacturer())
{
}

void CDlgInsertGlycolFeedSystem::DoDataExchange(CDataExchange* pDX)
{
    CDlgInsertCatalogueChoice::DoDataExchange(pDX);
    DDX_Quantity(pDX, IDC_STATIC_HEIGHT, 1702, s_StaticHeight, true);
}

void CDlgInsertGlycolFeedSystem::OnHeightChanged()
{
    SaveData();
}
