// BIFF records in memory: each record a WORD type, a WORD data length and its data, in one
// stream of bytes whose positions are the record positions of the written stream. Placeholders
// are rewritten in place once their values are known. Knows records only, not what they mean.
#pragma once

#include "platform/core/Types.h"

#include <string>
#include <vector>

class CBiffRecordWriter {
public:
    // Starts a record; the data length is filled in by EndRecord.
    void BeginRecord(WORD type);
    void EndRecord();
    // A record without data.
    void EmptyRecord(WORD type);

    void Byte(BYTE value);
    void Word(WORD value);
    void Dword(DWORD value);
    // A text of single-byte characters, its length in one byte first.
    void ByteString(const std::string& bytes);
    // The same with its length in one WORD.
    void WordString(const std::string& bytes);

    // Bytes as they are.
    void Raw(const std::string& bytes);

    // A text in the single-byte code page of the files; a character without a byte becomes "?".
    static std::string SingleByte(const char* utf8);

    // Rewrites a WORD or DWORD already written at a stream position.
    void PatchWord(std::size_t position, WORD value);
    void PatchDword(std::size_t position, DWORD value);

    std::size_t Position() const { return m_Bytes.size(); }
    const std::vector<BYTE>& Bytes() const { return m_Bytes; }

private:
    std::vector<BYTE> m_Bytes;
    std::size_t m_RecordStart = 0; // position of the open record's data length
};
