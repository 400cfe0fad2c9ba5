// A document related to equipment of the project (literature, submittals, drawings, ...): its
// title, kind and file name on the maker's document server, and where the downloaded copy lives
// beside the project. A copy lives in the project's related-documents folder, in the sub-folders
// kind name, equipment type and manufacturer, under its own file name.
//
// Only the equipment list, kind, title, file name, equipment type and manufacturer are saved;
// the server, the local folders and what the server reported are worked out again after a load.
#pragma once

#include "model/ClassTags.h"
#include "model/ObjectArrays.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CArchive;
class CEquipment;
class CProjectDispObj;
class CQuorvexFile;

// Kinds of related documents (CRelatedDocument::m_Kind).
namespace RelatedDocumentKind {
constexpr BYTE Unknown = 0;
constexpr BYTE Literature = 1;
constexpr BYTE Picture = 12;     // the last kind
constexpr BYTE NewRecord = 255;  // an empty record that has not been given a kind
} // namespace RelatedDocumentKind

// The kind's name ("Literature"), with its explanation appended when asked for (" (Product
// Catalog, Marketing Brochure, etc.)"); empty for a value that is no kind.
CString GetRelatedDocumentKindName(BYTE kind, bool withExplanation);

class CRelatedDocument : public CObject {
    DECLARE_DYNAMIC(CRelatedDocument)

public:
    // An empty record: no equipment, empty texts, kind 255, needs download, nothing reported by
    // the server.
    CRelatedDocument();
    // A record for the equipment (not empty): the list is copied and the equipment type is the
    // type name of its first element.
    explicit CRelatedDocument(const CEquipmentArray& equipment);
    // Every field, saved or not, the equipment list included.
    CRelatedDocument(const CRelatedDocument& other);
    CRelatedDocument& operator=(const CRelatedDocument& other);
    ~CRelatedDocument() override = default;

    // The object is one of the equipment the document belongs to.
    bool IsRelatedTo(const CProjectDispObj* obj) const;
    // Appends the equipment unless it is listed.
    void AddEquipment(CEquipment* equipment);
    // Adds each equipment of the other document.
    void AddEquipmentOf(const CRelatedDocument& other);
    // Removes every entry of the equipment (the project removes the equipment).
    void RemoveEquipment(const CEquipment* equipment);
    void ClearEquipment();

    // Kinds 1-12 are kept; any other value becomes 0 (unknown).
    void SetKind(BYTE kind);
    // Scheme and host of the document's URL, kept with forward slashes.
    void SetServer(const CString& server);
    // The project's related-documents folder, kept with backslashes.
    void SetLocalRoot(const CString& root);
    // SetLocalRoot, then BuildLocalPaths.
    void ApplyLocalRoot(const CString& root);
    // With a local root, a kind name, an equipment type and a manufacturer: the kind folder is
    // root + kind name + "\", the relative folder equipment type + "\" + manufacturer + "\" and
    // the local folder both joined. Without any of them the three folders are empty.
    void BuildLocalPaths();

    CString GetUrl() const;          // server + remote path
    CString GetLocalPath() const;    // local folder + file name
    CString GetRelativePath() const; // relative folder + file name
    CString GetKindFolder() const { return m_KindFolder; }

    // The downloaded copy exists: the document has a local folder, its local path is shorter
    // than 260 characters and names an existing file.
    bool LocalFileExists() const;

    // Stores the record version, the equipment as global object indexes of the file's project,
    // the kind and the four texts. Loading refuses any version but the current one, and leaves
    // out an index that names no equipment of the project.
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    WORD m_ClassTag = ClassTag::RelatedDocument;
    CEquipmentArray m_EquipmentArray;   // the equipment the document belongs to; not owned
    BYTE m_Kind = RelatedDocumentKind::NewRecord;
    CString m_Title;
    CString m_FileName;                 // no folder
    CString m_EquipmentType;            // type name of the first equipment the record was made for
    CString m_Manufacturer;             // the maker's name as the service gave it
    // Not saved.
    bool m_bNeedsDownload = true;       // the local copy is missing or older than the server's
    CString m_Server;                   // "http://" or "https://" + host; forward slashes
    CString m_RemotePath;               // the URL's path on that server
    CString m_LocalRoot;                // the project's related-documents folder; backslashes
    CString m_KindFolder;               // local root + kind name + "\"
    CString m_RelativeFolder;           // equipment type + "\" + manufacturer + "\"
    CString m_LocalFolder;              // kind folder + relative folder
    DWORD m_RemoteSize = 0;             // bytes reported by the server; 0 unknown
    bool m_bRemoteDateKnown = false;    // the server reported a last-modified date
    LONGLONG m_RemoteDate = 0;          // that date, seconds since 1970-01-01 00:00 UTC
};
