#include "reports/CBiffRecordWriter.h"

#include "platform/core/TextEncoding.h"

void CBiffRecordWriter::BeginRecord(WORD type)
{
    Word(type);
    m_RecordStart = m_Bytes.size();
    Word(0);
}

void CBiffRecordWriter::EndRecord()
{
    PatchWord(m_RecordStart, static_cast<WORD>(m_Bytes.size() - m_RecordStart - 2));
}

void CBiffRecordWriter::EmptyRecord(WORD type)
{
    BeginRecord(type);
    EndRecord();
}

void CBiffRecordWriter::Byte(BYTE value)
{
    m_Bytes.push_back(value);
}

void CBiffRecordWriter::Word(WORD value)
{
    m_Bytes.push_back(static_cast<BYTE>(value));
    m_Bytes.push_back(static_cast<BYTE>(value >> 8));
}

void CBiffRecordWriter::Dword(DWORD value)
{
    Word(static_cast<WORD>(value));
    Word(static_cast<WORD>(value >> 16));
}

void CBiffRecordWriter::ByteString(const std::string& bytes)
{
    const std::size_t length = bytes.size() < 255 ? bytes.size() : 255;
    Byte(static_cast<BYTE>(length));
    m_Bytes.insert(m_Bytes.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
}

void CBiffRecordWriter::WordString(const std::string& bytes)
{
    Word(static_cast<WORD>(bytes.size()));
    m_Bytes.insert(m_Bytes.end(), bytes.begin(), bytes.end());
}

void CBiffRecordWriter::PatchWord(std::size_t position, WORD value)
{
    m_Bytes.at(position) = static_cast<BYTE>(value);
    m_Bytes.at(position + 1) = static_cast<BYTE>(value >> 8);
}

void CBiffRecordWriter::PatchDword(std::size_t position, DWORD value)
{
    PatchWord(position, static_cast<WORD>(value));
    PatchWord(position + 2, static_cast<WORD>(value >> 16));
}

void CBiffRecordWriter::Raw(const std::string& bytes)
{
    m_Bytes.insert(m_Bytes.end(), bytes.begin(), bytes.end());
}

std::string CBiffRecordWriter::SingleByte(const char* utf8)
{
    const std::string_view text(utf8);
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        unsigned char byte = 0;
        out += TextEncoding::CodePointToCp1252(TextEncoding::NextCodePoint(text, pos), byte) ? static_cast<char>(byte) : '?';
    }
    return out;
}
