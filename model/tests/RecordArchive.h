// Test helpers: store a record into memory and load it back through a CQuorvexFile that
// carries the object-version table, as a project file would.
#pragma once

#include "common/CQuorvexFile.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"

#include <cstring>
#include <initializer_list>
#include <vector>

namespace RecordArchive {

using Bytes = std::vector<BYTE>;

// The bytes the record writes; its classes are entered in file's table.
template <class T> Bytes Store(T& record, CQuorvexFile& file)
{
    CMemFile mem;
    {
        CArchive ar(&mem, CArchive::store);
        record.Serialize(ar, &file);
        ar.Close();
    }
    return Bytes(mem.GetData(), mem.GetData() + mem.GetLength());
}

// Reads the record from the bytes with file's table; returns the bytes left unread.
template <class T> ULONGLONG Load(T& record, const Bytes& bytes, CQuorvexFile& file)
{
    CMemFile mem(bytes.data(), bytes.size());
    CArchive ar(&mem, CArchive::load);
    record.Serialize(ar, &file);
    return ar.GetRemaining();
}

// A file whose table lists the given (tag, version) pairs.
inline void FillTable(CQuorvexFile& file, std::initializer_list<CObjectVersion> entries)
{
    for (const CObjectVersion& entry : entries)
        file.AddObjectVersion(entry.m_Tag, entry.m_Version);
}

// Two pieces of a record written by hand, one after the other.
inline Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Little-endian pieces for writing old records by hand.
inline void Append(Bytes& bytes, std::initializer_list<BYTE> values)
{
    bytes.insert(bytes.end(), values);
}
inline void AppendDouble(Bytes& bytes, double value)
{
    BYTE raw[8];
    std::memcpy(raw, &value, 8);
    bytes.insert(bytes.end(), raw, raw + 8);
}
// A single-byte-form string of up to 254 ASCII characters.
inline void AppendShortString(Bytes& bytes, const char* text)
{
    const std::size_t length = std::strlen(text);
    bytes.push_back(static_cast<BYTE>(length));
    bytes.insert(bytes.end(), text, text + length);
}

} // namespace RecordArchive
