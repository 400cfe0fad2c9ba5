// The current user's settings profile: sections of named values (integers, texts, byte blocks)
// under a branch named by a registry key and a profile name, such as "Quorvex, Inc." and
// "Vantrel Designer\3.4". Each branch is one text file in the store's folder, by default
// $XDG_CONFIG_HOME/Quorvex/Vantrel Designer/ (or ~/.config/... without XDG_CONFIG_HOME).
//
// File form (one branch):
//     ; comment lines start with ';' or '#'
//     [Options]
//     Backup=int:1
//     Backup, Time=str:2.5
//     Font=hex:0000000000001440...
// Each value carries its type, so an integer and the text of the same digits stay distinct.
// Names and texts escape '\\' as "\\\\", line breaks and tabs as "\\n", "\\r", "\\t", and other
// control characters, '=', '[', ']', ';', '#' in names and blanks at either end as "\\xHH".
// Names compare without regard to case, as the registry's do; the first spelling is kept.
//
// Reading never fails: a missing or unreadable file, a malformed line or a value of another
// type reads as absent. Writing replaces the file as a whole through a temporary file and a
// rename, under a lock on the folder, so a crash or a second process never leaves half a file.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

class CProfileStore {
public:
    CProfileStore() = default;
    virtual ~CProfileStore();
    CProfileStore(const CProfileStore&) = delete;
    CProfileStore& operator=(const CProfileStore&) = delete;

    // The folder holding the branch files. Empty (the default) means the user's configuration
    // folder, looked up at each use.
    void SetRootFolder(const CString& folder) { m_RootFolder = folder; }
    // The folder in use: the one set, or $XDG_CONFIG_HOME (when absolute) or $HOME/.config,
    // followed by "/Quorvex/Vantrel Designer". Empty when neither can be found.
    CString GetRootFolder() const;

    void SetRegistryKey(const char* key) { m_RegistryKey = key; }
    const CString& GetRegistryKey() const { return m_RegistryKey; }
    void SetProfileName(const char* profile) { m_ProfileName = profile; }
    const CString& GetProfileName() const { return m_ProfileName; }

    // The file name of a branch: its registry path (key and profile joined by a backslash) with
    // every character other than letters, digits, blank, ',', '.', '_', '-', '(' and ')' (and a
    // leading '.') written as "%HH", then ".ini". Two different registry paths never share a
    // name, and no name leaves the folder. Very long names are shortened and made unique by a
    // hash of the full path.
    static CString GetBranchFileName(const CString& key, const CString& profile);
    // Full path of the current branch's file; empty without a folder or a profile name.
    CString GetBranchPath() const;

    // True when the current branch exists and can be read and written.
    bool BranchExists() const;
    // Makes the current branch (an empty one) when it does not exist; true when it exists
    // afterwards.
    bool CreateBranch();

    // Values of the current branch. A missing value, or one of another type, gives the default.
    UINT GetProfileInt(LPCTSTR section, LPCTSTR entry, int defaultValue) const;
    CString GetProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultValue = nullptr) const;
    // On success *data is a new[] block of *bytes bytes that the caller deletes with delete[];
    // otherwise *data is null and *bytes 0.
    bool GetProfileBinary(LPCTSTR section, LPCTSTR entry, BYTE** data, UINT* bytes) const;
    bool GetProfileBinary(LPCTSTR section, LPCTSTR entry, std::vector<BYTE>& data) const;

    // Writes create the branch and the section when missing; false when nothing was stored.
    bool WriteProfileInt(LPCTSTR section, LPCTSTR entry, int value);
    // A null value removes the entry; a null entry removes the whole section.
    bool WriteProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value);
    bool WriteProfileBinary(LPCTSTR section, LPCTSTR entry, const BYTE* data, UINT bytes);

    // Between BeginUpdate and the matching EndUpdate, writes are collected and each branch file
    // is rewritten once at the outermost EndUpdate (reads see the collected writes). Calls
    // nest. EndUpdate answers false when some branch could not be written.
    void BeginUpdate() { ++m_UpdateDepth; }
    bool EndUpdate();

    // Between BeginRead and the matching EndRead, the values of a branch all come from one
    // reading of its file, so several values read one after another cannot come from two
    // generations of a file that another process rewrites in between. The store's own writes
    // stay visible. Calls nest; CConsistentRead pairs them over a scope.
    void BeginRead() const { ++m_ReadDepth; }
    void EndRead() const;
    class CConsistentRead {
    public:
        explicit CConsistentRead(const CProfileStore& store) : m_Store(store) { m_Store.BeginRead(); }
        ~CConsistentRead() { m_Store.EndRead(); }
        CConsistentRead(const CConsistentRead&) = delete;
        CConsistentRead& operator=(const CConsistentRead&) = delete;

    private:
        const CProfileStore& m_Store;
    };

private:
    enum ValueType { typeInteger, typeString, typeBinary };
    struct Value {
        ValueType m_Type = typeString;
        DWORD m_Integer = 0;       // typeInteger
        std::string m_Text;        // typeString
        std::vector<BYTE> m_Bytes; // typeBinary
    };
    struct NoCaseLess {
        bool operator()(const std::string& a, const std::string& b) const;
    };
    using EntryMap = std::map<std::string, Value, NoCaseLess>;
    using SectionMap = std::map<std::string, EntryMap, NoCaseLess>;

    enum OperationKind { opSetValue, opRemoveEntry, opRemoveSection };
    struct Operation {
        OperationKind m_Kind = opSetValue;
        std::string m_Section;
        std::string m_Entry;
        Value m_Value;
    };

    // The branch's sections as stored (plus, when asked, the writes still held for it); false
    // when the file exists but cannot be read (not a file, too large, no permission).
    bool Load(const std::string& path, bool withPending, SectionMap& sections) const;
    bool Find(LPCTSTR section, LPCTSTR entry, Value& value) const;
    // The branch file's sections as stored, parsed once and kept while the file stays the same
    // file with the same size and modification time: reading many values then costs one stat
    // each, and a write by another process (a new file through its rename) is still seen.
    const SectionMap& StoredSections(const std::string& path) const;
    struct PendingBranch {
        std::string m_Name; // key\profile, for the file's heading
        std::vector<Operation> m_Operations;
    };

    bool Apply(Operation operation);
    bool Commit(const std::string& path, const std::string& branchName, const std::vector<Operation>& operations);
    std::string GetBranchName() const;
    static void ApplyTo(SectionMap& sections, const Operation& operation);
    static bool IsSectionName(LPCTSTR section);
    static void RemoveStaleTemporaries(const std::filesystem::path& folder, const std::string& fileName);
    static void ParseBranchText(const std::string& text, SectionMap& sections);
    static std::string FormatBranchText(const SectionMap& sections, const std::string& branchName);

    CString m_RootFolder;  // empty: the user's configuration folder
    CString m_RegistryKey; // "Quorvex, Inc."
    CString m_ProfileName; // "Vantrel Designer\3.4"
    int m_UpdateDepth = 0;
    std::map<std::string, PendingBranch> m_Pending; // branch path -> held writes

    struct CachedBranch {
        std::string m_Path; // empty: nothing cached
        unsigned long long m_Device = 0, m_Inode = 0, m_Size = 0;
        long long m_ModifiedSeconds = 0, m_ModifiedNanoseconds = 0;
        SectionMap m_Sections;
    };
    mutable CachedBranch m_Cache; // the branch file last read
    mutable int m_ReadDepth = 0;
    mutable std::map<std::string, SectionMap> m_ReadSnapshots; // branch path -> sections, while reading
};
