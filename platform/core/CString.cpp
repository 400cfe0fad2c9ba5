#include "platform/core/CString.h"

#include "platform/core/TextEncoding.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

std::size_t Clamp(int value, std::size_t limit)
{
    if (value < 0)
        return 0;
    return std::min(static_cast<std::size_t>(value), limit);
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

char32_t ToUpperCodePoint(char32_t cp)
{
    if (cp >= 'a' && cp <= 'z')
        return cp - 32;
    if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7)
        return cp - 32;
    return cp;
}

template <typename Map>
std::string MapCase(const std::string& s, Map map)
{
    std::string out;
    out.reserve(s.size());
    std::size_t pos = 0;
    while (pos < s.size()) {
        const auto c = static_cast<unsigned char>(s[pos]);
        if (c < 0x80) {
            out.push_back(static_cast<char>(map(c)));
            ++pos;
            continue;
        }
        // Keep bytes that are not valid UTF-8 exactly as they are.
        const std::size_t start = pos;
        const char32_t cp = TextEncoding::NextCodePoint(s, pos);
        if (pos - start == 1) {
            out.push_back(s[start]);
            continue;
        }
        TextEncoding::AppendUtf8(out, map(cp));
    }
    return out;
}

} // namespace

namespace TextCase {

char32_t FoldCodePoint(char32_t cp)
{
    if (cp >= 'A' && cp <= 'Z')
        return cp + 32;
    if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)
        return cp + 32;
    return cp;
}

int CompareNoCase(std::string_view a, std::string_view b)
{
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const char32_t ca = FoldCodePoint(TextEncoding::NextCodePoint(a, i));
        const char32_t cb = FoldCodePoint(TextEncoding::NextCodePoint(b, j));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return 0;
}

} // namespace TextCase

char* CString::GetBuffer(int minLength)
{
    if (minLength > GetLength())
        m_str.resize(static_cast<std::size_t>(minLength));
    return m_str.data();
}

char* CString::GetBufferSetLength(int length)
{
    m_str.resize(Clamp(length, static_cast<std::size_t>(length < 0 ? 0 : length)));
    return m_str.data();
}

void CString::ReleaseBuffer(int newLength)
{
    if (newLength < 0)
        m_str.resize(std::strlen(m_str.c_str()));
    else
        m_str.resize(Clamp(newLength, m_str.size()));
}

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::AppendFormat(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    AppendFormatV(format, args);
    va_end(args);
}

void CString::FormatV(const char* format, va_list args)
{
    m_str.clear();
    AppendFormatV(format, args);
}

void CString::AppendFormatV(const char* format, va_list args)
{
    char small[256];
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (n < 0)
        return;
    if (static_cast<std::size_t>(n) < sizeof small) {
        m_str.append(small, static_cast<std::size_t>(n));
        return;
    }
    std::vector<char> big(static_cast<std::size_t>(n) + 1);
    va_copy(copy, args);
    std::vsnprintf(big.data(), big.size(), format, copy);
    va_end(copy);
    m_str.append(big.data(), static_cast<std::size_t>(n));
}

CString CString::Mid(int first) const
{
    const std::size_t f = Clamp(first, m_str.size());
    return CString(m_str.substr(f));
}

CString CString::Mid(int first, int count) const
{
    const std::size_t f = Clamp(first, m_str.size());
    return CString(m_str.substr(f, Clamp(count, m_str.size() - f)));
}

CString CString::Left(int count) const
{
    return CString(m_str.substr(0, Clamp(count, m_str.size())));
}

CString CString::Right(int count) const
{
    const std::size_t n = Clamp(count, m_str.size());
    return CString(m_str.substr(m_str.size() - n));
}

CString CString::SpanIncluding(const char* charSet) const
{
    const std::size_t n = m_str.find_first_not_of(charSet ? charSet : "");
    return Left(n == std::string::npos ? GetLength() : static_cast<int>(n));
}

CString CString::SpanExcluding(const char* charSet) const
{
    const std::size_t n = m_str.find_first_of(charSet ? charSet : "");
    return Left(n == std::string::npos ? GetLength() : static_cast<int>(n));
}

CString CString::Tokenize(const char* tokens, int& start) const
{
    if (start < 0 || start >= GetLength()) {
        start = -1;
        return CString();
    }
    const std::string set = tokens ? tokens : "";
    std::size_t from = m_str.find_first_not_of(set, static_cast<std::size_t>(start));
    if (from == std::string::npos) {
        start = -1;
        return CString();
    }
    std::size_t to = m_str.find_first_of(set, from);
    if (to == std::string::npos)
        to = m_str.size();
    start = static_cast<int>(to < m_str.size() ? to + 1 : to);
    return CString(m_str.substr(from, to - from));
}

int CString::Find(char ch, int start) const
{
    if (start < 0 || start >= GetLength())
        return -1;
    const std::size_t n = m_str.find(ch, static_cast<std::size_t>(start));
    return n == std::string::npos ? -1 : static_cast<int>(n);
}

int CString::Find(const char* sub, int start) const
{
    if (!sub || start < 0 || start > GetLength())
        return -1;
    const std::size_t n = m_str.find(sub, static_cast<std::size_t>(start));
    return n == std::string::npos ? -1 : static_cast<int>(n);
}

int CString::ReverseFind(char ch) const
{
    const std::size_t n = m_str.rfind(ch);
    return n == std::string::npos ? -1 : static_cast<int>(n);
}

int CString::FindOneOf(const char* charSet) const
{
    const std::size_t n = m_str.find_first_of(charSet ? charSet : "");
    return n == std::string::npos ? -1 : static_cast<int>(n);
}

int CString::Replace(char oldCh, char newCh)
{
    int count = 0;
    for (char& c : m_str) {
        if (c == oldCh) {
            c = newCh;
            ++count;
        }
    }
    return count;
}

int CString::Replace(const char* oldText, const char* newText)
{
    if (!oldText || !*oldText)
        return 0;
    const std::string from = oldText;
    const std::string to = newText ? newText : "";
    int count = 0;
    std::string out;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t hit = m_str.find(from, pos);
        if (hit == std::string::npos)
            break;
        out.append(m_str, pos, hit - pos);
        out += to;
        pos = hit + from.size();
        ++count;
    }
    if (count) {
        out.append(m_str, pos, std::string::npos);
        m_str.swap(out);
    }
    return count;
}

int CString::Remove(char ch)
{
    const std::size_t before = m_str.size();
    m_str.erase(std::remove(m_str.begin(), m_str.end(), ch), m_str.end());
    return static_cast<int>(before - m_str.size());
}

int CString::Insert(int index, char ch)
{
    m_str.insert(Clamp(index, m_str.size()), 1, ch);
    return GetLength();
}

int CString::Insert(int index, const char* text)
{
    m_str.insert(Clamp(index, m_str.size()), text ? text : "");
    return GetLength();
}

int CString::Delete(int index, int count)
{
    const std::size_t i = Clamp(index, m_str.size());
    m_str.erase(i, Clamp(count, m_str.size() - i));
    return GetLength();
}

CString& CString::Trim()
{
    return TrimRight().TrimLeft();
}

CString& CString::Trim(char ch)
{
    return TrimRight(ch).TrimLeft(ch);
}

CString& CString::Trim(const char* chars)
{
    return TrimRight(chars).TrimLeft(chars);
}

CString& CString::TrimLeft()
{
    std::size_t i = 0;
    while (i < m_str.size() && IsBlank(m_str[i]))
        ++i;
    m_str.erase(0, i);
    return *this;
}

CString& CString::TrimLeft(char ch)
{
    const char set[2] = {ch, 0};
    return TrimLeft(set);
}

CString& CString::TrimLeft(const char* chars)
{
    const std::size_t n = m_str.find_first_not_of(chars ? chars : "");
    m_str.erase(0, n == std::string::npos ? m_str.size() : n);
    return *this;
}

CString& CString::TrimRight()
{
    while (!m_str.empty() && IsBlank(m_str.back()))
        m_str.pop_back();
    return *this;
}

CString& CString::TrimRight(char ch)
{
    const char set[2] = {ch, 0};
    return TrimRight(set);
}

CString& CString::TrimRight(const char* chars)
{
    const std::size_t n = m_str.find_last_not_of(chars ? chars : "");
    m_str.erase(n == std::string::npos ? 0 : n + 1);
    return *this;
}

CString& CString::MakeUpper()
{
    m_str = MapCase(m_str, ToUpperCodePoint);
    return *this;
}

CString& CString::MakeLower()
{
    m_str = MapCase(m_str, TextCase::FoldCodePoint);
    return *this;
}

CString& CString::MakeReverse()
{
    // Reverse by characters so multibyte letters stay intact.
    std::vector<std::string> chars;
    std::size_t pos = 0;
    while (pos < m_str.size()) {
        const std::size_t start = pos;
        TextEncoding::NextCodePoint(m_str, pos);
        chars.emplace_back(m_str.substr(start, pos - start));
    }
    std::string out;
    out.reserve(m_str.size());
    for (auto it = chars.rbegin(); it != chars.rend(); ++it)
        out += *it;
    m_str.swap(out);
    return *this;
}

int CString::Compare(const char* other) const
{
    const int r = std::strcmp(m_str.c_str(), other ? other : "");
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CString::CompareNoCase(const char* other) const
{
    return TextCase::CompareNoCase(m_str, other ? other : "");
}
