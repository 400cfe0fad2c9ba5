#include "model/CQuorvexDataFile.h"

#include "model/project/CProject.h"
#include "model/CSymbolStore.h"
#include "model/ClassTags.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/core/Exceptions.h"
#include "platform/core/MessageBox.h"

#include <memory>

namespace {

// Symbols of data files older than version 3 convert their annotation codes through prototype
// components, which are made in a project of their own: without a document, temporary, and
// deleted when the load ends. This is the one place that makes that project; when the project
// model gives CProject its (document, temporary) constructor, it is called here.
std::unique_ptr<CProject> CreateUpgradeProject()
{
    return std::make_unique<CProject>();
}

// Every slot entry holds at least its WORD tag.
constexpr ULONGLONG MinimumSlotEntryBytes = sizeof(WORD);

} // namespace

CQuorvexDataFile::CQuorvexDataFile(const CString& path)
{
    m_FilePath = path;
}

CQuorvexDataFile::~CQuorvexDataFile()
{
    DeleteMasters();
}

void CQuorvexDataFile::DeleteMasters()
{
    DeleteArrayElements(m_ComponentMasterArray);
}

CComponentMaster* CQuorvexDataFile::GetMaster(WORD id) const
{
    if (id >= m_ComponentMasterArray.GetSize())
        return nullptr;
    return m_ComponentMasterArray.GetAt(id);
}

bool CQuorvexDataFile::Load()
{
    CFile file;
    if (!file.Open(m_FilePath, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary)) {
        AfxMessageBox(CString("Unable to open ") + m_FilePath, MB_ICONEXCLAMATION);
        DeleteMasters();
        return false;
    }
    try {
        // A buffer this size reads the file in a few hundred calls and costs little memory;
        // reading the whole file at once would keep all of it in memory beside the symbols
        // made from it.
        CArchive ar(&file, CArchive::load, 64 * 1024);
        Serialize(ar);
        ar.Close();
        file.Close();
        return true;
    } catch (const CUserException&) {
        // The reader has told the user why.
    } catch (const CException& e) {
        // A damaged file (cut short, or a count the file cannot hold) would otherwise end the
        // start-up without a word.
        AfxMessageBox(e.GetErrorMessage(), MB_ICONEXCLAMATION);
    }
    file.Abort();
    DeleteMasters();
    ResetTablePosition();
    return false;
}

void CQuorvexDataFile::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        WriteHeader(ar, FileTypeData, CurrentVersion);
        SerializeVersionTableHeader(ar);
        ar << static_cast<DWORD>(m_ComponentMasterArray.GetSize());
        for (CComponentMaster* master : m_ComponentMasterArray) {
            if (!master) {
                ar << static_cast<WORD>(0);
                continue;
            }
            ar << master->m_ClassTag;
            master->Serialize(ar, this);
        }
        SerializeVersionTableTrailer(ar);
        return;
    }

    const WORD version = ReadHeader(ar, FileTypeData, "Invalid Quorvex data file", "Invalid Quorvex data file type");
    if (version > CurrentVersion)
        ThrowInvalidFileFormat(ar, version, CurrentVersion, "CQuorvexDataFile");
    std::unique_ptr<CProject> upgradeProject;
    if (version < 3)
        upgradeProject = CreateUpgradeProject();

    if (version == 0)
        ReadInlineTable(ar);
    else if (version == 1)
        ReadVersionTableHeader32(ar);
    else
        SerializeVersionTableHeader(ar);

    DWORD count = 0;
    ar >> count;
    ar.CheckCount(count, MinimumSlotEntryBytes);
    DeleteMasters();
    m_ComponentMasterArray.SetSize(SlotCount);
    // Every symbol's primitives and port masters in one store: a full file holds some 200,000.
    const auto store = std::make_shared<CSymbolStore>();

    for (DWORD entry = 0; entry < count; ++entry) {
        WORD tag = 0;
        ar >> tag;
        if (tag == 0)
            continue;
        if (tag != ClassTag::ComponentMaster)
            ThrowInvalidFileFormat(ar, version, CurrentVersion,
                                   "CQuorvexDataFile: m_ComponentMasterArray: Unsupported Object Type");
        auto master = std::make_unique<CComponentMaster>();
        master->Read(ar, this, store);

        const WORD id = master->m_MasterId;
        if (id >= SlotCount || m_ComponentMasterArray.GetAt(id))
            continue; // no id, out of range, or the slot is taken: the first symbol wins
        if (version < 3)
            master->UpgradeAnnotationPoints(upgradeProject.get());
        if (master->IsEmpty())
            continue;
        m_ComponentMasterArray.SetAt(id, master.release());
    }

    if (version == 1)
        SkipVersionTableTrailer32(ar);
    else if (version >= 2)
        SerializeVersionTableTrailer(ar);
}
