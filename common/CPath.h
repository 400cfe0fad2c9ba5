// A file or folder path split into drive, folder, name and extension, with the conversions
// between paths relative to a base folder and absolute ones.
//
// Paths keep the Windows form they are stored in ("C:\Projects\Plant.dwg", "..\Shared\bg.pdf"):
// backslash separators, drive letters, and "/" taken as a backslash. A path whose text begins
// with "/" is a local absolute path of this system: it is not relative, and everything built
// from it (GetPath, GetDriveDirectory, MakeAbsolute, MakeRelative) keeps "/" separators.
#pragma once

#include "platform/core/CString.h"

class CPath {
public:
    CPath() { SetPath(CString()); }
    CPath(const CString& text, bool isFolder = false, bool keepAbsolute = false)
    {
        SetPath(text, isFolder, keepAbsolute);
    }
    CPath(const CPath&) = default;
    CPath& operator=(const CPath&) = default;
    CPath& operator=(const CString& text)
    {
        SetPath(text);
        return *this;
    }
    virtual ~CPath() = default;

    // isFolder: the whole text names a folder (no name part). keepAbsolute: a folder without
    // a drive is not taken as relative.
    void SetPath(const CString& text, bool isFolder = false, bool keepAbsolute = false);

    // The text exactly as passed, or drive + folder + name and extension.
    CString GetPath(bool asGiven = false) const;
    CString GetDriveDirectory() const { return m_Drive + m_Folder; }
    CString GetName() const { return m_Name; }
    CString GetExtension() const { return m_Extension; }
    // "." + extension, or "" without one.
    CString GetDotExtension() const { return m_Extension.IsEmpty() ? CString() : "." + m_Extension; }
    CString GetNameExt() const { return m_Name + GetDotExtension(); }
    bool IsRelative() const { return m_bRelative; }
    bool HasName() const { return !m_Name.IsEmpty(); }

    bool FolderExists() const;
    // False without a name.
    bool FileExists() const;
    // Creates every missing level of drive + folder; true when the folder exists afterwards.
    bool CreateFolder() const;

    // The relative path joined to the base folder, without "." and ".." parts; "" when the
    // path is not relative or the base is empty.
    CString MakeAbsolute(const CString& baseFolder) const;
    // The path relative to the base folder; "" when the path is already relative or has
    // nothing in common with the base (another drive, for example).
    CString MakeRelative(const CString& baseFolder) const;

private:
    CString m_FullPath;  // the text exactly as passed
    CString m_Drive;     // "C:", or empty
    CString m_Folder;    // "\Projects\", ".\" when the text had no drive and no folder
    CString m_Name;      // file name without extension; empty for a folder path
    CString m_Extension; // without the dot; empty without a name
    bool m_bRelative = false;
};

// text + "\" unless the text is empty or already ends with "\" or "/".
CString AddBackslash(const CString& text);
// The text without one final "\" or "/".
CString RemoveBackslash(const CString& text);

// The path as this system opens it: backslashes become "/". A drive letter stays, so a path
// from another machine's drive simply does not exist here.
CString ToLocalPath(const CString& path);

// Whether a stored path may be looked up on disk: under 260 characters (the limit of the file
// systems the stored paths come from) and without a zero character, which would cut it short.
bool IsPathWithinLimits(const CString& path);

// Builds folder + name for a file whose name comes from stored data (an object tag in a
// shortcut or backup file name). Refuses, with false and an empty result, a name that could
// leave the folder: empty, "." or "..", or containing "/", "\" or a zero character.
bool CombineInFolder(const CString& folder, const CString& name, CString& result);
