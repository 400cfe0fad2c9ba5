#include "model/CEquipment.h"

#include "common/CPath.h"
#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "model/CAnnotationText.h"
#include "model/CControlPoint.h"
#include "model/CNote.h"
#include "model/project/CProject.h"
#include "model/CUpdateInfo.h"
#include "model/ConversionNotice.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/core/CStringArray.h"

#include <cstddef>

IMPLEMENT_DYNAMIC(CEquipment, CProjectDispObj)

namespace {

constexpr WORD TagItem = 2; // annotation item of the object's tag

// Annotation items that write a fixed text.
struct FixedItem {
    WORD item;
    const char* text;
};
constexpr FixedItem FixedItems[] = {
    {52, "TRANSFER"},     {53, "SOURCE"},    {65, "RADIANT"},      {67, "BOILER/CHILLER"},
    {87, "SECONDARY"},    {88, "PRIMARY"},   {226, "POINTS LIST"}, {227, "POINT"},
    {228, "DESCRIPTION"}, {229, "DEVICE"},   {621, "INPUTS"},      {622, "OUTPUTS"},
    {626, "NC"},          {627, "NO"},       {635, "ZONE"},        {636, "INJECTION"},
    {652, "DOMESTIC"},    {653, "HYDRONIC"}, {663, "VSD"},         {664, "TRANSFER 1"},
    {665, "TRANSFER 2"},  {666, "HEAT REC"},
};

template <class TArray> bool ElementsDiffer(const TArray& a, const TArray& b)
{
    if (a.GetSize() != b.GetSize())
        return true;
    for (INT_PTR i = 0; i < a.GetSize(); ++i) {
        if (a[i]->Differs(*b[i]))
            return true;
    }
    return false;
}

// The text of a code in a table of texts; empty for codes outside it.
template <std::size_t N> void NameFromTable(const char* const (&table)[N], int code, CString& out)
{
    out = code >= 0 && static_cast<std::size_t>(code) < N && table[code] ? table[code] : "";
}

} // namespace

// ---- Construction, copy and comparison

CEquipment::CEquipment(CProject* project) : CProjectDispObj(project)
{
    m_ClassTag = ClassTag::Equipment;
}

CEquipment::CEquipment(const CEquipment& other) : CProjectDispObj(other)
{
    AssignEquipment(other);
}

CEquipment& CEquipment::operator=(const CEquipment& other)
{
    if (this == &other)
        return *this;
    CProjectDispObj::operator=(other);
    AssignEquipment(other);
    return *this;
}

CEquipment::~CEquipment()
{
    DeleteCostLines();
    DeleteControlPoints();
}

void CEquipment::AssignEquipment(const CEquipment& other)
{
    if (this == &other)
        return;
    m_EquipmentFlags = other.m_EquipmentFlags;
    m_Quantity = other.m_Quantity;
    m_Status = other.m_Status;
    m_RevitId = other.m_RevitId;
    m_PreferredManufacturer = other.m_PreferredManufacturer;
    m_SelectedManufacturer = other.m_SelectedManufacturer;
    m_Manufacturer = other.m_Manufacturer;
    m_Model = other.m_Model;
    m_CostData = other.m_CostData;
    DeleteCostLines();
    for (const CCostData* line : other.m_CostDataArray)
        m_CostDataArray.Add(new CCostData(*line));
    DeleteControlPoints();
    for (const CControlPoint* point : other.m_ControlPointArray)
        m_ControlPointArray.Add(new CControlPoint(*point));
    ApplyDeviceRelativePointTypes();
    m_SelectionError = other.m_SelectionError;
}

bool CEquipment::Differs(const CEquipment& other) const
{
    if (CProjectDispObj::Differs(other))
        return true;
    if (m_EquipmentFlags != other.m_EquipmentFlags || m_Quantity != other.m_Quantity || m_Status != other.m_Status ||
        m_RevitId != other.m_RevitId || m_PreferredManufacturer != other.m_PreferredManufacturer ||
        m_SelectedManufacturer != other.m_SelectedManufacturer || m_Manufacturer != other.m_Manufacturer ||
        m_Model != other.m_Model || m_CostData != other.m_CostData)
        return true;
    if (m_CostDataArray.GetSize() != other.m_CostDataArray.GetSize())
        return true;
    for (INT_PTR i = 0; i < m_CostDataArray.GetSize(); ++i) {
        if (*m_CostDataArray[i] != *other.m_CostDataArray[i])
            return true;
    }
    return ElementsDiffer(m_ControlPointArray, other.m_ControlPointArray);
}

// ---- Equipment operations

void CEquipment::SetPreferredManufacturer(WORD code)
{
    m_PreferredManufacturer = code == 0xFFFF ? 0 : code;
    if (m_PreferredManufacturer == 0)
        m_EquipmentFlags |= EquipmentFlag::AutomaticSelection;
    else
        m_EquipmentFlags &= static_cast<BYTE>(~EquipmentFlag::AutomaticSelection);
}

bool CEquipment::TakeRedundantFlag()
{
    if (!(m_EquipmentFlags & EquipmentFlag::Redundant))
        return false;
    m_EquipmentFlags &= static_cast<BYTE>(~EquipmentFlag::Redundant);
    return true;
}

void CEquipment::DeleteCostLines()
{
    DeleteArrayElements(m_CostDataArray);
}

void CEquipment::DeleteControlPoints()
{
    DeleteArrayElements(m_ControlPointArray);
}

void CEquipment::ApplyDeviceRelativePointTypes()
{
    const bool deviceRelative = CanHaveControlPoints() && m_pProject && m_pProject->m_ControlPointTypesDeviceRelative;
    for (CControlPoint* point : m_ControlPointArray)
        point->m_DeviceRelative = deviceRelative;
}

void CEquipment::AppendManufacturerToCost()
{
    if (m_Manufacturer.IsEmpty())
        return;
    m_CostData.AppendDescription(m_Manufacturer, " (");
    if (!m_Model.IsEmpty())
        m_CostData.AppendDescription(m_Model, " ");
    m_CostData.AppendDescription(")", "");
}

void CEquipment::SubmitUpdateInfo(CUpdateInfo* request)
{
    if (m_pProject)
        m_pProject->QueueUpdateInfo(request);
    else
        delete request;
}

bool CEquipment::GetAnnotationItemLine(WORD item, CString& line) const
{
    line.Empty();
    switch (item) {
    case TagItem:
        GetTag(line, -1);
        return true;
    case 96:
        if (m_Quantity <= 1)
            return false;
        line.Format("QTY: %d", static_cast<int>(m_Quantity));
        return true;
    case 618:
        line = m_Manufacturer;
        return !line.IsEmpty();
    case 619:
        line = m_Model;
        return !line.IsEmpty();
    case 620:
        if (m_Manufacturer.IsEmpty() || m_Model.IsEmpty())
            return false;
        line = m_Manufacturer + " " + m_Model;
        return true;
    default:
        break;
    }
    for (const FixedItem& fixed : FixedItems) {
        if (fixed.item == item) {
            line = fixed.text;
            return true;
        }
    }
    return false;
}

// ---- Record

void CEquipment::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CProjectDispObj::Serialize(ar, file);
    constexpr WORD Current = ArchiveVersion::Equipment;

    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::Equipment, Current);
        ar << m_EquipmentFlags;
        ar << m_Quantity;
        if (IsProjectShortcut()) {
            // Written beside the project file; a memory archive (clipboard, undo) has no path.
            const CFile* target = ar.GetFile();
            const CString projectPath = target ? target->GetFilePath() : CString();
            if (!projectPath.IsEmpty()) {
                CString tag;
                GetTag(tag, -1);
                CreateOpenPropertiesShortcut(projectPath, tag);
            }
        }
        ar << m_Status << m_RevitId << m_PreferredManufacturer << m_SelectedManufacturer << m_Manufacturer << m_Model;
        m_CostData.Serialize(ar, file);
        StoreObjectArray(ar, file, m_CostDataArray);
        StoreObjectArray(ar, file, m_ControlPointArray);
        return;
    }

    const WORD version = file->GetObjectVersion(ClassTag::Equipment);
    if (version > Current)
        ThrowInvalidFileFormat(ar, version, Current, "CEquipment");

    ar >> m_EquipmentFlags;
    // The project turns redundant units of old files into separate components after the load.
    if (version < 9 && (m_EquipmentFlags & EquipmentFlag::Redundant))
        AddConversionNotice(file, ConversionNotice::RedundantUnits);
    if (version < 4) {
        m_bUseOwnTag = (m_EquipmentFlags & EquipmentFlag::OldUseOwnTag) != 0;
        m_EquipmentFlags &= static_cast<BYTE>(~EquipmentFlag::OldUseOwnTag);
    }
    if (version < 2) {
        m_Coordination = (m_Coordination & ~DWORD{0x01}) | (m_EquipmentFlags & EquipmentFlag::OldScheduleFlag);
        m_EquipmentFlags &= static_cast<BYTE>(~EquipmentFlag::OldScheduleFlag);
    } else if (version == 2) {
        BYTE reportFlags = 0;
        ar >> reportFlags;
        m_Coordination = (m_Coordination & ~DWORD{0x07}) | reportFlags;
    }
    if (version >= 5)
        ar >> m_Quantity;
    ar >> m_Status;
    if (version >= 10)
        ar >> m_RevitId;
    if (version >= 8)
        ar >> m_PreferredManufacturer;
    if (version >= 6)
        ar >> m_SelectedManufacturer;
    if (version >= 1 && version <= 3)
        ar >> m_Tag;
    ar >> m_Manufacturer >> m_Model;
    if (version >= 3) {
        m_CostData.Serialize(ar, file);
        const ArrayOwner owner{version, Current, "CEquipment", "m_CostDataArray"};
        LoadObjectArrayOf(ar, file, m_CostDataArray, ClassTag::CostData, owner);
    }
    if (version < 4) {
        const ArrayOwner owner{version, Current, "CEquipment", "m_NoteArray"};
        LoadObjectArrayOf(ar, file, m_NoteArray, ClassTag::Note, owner);
    }
    if (version >= 7) {
        const ArrayOwner owner{version, Current, "CEquipment", "m_ControlPointArray"};
        LoadObjectArrayOf(ar, file, m_ControlPointArray, ClassTag::ControlPoint, owner);
        if (file->GetObjectVersion(ClassTag::ControlPoint) == 0)
            MarkStandardControlPoints();
    }
    ApplyDeviceRelativePointTypes();
}

int CEquipment::GetQuantity() const
{
    return static_cast<int>(m_Quantity);
}

// Each asks the target, whose own override answers (it may forward again), or else the
// display-object base by a qualified call: an unqualified one would come back here.

void CEquipment::GetTagPrefix(CString& out) const
{
    if (const CEquipment* target = GetForwardTarget())
        target->GetTagPrefix(out);
    else
        CProjectDispObj::GetTagPrefix(out);
}

void CEquipment::GetDefaultTagPrefix(CString& out) const
{
    if (const CEquipment* target = GetForwardTarget())
        target->GetDefaultTagPrefix(out);
    else
        CProjectDispObj::GetDefaultTagPrefix(out);
}

void CEquipment::GetTypeName(CString& out) const
{
    if (const CEquipment* target = GetForwardTarget())
        target->GetTypeName(out);
    else
        CProjectDispObj::GetTypeName(out);
}

void CEquipment::GetTypeDescription(CString& out) const
{
    if (const CEquipment* target = GetForwardTarget())
        target->GetTypeDescription(out);
    else
        CProjectDispObj::GetTypeDescription(out);
}

void CEquipment::AddToSelectList(CSelectProjectDispObjInfoArray& list)
{
    if (CEquipment* target = GetForwardTarget())
        target->AddToSelectList(list);
    else
        CProjectDispObj::AddToSelectList(list);
}

// ---- Virtual operations

int CEquipment::HandleValueRequest(CUpdateInfo*)
{
    return 0;
}

void CEquipment::AddToEquipmentList(CEquipmentArray& list)
{
    if (!GetForwardTarget())
        list.Add(this);
}

void CEquipment::ExpandAnnotationCode(CMyArray<WORD, WORD>& items, BYTE)
{
    items.Add(TagItem);
}

const WORD* CEquipment::GetAnnotationItemIds() const
{
    static constexpr WORD Items[] = {TagItem, AnnotationItemEnd};
    return Items;
}

void CEquipment::FormatAnnotationItem(WORD item, CAnnotation* text)
{
    CString line;
    if (text && GetAnnotationItemLine(item, line))
        AddAnnotationTextLine(text, line);
}

bool CEquipment::HasManufacturerSelection() const
{
    return false;
}

void CEquipment::ValidateSelectionInputs() {}

bool CEquipment::IsSelectionStale() const
{
    return false;
}

bool CEquipment::SelectModel(int, bool)
{
    return false;
}

bool CEquipment::HasModel() const
{
    return !m_Manufacturer.IsEmpty() && !m_Model.IsEmpty();
}

void CEquipment::GetSelectionErrorMessage(CString& out) const
{
    switch (m_SelectionError) {
    case SelectionError::None:
        out.Empty();
        break;
    case SelectionError::NotAvailable:
        out = "Selection is not available.";
        break;
    case SelectionError::FolderNotFound:
        out = "Folder not found.";
        break;
    case SelectionError::InitializationFailed:
        out = "Initialization failed.";
        break;
    case SelectionError::ModuleNotRegistered:
        out = "Selection module not registered.";
        break;
    case SelectionError::ModuleError:
        out = "Error in selection module.";
        break;
    case SelectionError::NoManufacturer:
        out = "No manufacturer is available for this type of equipment.";
        break;
    case SelectionError::ModuleUnavailable:
        out = "Selection module unavailable.";
        break;
    case SelectionError::InvalidData:
        out = "Invalid selection data.";
        break;
    case SelectionError::CriticalError:
        out = "Critical error in selection module.";
        break;
    case SelectionError::AutomaticSelectionNeeded:
        out = HasManufacturerSelection() ? "Automatic selection needed." : "Selection module unavailable.";
        break;
    case SelectionError::NotIdentical:
        out = "Equipment is not identical.";
        break;
    default:
        out.Format("Selection error code: %4x.", static_cast<unsigned>(m_SelectionError));
        break;
    }
}

void CEquipment::AddSelectionParameters(CStringArray& pairs, bool withUnits) const
{
    if (withUnits) {
        const DWORD flags = m_pProject ? m_pProject->m_OptionFlags : 0;
        const bool metric = (flags & ProjectOption::Metric) != 0;
        const bool both = (flags & ProjectOption::BothUnits) != 0;
        pairs.Add("app");
        pairs.Add("quorvex");
        pairs.Add("unitsenglish");
        pairs.Add(!metric || both ? "1" : "0");
        pairs.Add("unitsmetric");
        pairs.Add(metric || both ? "1" : "0");
        pairs.Add("motorcycles");
        pairs.Add(flags & ProjectOption::FiftyHertz ? "50" : "60");
    }
    CString tag;
    tag.Format("%04x", static_cast<unsigned>(m_ClassTag));
    pairs.Add("objtype");
    pairs.Add(tag);
    pairs.Add("manuf");
    pairs.Add(m_Manufacturer);
    pairs.Add("model");
    pairs.Add(m_Model);
}

void CEquipment::WriteRevitData(CRevitParameterWriter&, CMarkup&) {}

bool CEquipment::CanHaveControlPoints() const
{
    return true;
}

void CEquipment::MarkStandardControlPoints() {}

void CEquipment::ResetControlPoints() {}

int CEquipment::GetStandardControlPoints(CMyArray<int, int>&) const
{
    return 0;
}

CEquipment* CEquipment::GetForwardTarget() const
{
    return nullptr;
}

// ---- Project shortcuts

bool GetOpenPropertiesShortcutPath(const CString& projectPath, const CString& name, CString& path)
{
    path.Empty();
    if (projectPath.IsEmpty())
        return false;
    const CPath project(projectPath);
    if (!project.HasName())
        return false;
    CString fileName;
    fileName.Format("%s(OpenProperties#%s).%s", project.GetName().GetString(), name.GetString(),
                    ProjectShortcutExtension);
    // The object's tag is the user's text: a separator in it would point elsewhere.
    return CombineInFolder(project.GetDriveDirectory(), fileName, path);
}

void CreateOpenPropertiesShortcut(const CString& projectPath, const CString& name)
{
    CString path;
    if (!GetOpenPropertiesShortcutPath(projectPath, name, path))
        return;
    CFile file;
    if (file.Open(path, CFile::modeCreate | CFile::modeWrite))
        file.Close();
}

// ---- Code-name tables

void GetEquipmentStatusName(int code, CString& out)
{
    static const char* const Names[] = {"Existing", "New", "Future"};
    NameFromTable(Names, code, out);
}

void GetAirStreamName(int code, bool shortForm, CString& out)
{
    static const char* const Names[] = {"Other Air",         "Outside Air",      "Supply Air",  "Return Air",
                                        "Return/Relief Air", "Relief Air",       "Exhaust Air", "Transfer Air",
                                        "Transfer Air, In",  "Transfer Air, Out"};
    if (code == 4 && shortForm)
        out = "Ret/Rlf Air";
    else
        NameFromTable(Names, code, out);
}

void GetJointTypeName(int code, bool all, CString& out)
{
    static const char* const Names[] = {"Other",  "Thread",      "Flange",
                                        "Groove", "Butt Weld",   "Sweat",
                                        "Solder", "Socket Weld", "Grooved Mechanical Coupling"};
    if (code == 0 && all)
        out = "All";
    else
        NameFromTable(Names, code, out);
}

void GetHeadLossMethodName(int code, CString& out)
{
    static const char* const Names[] = {nullptr,
                                        "Automatic",
                                        "Input Head Loss",
                                        "Input K Factor (Resistance Coefficient)",
                                        "Input Cv Factor (Flow Coefficient)",
                                        "Input Pressure Drop",
                                        "Input Fitting Factor",
                                        "Input C Factor (Resistance Coefficient)",
                                        "Input Static Pressure",
                                        "Input Equivalent Length"};
    NameFromTable(Names, code, out);
}

void GetSteamServiceName(int code, CString& out)
{
    static const char* const Names[] = {"Other",
                                        "Supply",
                                        "Supply - Secondary",
                                        "Supply - Flash",
                                        "Return - Before Trap",
                                        "Return - Before Trap",
                                        "Return - After Trap",
                                        "Return - After Trap",
                                        "Return - Liquid",
                                        "Return - Liquid",
                                        "Return - Liquid",
                                        "Blowdown"};
    NameFromTable(Names, code, out);
}

void GetDomesticServiceName(int code, CString& out)
{
    static const char* const Names[] = {"Other", "Cold", "Hot", "Return"};
    NameFromTable(Names, code, out);
}

void GetWaterHardnessName(int code, CString& out)
{
    static const char* const Names[] = {"Hard", "Moderate", "Soft", "Pure"};
    NameFromTable(Names, code, out);
}

void GetDWVServiceName(int code, CString& out)
{
    static const char* const Names[] = {"Other",
                                        "Sanitary Drainage - Other",
                                        "Vent - Other",
                                        "Sanitary Drainage - Horizontal Branch",
                                        "Vent - Individual Branch",
                                        "Sanitary Drainage - Stack, 1 Interval",
                                        "Sanitary Drainage - Stack, 2 or 3 Intervals",
                                        "Sanitary Drainage - Stack, 4 or More Intervals",
                                        "Vent - Stack",
                                        "Sanitary Drainage - Building Drain/Sewer"};
    NameFromTable(Names, code, out);
}

void GetUsageName(int code, bool shortForm, CString& out)
{
    static const char* const Names[] = {"None",
                                        "Heating",
                                        "Cooling",
                                        "Heating Recovery",
                                        "Cooling Recovery",
                                        "Heating Delivery",
                                        "Cooling Delivery",
                                        "Reheat",
                                        "Heating Recovery/Delivery",
                                        "Cooling Recovery/Delivery",
                                        "Pass-Through",
                                        "Flash Delivery"};
    // Codes without a short form of their own show the long one.
    static const char* const ShortNames[] = {"None",     "Heating", "Cooling", "Heat Rec", "Cool Rec", "Heat Del",
                                             "Cool Del", "Reheat",  "Heat",    "Cool",     "Pass",     "Flash Del"};
    if (shortForm)
        NameFromTable(ShortNames, code, out);
    else
        NameFromTable(Names, code, out);
}

void GetMotorSizingName(int code, CString& out)
{
    static const char* const Names[] = {"Design", "Non-Overloading", "Non-Overloading + 1 Size"};
    NameFromTable(Names, code, out);
}

void GetPartLoadRatingName(int code, CString& out)
{
    static const char* const Names[] = {"APLV", "IPLV", "NPLV", "EER", "SEER"};
    NameFromTable(Names, code, out);
}

const BYTE* GetPartLoadRatingCodes()
{
    static constexpr BYTE Codes[] = {0, 1, 2, 3, 4, 255};
    return Codes;
}

void AddAnnotationTextLine(CAnnotation* text, const CString& line)
{
    if (text)
        text->AddTextLine(line);
}
