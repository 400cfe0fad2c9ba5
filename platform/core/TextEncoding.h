// Conversions between the program's UTF-8 texts and the encodings found in files:
// Windows-1252 (the single-byte form of archive strings) and UTF-16LE (their Unicode form).
#pragma once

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
std::string Cp1252ToUtf8(std::string_view bytes);

std::u16string Utf8ToUtf16(std::string_view utf8);
// Unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);

} // namespace TextEncoding
