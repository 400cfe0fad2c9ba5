#include "model/CProjectDispObj.h"

#include "model/CDispObj.h"

#include "common/CQuorvexFile.h"
#include "common/Utilities.h"
#include "model/ArchiveVersions.h"
#include "model/CNote.h"
#include "model/project/CProject.h"
#include "model/CSelectProjectDispObjInfo.h"
#include "model/DocumentViews.h"
#include "platform/core/CArchive.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CProjectDispObj, CObject)

int RedrawSuppressCount = 0;

COLORREF GetHighlightColour()
{
    return 0x00FFFF;
}

namespace {

constexpr double StandardBarometricPressure = 14.696; // psia at sea level

// The kinds that are chosen for the whole project, never per object.
bool IsPerObjectKind(DWORD kind)
{
    return kind != CoordinationKind::ElectricalSchedule && kind != CoordinationKind::ControlsSchedule &&
           kind != CoordinationKind::TransferAirSchedule;
}

} // namespace

CProjectDispObj::CProjectDispObj(CProject* project) : m_pProject(project) {}

CProjectDispObj::CProjectDispObj(const CProjectDispObj& other) : CObject(), m_pProject(nullptr)
{
    *this = other;
}

CProjectDispObj& CProjectDispObj::operator=(const CProjectDispObj& other)
{
    if (this == &other)
        return *this;
    m_ClassTag = other.m_ClassTag;
    m_Coordination = other.m_Coordination;
    m_bUseOwnTag = other.m_bUseOwnTag;
    m_Tag = other.m_Tag;
    m_bUseOwnPrefix = other.m_bUseOwnPrefix;
    m_Prefix = other.m_Prefix;
    DeleteNotes();
    CopyNotes(other);
    m_CoordinationAvailable = other.m_CoordinationAvailable;
    m_pProject = other.m_pProject;
    m_bModified = other.m_bModified;
    m_ZoomFactor = other.m_ZoomFactor;
    m_Location = other.m_Location;
    return *this;
}

CProjectDispObj::~CProjectDispObj()
{
    DeleteNotes();
}

bool CProjectDispObj::Differs(const CProjectDispObj& other) const
{
    if (m_Coordination != other.m_Coordination || m_bUseOwnTag != other.m_bUseOwnTag)
        return true;
    if (m_bUseOwnTag && m_Tag != other.m_Tag)
        return true;
    if (m_bUseOwnPrefix != other.m_bUseOwnPrefix)
        return true;
    if (m_bUseOwnPrefix && m_Prefix != other.m_Prefix)
        return true;
    if (m_NoteArray.GetSize() != other.m_NoteArray.GetSize())
        return true;
    for (INT_PTR i = 0; i < m_NoteArray.GetSize(); ++i) {
        if (m_NoteArray[i]->Differs(*other.m_NoteArray[i]))
            return true;
    }
    return false;
}

bool CProjectDispObj::IsFlagSet(DWORD kind) const
{
    return IsPerObjectKind(kind) && (m_CoordinationAvailable & kind) != 0;
}

void CProjectDispObj::SetUserTag(const CString& text)
{
    if (text.IsEmpty()) {
        m_bUseOwnTag = false;
        return;
    }
    m_bUseOwnTag = true;
    m_Tag = text;
}

CQuorvexDoc* CProjectDispObj::GetDocument() const
{
    return m_pProject ? m_pProject->m_pDocument : nullptr;
}

void CProjectDispObj::SetProjectModified()
{
    if (m_pProject)
        m_pProject->SetModified();
}

double CProjectDispObj::GetBarometricPressure() const
{
    return m_pProject ? m_pProject->m_BarometricPressure : StandardBarometricPressure;
}

void CProjectDispObj::DeleteNotes()
{
    DeleteArrayElements(m_NoteArray);
}

void CProjectDispObj::CopyNotes(const CProjectDispObj& source)
{
    for (const CNote* note : source.m_NoteArray)
        m_NoteArray.Add(new CNote(*note));
}

// ---- Virtual operations

void CProjectDispObj::Serialize(CArchive& ar, CQuorvexFile* file)
{
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::ProjectDispObj, ArchiveVersion::ProjectDispObj);
        ar << m_Coordination;
        // A tag or prefix that is not in use is not kept.
        if (!m_bUseOwnTag)
            m_Tag.Empty();
        ar << m_bUseOwnTag << m_Tag;
        if (!m_bUseOwnPrefix)
            m_Prefix.Empty();
        ar << m_bUseOwnPrefix << m_Prefix;
        StoreObjectArray(ar, file, m_NoteArray);
        return;
    }

    const WORD version = file->GetObjectVersion(ClassTag::ProjectDispObj);
    if (version > ArchiveVersion::ProjectDispObj)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::ProjectDispObj, "CProjectDispObj");
    m_pProject = file->GetProject();
    if (version >= 1) {
        DWORD coordination = 0;
        ar >> coordination;
        // Only the kinds the project lets objects take come from the file.
        if (m_pProject) {
            const DWORD mask = m_pProject->m_CoordinationMask;
            m_Coordination = (m_Coordination & ~mask) | (coordination & mask);
        }
    }
    if (version >= 2)
        ar >> m_bUseOwnTag >> m_Tag;
    if (version >= 3)
        ar >> m_bUseOwnPrefix >> m_Prefix;
    if (version >= 2) {
        const ArrayOwner owner{version, ArchiveVersion::ProjectDispObj, "CProjectDispObj", "m_NoteArray"};
        LoadObjectArrayOf(ar, file, m_NoteArray, ClassTag::Note, owner);
    }
}

bool CProjectDispObj::EditProperties(CProjectDispObjArray*, CObArray*, DWORD)
{
    return false;
}

bool CProjectDispObj::HasPropertySheet() const
{
    return false;
}

bool CProjectDispObj::EditWith(PropertiesEditor editor, const CProjectDispObjArray* selection)
{
    if (!editor)
        return false;
    CProjectDispObjArray edited;
    if (selection && selection->GetSize() > 0)
        edited.Copy(*selection);
    else
        edited.Add(this);
    return editor(edited);
}

void CProjectDispObj::SetProject(CProject* project)
{
    m_pProject = project;
}

void CProjectDispObj::GetTagPrefix(CString& out) const
{
    if (m_bUseOwnPrefix && !m_Prefix.IsEmpty())
        out = m_Prefix;
    else
        GetDefaultTagPrefix(out);
}

void CProjectDispObj::GetDefaultTagPrefix(CString& out) const
{
    out = "???";
}

void CProjectDispObj::GetTypeName(CString& out) const
{
    out = "???";
}

void CProjectDispObj::GetTypeDescription(CString& out) const
{
    GetTypeName(out);
}

void CProjectDispObj::GetTag(CString& out, int unit) const
{
    if (m_bUseOwnTag) {
        out = m_Tag;
        return;
    }
    out.Empty();
    if (m_pProject) {
        // Inside another object: numbered within the container, after its tag or number.
        if (const CProjectDispObj* container = m_pProject->FindOutermostContainerObject(this, true))
            GetTagInContainer(out, *container, unit);
    }
    if (!out.IsEmpty())
        return;

    CString prefix;
    GetTagPrefix(prefix);
    const long long number = m_pProject ? m_pProject->GetAutoNumber(this) : 1;
    if (unit != -1)
        out.Format("%s-%lld", prefix.GetString(), number + ClampUnit(unit));
    else if (HasSharedTag())
        out.Format("%s-%lld", prefix.GetString(), number);
    else
        GetUnitTags(out);
}

void CProjectDispObj::GetTagInContainer(CString& out, const CProjectDispObj& container, int unit) const
{
    out.Empty();
    CString prefix;
    GetTagPrefix(prefix);
    const int total = m_pProject ? m_pProject->GetKindTotal(this) : 1;
    CString containerPart;
    if (container.m_bUseOwnTag)
        container.GetTag(containerPart, -1);
    else
        containerPart.Format("%d", m_pProject ? m_pProject->GetAutoNumber(&container) : 1);
    if (total <= 1) {
        out.Format("%s-%s", prefix.GetString(), containerPart.GetString());
        return;
    }
    if (unit == -1 && !HasSharedTag()) {
        GetUnitTags(out);
        return;
    }
    const long long own = m_pProject ? m_pProject->GetAutoNumber(this) : 1;
    const long long number = own + (unit == -1 ? 0 : ClampUnit(unit));
    out.Format("%s-%s.%lld", prefix.GetString(), containerPart.GetString(), number);
}

void CProjectDispObj::GetUnitTags(CString& out) const
{
    out.Empty();
    // A quantity is typed or read from a file: a huge one must not make a tag of millions of
    // entries, so the list is cut short before the last unit.
    const int units = std::max(GetQuantity(), 0);
    const int listed = units <= MaxListedUnitTags ? units : MaxListedUnitTags - 1;
    for (int i = 0; i < listed; ++i) {
        CString unitTag;
        GetTag(unitTag, i);
        AppendDelimited(out, unitTag, ", ");
    }
    if (listed < units) {
        AppendDelimited(out, "...", ", ");
        CString unitTag;
        GetTag(unitTag, units - 1);
        AppendDelimited(out, unitTag, ", ");
    }
}

int CProjectDispObj::ClampUnit(int unit) const
{
    // A unit beyond the object's units names the last one; without units there is only unit 0.
    return std::clamp(unit, 0, std::max(GetQuantity(), 1) - 1);
}

void CProjectDispObj::AddToReport(CObject*) {}

void CProjectDispObj::FillReportSection(CObject*, CObject*) {}

int CProjectDispObj::GetQuantity() const
{
    return 1;
}

bool CProjectDispObj::HasSharedTag() const
{
    return false;
}

int CProjectDispObj::GetHandleCount() const
{
    return 0;
}

void CProjectDispObj::GetHandlePosition(CPointD& out, int) const
{
    out = CPointD(0.0, 0.0);
}

void CProjectDispObj::GetHandleRect(CRect& out, CPoint centre) const
{
    out = CRect(centre.x - 3, centre.y - 3, centre.x + 4, centre.y + 4);
}

COLORREF CProjectDispObj::GetHandleColour(int) const
{
    return 0x00FF00;
}

StandardCursor CProjectDispObj::GetHandleCursor(int) const
{
    return StandardCursor::Cross;
}

int CProjectDispObj::MoveHandle(int grip, const CPointD&)
{
    return grip;
}

void CProjectDispObj::GetBounds(CRectD& out) const
{
    out.SetRectEmpty();
}

void CProjectDispObj::GetDisplayBounds(CRectD& out, bool) const
{
    out.SetRectEmpty();
}

void CProjectDispObj::Draw(CMyDC&) {}

void CProjectDispObj::DrawHighlight(CMyDC&) {}

void CProjectDispObj::Offset(const CPointD& delta)
{
    Invalidate();
    MoveBy(delta);
    Invalidate();
    SetProjectModified();
}

void CProjectDispObj::MoveBy(const CPointD&) {}

void CProjectDispObj::ScaleAbout(const CPointD&, const double&) {}

bool CProjectDispObj::IntersectsRect(const CRectD&) const
{
    return false;
}

void CProjectDispObj::Invalidate()
{
    if (RedrawSuppressCount != 0)
        return;
    if (m_pProject)
        m_pProject->InvalidateControlsViewports(this);
    if (CQuorvexDoc* document = GetDocument())
        UpdateDocumentViews(document, HintRedrawObject, this);
}

void CProjectDispObj::UpdateExtent() {}

unsigned CProjectDispObj::GetPlacementFlags() const
{
    return 0;
}

bool CProjectDispObj::IsOfClass(const CRuntimeClass* cls) const
{
    return IsKindOf(cls);
}

void CProjectDispObj::PreparePathCalculation() {}

void CProjectDispObj::SetModified(bool recalculate)
{
    m_bModified = true;
    if (recalculate)
        Recalculate();
}

void CProjectDispObj::UpdateIfModified()
{
    if (!m_bModified)
        return;
    // Scratch objects without a project have no rooms around them; their location stays.
    if (m_pProject)
        m_Location = m_pProject->GetRoomTagsText(this);
    Recalculate();
    m_bModified = false;
}

void CProjectDispObj::Recalculate() {}

void CProjectDispObj::RecalculateForRequest(int)
{
    Recalculate();
}

void CProjectDispObj::RecordUndo() {}

bool CProjectDispObj::HasOwnLocation() const
{
    if (!m_Location.IsEmpty())
        return false;
    return const_cast<CProjectDispObj*>(this)->GetLocationField() != nullptr;
}

void CProjectDispObj::GetLocation(CString& out) const
{
    if (!m_Location.IsEmpty()) {
        out = m_Location;
        return;
    }
    const CString* field = const_cast<CProjectDispObj*>(this)->GetLocationField();
    out = field ? *field : CString();
}

void CProjectDispObj::AddToSelectList(CSelectProjectDispObjInfoArray& list)
{
    CString text;
    GetTypeName(text);
    if (!text.IsEmpty())
        list.Add(text, this, m_ClassTag);
    GetTypeDescription(text);
    if (!text.IsEmpty())
        list.Add(text, this, m_ClassTag);
}

COLORREF CProjectDispObj::GetColourForCode(int code) const
{
    // The standard palette; codes beyond a byte have no colour of their own.
    return code >= 0 && code <= 0xFF ? GetPaletteColour(static_cast<BYTE>(code)) : GetPaletteColour(0);
}

CString* CProjectDispObj::GetLocationField()
{
    return nullptr;
}
