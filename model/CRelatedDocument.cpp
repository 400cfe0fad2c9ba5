#include "model/CRelatedDocument.h"

#include "common/CPath.h"
#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "model/CEquipment.h"
#include "model/project/CProject.h"
#include "platform/core/CArchive.h"

#include <filesystem>
#include <system_error>

IMPLEMENT_DYNAMIC(CRelatedDocument, CObject)

namespace {

struct KindText {
    const char* name;
    const char* explanation;
};

// By kind code 0-12.
constexpr KindText KindTexts[] = {
    {"Unknown", ""},
    {"Literature", " (Product Catalog, Marketing Brochure, etc.)"},
    {"Submittal", ""},
    {"CAD, 2D", ""},
    {"CAD, 3D", ""},
    {"CAD, Revit", ""},
    {"Specification", ""},
    {"Manual", " (Instruction, Installation, O & M, Warranty, Certification, etc.)"},
    {"Performance", " (Graph, Chart, Test Report, etc.)"},
    {"Replacement Parts", ""},
    {"Guide", " (Wiring, Piping, etc.)"},
    {"Supplemental", " (Related Product Information)"},
    {"Picture", " (Product, CAD/Revit Preview, etc.)"},
};

} // namespace

CString GetRelatedDocumentKindName(BYTE kind, bool withExplanation)
{
    if (kind > RelatedDocumentKind::Picture)
        return CString();
    CString name = KindTexts[kind].name;
    if (withExplanation)
        name += KindTexts[kind].explanation;
    return name;
}

// ---- CRelatedDocument

CRelatedDocument::CRelatedDocument() = default;

CRelatedDocument::CRelatedDocument(const CEquipmentArray& equipment)
{
    m_EquipmentArray.Copy(equipment);
    if (equipment.GetSize() != 0 && equipment[0])
        equipment[0]->GetTypeName(m_EquipmentType);
}

CRelatedDocument::CRelatedDocument(const CRelatedDocument& other) : CObject(other)
{
    *this = other;
}

CRelatedDocument& CRelatedDocument::operator=(const CRelatedDocument& other)
{
    if (this == &other)
        return *this;
    m_ClassTag = other.m_ClassTag;
    m_EquipmentArray.Copy(other.m_EquipmentArray);
    m_Kind = other.m_Kind;
    m_Title = other.m_Title;
    m_FileName = other.m_FileName;
    m_EquipmentType = other.m_EquipmentType;
    m_Manufacturer = other.m_Manufacturer;
    m_bNeedsDownload = other.m_bNeedsDownload;
    m_Server = other.m_Server;
    m_RemotePath = other.m_RemotePath;
    m_LocalRoot = other.m_LocalRoot;
    m_KindFolder = other.m_KindFolder;
    m_RelativeFolder = other.m_RelativeFolder;
    m_LocalFolder = other.m_LocalFolder;
    m_RemoteSize = other.m_RemoteSize;
    m_bRemoteDateKnown = other.m_bRemoteDateKnown;
    m_RemoteDate = other.m_RemoteDate;
    return *this;
}

bool CRelatedDocument::IsRelatedTo(const CProjectDispObj* obj) const
{
    if (!obj)
        return false;
    for (const CEquipment* equipment : m_EquipmentArray) {
        if (equipment == obj)
            return true;
    }
    return false;
}

void CRelatedDocument::AddEquipment(CEquipment* equipment)
{
    if (equipment && !IsRelatedTo(equipment))
        m_EquipmentArray.Add(equipment);
}

void CRelatedDocument::AddEquipmentOf(const CRelatedDocument& other)
{
    // A copy first: the other document may be this one.
    const CEquipmentArray adding = [&other] {
        CEquipmentArray copy;
        copy.Copy(other.m_EquipmentArray);
        return copy;
    }();
    for (CEquipment* equipment : adding)
        AddEquipment(equipment);
}

void CRelatedDocument::RemoveEquipment(const CEquipment* equipment)
{
    for (INT_PTR i = m_EquipmentArray.GetSize() - 1; i >= 0; --i) {
        if (m_EquipmentArray[i] == equipment)
            m_EquipmentArray.RemoveAt(i);
    }
}

void CRelatedDocument::ClearEquipment()
{
    m_EquipmentArray.RemoveAll();
}

void CRelatedDocument::SetKind(BYTE kind)
{
    m_Kind = kind >= RelatedDocumentKind::Literature && kind <= RelatedDocumentKind::Picture
                 ? kind
                 : RelatedDocumentKind::Unknown;
}

void CRelatedDocument::SetServer(const CString& server)
{
    m_Server = server;
    m_Server.Replace('\\', '/');
}

void CRelatedDocument::SetLocalRoot(const CString& root)
{
    m_LocalRoot = root;
    m_LocalRoot.Replace('/', '\\');
}

void CRelatedDocument::ApplyLocalRoot(const CString& root)
{
    SetLocalRoot(root);
    BuildLocalPaths();
}

void CRelatedDocument::BuildLocalPaths()
{
    const CString kindName = GetRelatedDocumentKindName(m_Kind, false);
    if (m_LocalRoot.IsEmpty() || kindName.IsEmpty() || m_EquipmentType.IsEmpty() || m_Manufacturer.IsEmpty()) {
        m_KindFolder.Empty();
        m_RelativeFolder.Empty();
        m_LocalFolder.Empty();
        return;
    }
    m_KindFolder = m_LocalRoot + kindName + "\\";
    m_RelativeFolder = m_EquipmentType + "\\" + m_Manufacturer + "\\";
    m_LocalFolder = m_KindFolder + m_RelativeFolder;
}

CString CRelatedDocument::GetUrl() const
{
    return m_Server + m_RemotePath;
}

CString CRelatedDocument::GetLocalPath() const
{
    return m_LocalFolder + m_FileName;
}

CString CRelatedDocument::GetRelativePath() const
{
    return m_RelativeFolder + m_FileName;
}

bool CRelatedDocument::LocalFileExists() const
{
    // Without a local folder the local path would be the bare file name, which names a file of
    // whatever folder the program happens to run in.
    if (m_LocalFolder.IsEmpty() || m_FileName.IsEmpty())
        return false;
    const CString path = GetLocalPath();
    if (!IsPathWithinLimits(path))
        return false;
    std::error_code error;
    const std::filesystem::path local(ToLocalPath(path).str());
    return std::filesystem::exists(local, error) && !std::filesystem::is_directory(local, error);
}

void CRelatedDocument::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CProject* project = file->GetProject();
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::RelatedDocument, ArchiveVersion::RelatedDocument);
        ar << static_cast<DWORD>(m_EquipmentArray.GetSize());
        for (const CEquipment* equipment : m_EquipmentArray)
            ar << static_cast<DWORD>(project ? project->GetObjectIndex(equipment) : -1);
        ar << m_Kind << m_Title << m_FileName << m_EquipmentType << m_Manufacturer;
        return;
    }

    const WORD version = file->GetObjectVersion(ClassTag::RelatedDocument);
    if (version != ArchiveVersion::RelatedDocument)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::RelatedDocument, "CRelatedDocument");
    DWORD count = 0;
    ar >> count;
    ar.CheckCount(count, sizeof(DWORD));
    m_EquipmentArray.RemoveAll();
    for (DWORD i = 0; i < count; ++i) {
        DWORD index = 0;
        ar >> index;
        // An index that names nothing, or an object that is no equipment, leaves no entry.
        CProjectDispObj* obj = project ? project->GetObjectByIndex(static_cast<int>(index)) : nullptr;
        if (obj && obj->IsKindOf(RUNTIME_CLASS(CEquipment)))
            m_EquipmentArray.Add(static_cast<CEquipment*>(obj));
    }
    ar >> m_Kind >> m_Title >> m_FileName >> m_EquipmentType >> m_Manufacturer;
}
