// Conversions between the program's UTF-8 texts and the encodings found in files:
// Windows-1252 (the single-byte form of archive strings) and UTF-16LE (their Unicode form).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace TextEncoding {

// Decodes one code point at pos and advances pos. A byte that does not start a valid
// UTF-8 sequence is taken as the Windows-1252 character of that byte, so text that
// arrived as raw single-byte data is never lost.
char32_t NextCodePoint(std::string_view utf8, std::size_t& pos);

void AppendUtf8(std::string& out, char32_t cp);

// The Windows-1252 byte of a code point; false when the character has none.
bool CodePointToCp1252(char32_t cp, unsigned char& byte);
char32_t Cp1252ToCodePoint(unsigned char byte);

// UTF-8 to Windows-1252; false (out unspecified) when some character has no byte.
bool Utf8ToCp1252(std::string_view utf8, std::string& out);
// The same into a caller's buffer of at least utf8.size() bytes (a character never takes
// more bytes in Windows-1252 than in UTF-8). Returns the byte count, or npos when some
// character has no byte (out unspecified).
inline constexpr std::size_t npos = static_cast<std::size_t>(-1);
std::size_t Utf8ToCp1252(std::string_view utf8, char* out);
std::string Cp1252ToUtf8(std::string_view bytes);
// The same into out, replacing what it held (its storage is reused); bytes must not lie
// inside out.
void Cp1252ToUtf8(std::string_view bytes, std::string& out);
// The same for a short text read straight from a buffer: n is at most ShortBytes, and
// ShortBytes bytes from `bytes` on are readable (those past n are looked at, never used).
inline constexpr std::size_t ShortBytes = 32;
void Cp1252ToUtf8Short(const unsigned char* bytes, std::size_t n, std::string& out);

std::u16string Utf8ToUtf16(std::string_view utf8);
// The same into a caller's buffer of at least utf8.size() code units (a character never
// takes more UTF-16 units than UTF-8 bytes). Returns the unit count.
std::size_t Utf8ToUtf16(std::string_view utf8, char16_t* out);
// Unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);
// The same from `units` code units stored as little-endian byte pairs (2 * units bytes),
// into out, replacing what it held.
void Utf16LeToUtf8(const unsigned char* bytes, std::size_t units, std::string& out);

} // namespace TextEncoding
