#include "app/CDlgInsertCondensateNeutralizer.h"

#include "app/CProgramStatics.h"
#include "components/specialties/SpecialtyCatalogues.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CListBox.h"

IMPLEMENT_DYNAMIC(CDlgInsertCondensateNeutralizer, CDlgInsertCatalogueChoice)

const CDialogTemplate CDlgInsertCondensateNeutralizer::Template{
    2461,
    "Insert Condensate Neutralizer",
    {
        {IDC_MANUFACTURER, DlgControlKind::DropDownList, "Preferred manufacturer:"},
        {IDC_TYPE, DlgControlKind::ListBox, "", LBS_NOTIFY, "Type"},
        {IDOK, DlgControlKind::DefPushButton, "OK"},
        {IDCANCEL, DlgControlKind::PushButton, "Cancel"},
    }};

BYTE& CDlgInsertCondensateNeutralizer::RememberedType()
{
    return CProgramStatics::Get().m_CondensateNeutralizerChoice.m_Type;
}

WORD& CDlgInsertCondensateNeutralizer::RememberedManufacturer()
{
    return CProgramStatics::Get().m_CondensateNeutralizerChoice.m_Manufacturer;
}

namespace {

CString NeutralizerTypeName(BYTE type)
{
    CString name;
    GetCondensateNeutralizerTypeName(type, false, name);
    return name;
}

const InsertCatalogue NeutralizerCatalogue{GetCondensateNeutralizerManufacturers, GetCondensateNeutralizerTypes,
                                           NeutralizerTypeName, MatchCondensateNeutralizerTypeToManufacturer};

} // namespace

CDlgInsertCondensateNeutralizer::CDlgInsertCondensateNeutralizer(CProject* project)
    : CDlgInsertCatalogueChoice(&Template, project, NeutralizerCatalogue, RememberedType(), RememberedManufacturer())
{
}
