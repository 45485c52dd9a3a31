#pragma once

#include <string>
#include <wx/string.h>

// How stored texts become bytes and back: UTF-8 out, UTF-8 or ISO-8859-1 in, so files written by
// older versions still load. The record terminator 0x01 never reaches a file.
namespace TextConversion
{
constexpr char kTerminator = '\x01';

// UTF-8 bytes of the text, cut at the first NUL, with every 0x01 removed.
std::string ToFileBytes(const wxString& text);
// UTF-8 when the bytes are valid UTF-8, ISO-8859-1 otherwise; cut at the first NUL.
wxString FromFileBytes(const char* bytes, size_t length);
inline wxString FromFileBytes(const std::string& bytes)
{
    return FromFileBytes(bytes.data(), bytes.size());
}
// Windows-1252 bytes of the text, as the PDF core fonts take them; every character that
// encoding cannot hold (and every control character) becomes '?'.
std::string ToWindows1252(const wxString& text);
}
