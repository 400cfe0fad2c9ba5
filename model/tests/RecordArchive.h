// Test helpers: store a record into memory and load it back through a CQuorvexFile that
// carries the object-version table, as a project file would.
#pragma once

#include "common/CQuorvexFile.h"
#include "model/ConversionNotice.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/core/Exceptions.h"
#include "platform/core/MessageBox.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// A file being read or written for the project, as the project file is: records that refer to
// other objects of the project find them through it.
class CProjectFile : public CQuorvexFile {
public:
    explicit CProjectFile(CProject* project) : m_pProject(project) {}
    CProject* GetProject() const override { return m_pProject; }
    CProject* m_pProject;
};

// A file that collects the conversion notices of a load, as the project's file does.
class CNoticeFile : public CQuorvexFile, public CConversionNoticeSink {
public:
    void AddConversionNotice(DWORD bits) override { m_Notices |= bits; }
    DWORD m_Notices = 0;
};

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

// Bytes written out one by one.
inline Bytes Raw(std::initializer_list<BYTE> values)
{
    return Bytes(values);
}

// The bytes begin with the prefix.
inline bool StartsWith(const Bytes& bytes, const Bytes& prefix)
{
    return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

// Little-endian pieces for writing old records by hand.
inline void Append(Bytes& bytes, std::initializer_list<BYTE> values)
{
    bytes.insert(bytes.end(), values);
}
inline void AppendWord(Bytes& bytes, WORD value)
{
    Append(bytes, {static_cast<BYTE>(value), static_cast<BYTE>(value >> 8)});
}
inline void AppendDword(Bytes& bytes, DWORD value)
{
    Append(bytes, {static_cast<BYTE>(value), static_cast<BYTE>(value >> 8), static_cast<BYTE>(value >> 16),
                   static_cast<BYTE>(value >> 24)});
}
inline void AppendInt(Bytes& bytes, int value) { AppendDword(bytes, static_cast<DWORD>(value)); }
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

// What the user is told when a record cannot be read (a memory archive has no file name to
// put in front of it).
inline constexpr const char* InvalidFormatMessage =
    "This cannot be opened because the file format is invalid.\n\nThis is usually the result of using outdated "
    "software. Please make sure you are using the lastest version of this software.";

// Runs load, which must refuse what it reads as unreadable (a class version this program does not
// know, a tag of the wrong class): exactly one message, the invalid-format one with the warning
// icon, and a CUserException whose diagnostic is `diagnostic`. Other exceptions pass through.
// Use as EXPECT_TRUE(RefusedAsUnreadable(...)).
template <class LoadFunction>
::testing::AssertionResult RefusedAsUnreadable(LoadFunction&& load, const CString& diagnostic)
{
    CMessageBoxRecorder boxes;
    CString thrown;
    try {
        load();
        return ::testing::AssertionFailure() << "read without a refusal";
    } catch (const CUserException& e) {
        thrown = e.m_Diagnostic;
    }
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    const auto fail = [&result]() -> ::testing::AssertionResult& {
        if (result)
            result = ::testing::AssertionFailure();
        return result;
    };
    if (!(thrown == diagnostic))
        fail() << "diagnostic \"" << thrown.GetString() << "\", expected \"" << diagnostic.GetString() << "\". ";
    const auto& entries = boxes.Entries();
    if (entries.size() != 1)
        fail() << entries.size() << " messages, expected 1.";
    else if (!(entries[0].text == InvalidFormatMessage) || entries[0].type != MB_ICONEXCLAMATION)
        fail() << "message \"" << entries[0].text.GetString() << "\" (type " << entries[0].type
               << "), expected the invalid-format message with the warning icon.";
    return result;
}

// The same for loading the bytes into record with file's table.
template <class T>
::testing::AssertionResult RefusedAsUnreadable(T& record, const Bytes& bytes, CQuorvexFile& file,
                                               const CString& diagnostic)
{
    return RefusedAsUnreadable([&] { Load(record, bytes, file); }, diagnostic);
}

} // namespace RecordArchive
