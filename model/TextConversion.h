#pragma once

#include <string>
#include <wx/string.h>

// How stored texts become bytes and back: UTF-8 out; UTF-8 in, or Windows-1252 where the bytes
// are not UTF-8, so files written by older versions (and word lists typed in Windows editors)
// load with their curly quotes, dashes and euro signs. The record terminator 0x01 never reaches
// a file.
namespace TextConversion
{
constexpr char kTerminator = '\x01';

// UTF-8 bytes of the whole text, NUL bytes included, with every 0x01 removed.
std::string ToFileBytes(const wxString& text);
// UTF-8 when the bytes are strictly valid UTF-8, Windows-1252 otherwise; NUL bytes are kept as
// characters and every 0x01 is removed.
wxString FromFileBytes(const char* bytes, size_t length);
inline wxString FromFileBytes(const std::string& bytes)
{
    return FromFileBytes(bytes.data(), bytes.size());
}
// A line of a text file, NUL bytes and all, decoded as above with every 0x01 removed: a line
// holding a NUL stays recognisable as one that is not text.
wxString FromLineBytes(const char* bytes, size_t length);
// The bytes decoded as above with every byte kept, NUL and 0x01 included: for a reader that
// refuses what a text cannot hold rather than dropping it unseen.
wxString DecodeEveryByte(const char* bytes, size_t length);
// Whether the bytes are UTF-8 as the standard defines it: no code point above U+10FFFF, no
// surrogate halves, no overlong forms, no byte that cannot stand where it does. NUL bytes are
// taken as characters.
bool IsStrictUtf8(const char* bytes, size_t length);
// The character a single byte stands for in Windows-1252; the five bytes that code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) are taken as in ISO-8859-1.
wxUniChar FromWindows1252(unsigned char byte);
}
