// What the residential-load input records share when they are written and read: the version
// check of their class in the file's table, and the exchange of one field in either direction.
#pragma once

#include "common/CQuorvexFile.h"
#include "platform/core/CArchive.h"
#include "platform/core/Types.h"

namespace ManualJRecordArchive {

// The stored version of the class, refused when this program does not know it (a class
// missing from the table included).
inline WORD LoadedVersion(CArchive& ar, CQuorvexFile* file, WORD tag, WORD current, const char* name)
{
    const WORD version = file->GetObjectVersion(tag);
    if (version > current)
        ThrowInvalidFileFormat(ar, version, current, name);
    return version;
}

// Stores the class in the file's table (storing) or checks its stored version (loading).
inline WORD Version(CArchive& ar, CQuorvexFile* file, WORD tag, WORD current, const char* name)
{
    if (ar.IsStoring()) {
        file->AddObjectVersion(tag, current);
        return current;
    }
    return LoadedVersion(ar, file, tag, current, name);
}

// A 0/1 byte stored as a bool: written 1 or 0, read as 1 for any byte but 0.
inline void ExchangeFlag(CArchive& ar, BYTE& flag)
{
    if (ar.IsStoring()) {
        ar << (flag != 0);
        return;
    }
    bool value = false;
    ar >> value;
    flag = value ? 1 : 0;
}

// One field written or read, as the archive is.
template <class T> void Exchange(CArchive& ar, T& field)
{
    if (ar.IsStoring())
        ar << field;
    else
        ar >> field;
}

} // namespace ManualJRecordArchive
