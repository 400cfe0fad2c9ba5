// The shared body of the record-reader fuzz targets. An input is the version the file's table
// gives the record's class (two bytes, low byte first) followed by the record's bytes. A record
// that reads must write, read back and write again to the same bytes; anything else aborts, so
// libFuzzer keeps the input as a crash.
#pragma once

#include "common/CQuorvexFile.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/core/Exceptions.h"
#include "platform/core/MessageBox.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace RecordFuzz {

template <class T> std::vector<std::uint8_t> Store(T& record, CQuorvexFile& file)
{
    CMemFile mem;
    CArchive ar(&mem, CArchive::store);
    record.Serialize(ar, &file);
    ar.Close();
    return std::vector<std::uint8_t>(mem.GetData(), mem.GetData() + mem.GetLength());
}

// Reads the record from the bytes with the file's table; false when the reader refused them.
template <class T> bool Read(T& record, CQuorvexFile& file, const std::uint8_t* data, std::size_t size)
{
    CMemFile mem(data, size);
    try {
        CArchive ar(&mem, CArchive::load);
        record.Serialize(ar, &file);
    } catch (const CException&) {
        return false;
    }
    return true;
}

template <class T> int Run(WORD tag, const std::uint8_t* data, std::size_t size)
{
    static const MessageBoxHandler quiet =
        SetMessageBoxHandler([](const CString&, const CString&, UINT type) { return DefaultMessageBoxAnswer(type); });
    (void)quiet;
    if (size < 2)
        return 0;
    CQuorvexFile file;
    file.AddObjectVersion(tag, static_cast<WORD>(data[0] | (data[1] << 8)));
    T record;
    if (!Read(record, file, data + 2, size - 2))
        return 0;

    CQuorvexFile written;
    const std::vector<std::uint8_t> first = Store(record, written);
    T again;
    if (!Read(again, written, first.data(), first.size())) {
        std::fprintf(stderr, "record fuzz: a written record did not read back\n");
        std::abort();
    }
    CQuorvexFile rewritten;
    if (Store(again, rewritten) != first) {
        std::fprintf(stderr, "record fuzz: a record read back wrote different bytes\n");
        std::abort();
    }
    return 0;
}

} // namespace RecordFuzz
