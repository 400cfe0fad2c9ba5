// Test helpers for records that name objects of a project: a file context that carries the
// project, little-endian pieces for records written by hand, and the bytes of a record's base
// part.
#pragma once

#include "common/CQuorvexFile.h"
#include "model/tests/RecordArchive.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"

#include <cstdint>
#include <cstring>

namespace ProjectRecords {

using RecordArchive::Bytes;

// A file context whose project is the one being read or written, as a project file's is.
class CProjectRecordFile : public CQuorvexFile {
public:
    explicit CProjectRecordFile(CProject* project) : m_pProject(project) {}
    CProject* GetProject() const override { return m_pProject; }

private:
    CProject* m_pProject;
};

using RecordArchive::AppendDword;
using RecordArchive::AppendInt;
using RecordArchive::AppendWord;
using RecordArchive::StartsWith;

inline void AppendLongLong(Bytes& bytes, std::int64_t value)
{
    const auto v = static_cast<std::uint64_t>(value);
    for (int shift = 0; shift < 64; shift += 8)
        bytes.push_back(static_cast<BYTE>(v >> shift));
}

inline void AppendDoubles(Bytes& bytes, std::initializer_list<double> values)
{
    for (const double value : values)
        RecordArchive::AppendDouble(bytes, value);
}

// The bytes that the Base part of the object's record writes (Base::Serialize called directly).
template <class Base, class T> Bytes BaseBytes(T& object, CQuorvexFile& file)
{
    CMemFile mem;
    {
        CArchive ar(&mem, CArchive::store);
        object.Base::Serialize(ar, &file);
        ar.Close();
    }
    return Bytes(mem.GetData(), mem.GetData() + mem.GetLength());
}

// The bytes after the prefix.
inline Bytes After(const Bytes& bytes, const Bytes& prefix)
{
    return Bytes(bytes.begin() + static_cast<long>(prefix.size()), bytes.end());
}

} // namespace ProjectRecords
