// A link to a file of an outside load-calculation program: its path, the last-write time of the
// file when its data were last taken over, and the records (CLinkedData) that tie the file's
// items to components of the project. The project keeps the links in its m_LinkedFileArray and
// removes a link whose record list a component removal leaves empty.
//
// This class is also the link of no kind (the one "Add Linked File" makes); the load import
// derives the kinds of files from it.
#pragma once

#include "model/CLinkedData.h"
#include "model/CMyArray.h"
#include "model/ClassTags.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CArchive;
class CQuorvexFile;

class CLinkedFile : public CObject {
    DECLARE_DYNAMIC(CLinkedFile)

public:
    // The marker a stored 64-bit time follows; files without it hold a 32-bit time.
    static constexpr DWORD TimeMarker = 0x8000000A;

    // A link of no kind with an empty path, the present time and no records; to be updated.
    CLinkedFile();
    // The same for the file at the path, with the file's last-write time.
    explicit CLinkedFile(const CString& path);
    // Class tag, path, time and the update flag; no records (callers clone those one by one).
    CLinkedFile(const CLinkedFile& other);
    CLinkedFile& operator=(const CLinkedFile& other) = delete;
    // Deletes every record of m_LinkedDataArray.
    ~CLinkedFile() override;
    // A new link of this one's class with its class tag, path, time and update flag; no records.
    virtual CLinkedFile* Clone() const { return new CLinkedFile(*this); }

    // The last-write time of the file that m_FileName names, in whole seconds since 1970-01-01
    // 00:00 UTC; the present time when the file cannot be examined (a path of 260 characters or
    // more, a missing file).
    LONGLONG GetFileTime() const;

    // The record of the kind that the class tag names, new and default; null for a tag that is
    // no record kind, which makes the loading of a file refuse the record.
    static CLinkedData* CreateLinkedData(WORD tag);

    // The record version, the path, the time (marked 64-bit), the records (tag and record each)
    // and, in the kinds, their own part. Loading refuses any version but the current one, reads
    // an unmarked 32-bit time of older files, deletes the records held and refuses a record tag
    // that CreateLinkedData does not know.
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    WORD m_ClassTag = ClassTag::LinkedFile;
    CString m_FileName;                        // full path of the linked file
    LONGLONG m_FileTime = 0;                   // seconds since 1970-01-01 00:00 UTC: the file's last write when its data were taken over
    CMyObArray<CLinkedData> m_LinkedDataArray; // the file's records, owned
    bool m_UpdateLinkedData = true;            // the file's data are to be taken over on OK of the link dialog; not stored
};
