#include "puzzles/WordListFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <wx/filefn.h>
#include <wx/intl.h>

#include "model/SafeFileWriter.h"
#include "model/TextConversion.h"

namespace WordListFile
{
const char kDatabaseName[] = "database.swwl";
const char kWildcard[] = "Word List (*.swwl)|*.swwl";
const char kDefaultName[] = "mywordlist.swwl";
const char kFolder[] = "//My Documents//Slatewise Documents//Word Lists";
}

namespace
{
const char kLineEnd[] = "\r\n";
const char kByteOrderMark[] = "\xEF\xBB\xBF";

wxString SystemReason(int err)
{
    return wxString::FromUTF8(std::strerror(err));
}

// Reads the whole file. Plain C I/O: the toolkit's file classes report failures through the log,
// which the program would show as a second, later message box.
bool ReadBytes(const wxString& path, std::string& bytes, wxString& error)
{
    std::FILE* file = std::fopen(path.fn_str(), "rb");
    if (!file)
    {
        error = SystemReason(errno);
        return false;
    }
    std::string read;
    char buffer[65536];
    bool ok = true;
    for (;;)
    {
        const size_t n = std::fread(buffer, 1, sizeof buffer, file);
        read.append(buffer, n);
        if (read.size() > WordListFile::kMaxFileBytes)
        {
            error = wxString::Format(_("The file is larger than %d MB: it is not a word list."),
                                     static_cast<int>(WordListFile::kMaxFileBytes / (1024 * 1024)));
            ok = false;
            break;
        }
        if (n < sizeof buffer)
        {
            if (std::ferror(file))
            {
                error = SystemReason(errno ? errno : EIO);
                ok = false;
            }
            break;
        }
    }
    std::fclose(file);
    if (ok)
        bytes.swap(read);
    return ok;
}

bool IsLetter(wxUniChar c)
{
    return c >= 'a' && c <= 'z';
}

// A clue never holds a line break in a file; one arriving from elsewhere must not split its line.
wxString OneLine(wxString text)
{
    text.Replace("\r\n", " ");
    text.Replace("\r", " ");
    text.Replace("\n", " ");
    return text;
}

void AppendEntry(std::string& out, const wxString& word, const wxString& clue)
{
    out += TextConversion::ToFileBytes(word);
    out += '\t';
    out += TextConversion::ToFileBytes(OneLine(clue));
    out += kLineEnd;
}
}

namespace WordListFile
{
bool ReadLines(const wxString& path, std::vector<wxString>& lines, wxString& error)
{
    std::string bytes;
    if (!ReadBytes(path, bytes, error))
        return false;
    // Editors elsewhere put a byte-order mark before UTF-8 text; it would otherwise become part of
    // the first word and cost the file its first entry.
    size_t pos = bytes.compare(0, 3, kByteOrderMark) == 0 ? 3 : 0;
    std::vector<wxString> read;
    while (pos < bytes.size())
    {
        const size_t end = bytes.find_first_of("\r\n", pos);
        const size_t stop = end == std::string::npos ? bytes.size() : end;
        read.push_back(TextConversion::FromFileBytes(bytes.data() + pos, stop - pos));
        if (end == std::string::npos)
            break;
        pos = end + 1;
        if (bytes[end] == '\r' && pos < bytes.size() && bytes[pos] == '\n')
            ++pos;
    }
    lines.swap(read);
    return true;
}

wxString LowerLetters(const wxString& text)
{
    // Only the 26 letters: the toolkit's lower-casing would turn the Kelvin sign into a "k".
    wxString lower = text;
    for (wxString::iterator it = lower.begin(); it != lower.end(); ++it)
        if (*it >= 'A' && *it <= 'Z')
            *it = wxUniChar(static_cast<int>((*it).GetValue()) - 'A' + 'a');
    return lower;
}

wxString ParseForWord(const wxString& line)
{
    return LowerLetters(line.BeforeFirst('\t'));
}

wxString ParseForClue(const wxString& line)
{
    const int tab = line.Find('\t');
    return tab == wxNOT_FOUND ? wxString() : line.Mid(static_cast<size_t>(tab) + 1);
}

WordProblem CheckWord(const wxString& word, int maxLength)
{
    if (word.empty())
        return WORD_EMPTY;
    bool blank = false;
    for (wxUniChar c : word)
    {
        if (c == ' ')
            blank = true;
        else if (!IsLetter(c))
            return WORD_NOT_LETTERS;
    }
    if (blank)
        return WORD_HAS_BLANK;
    if (word.length() < 2)
        return WORD_TOO_SHORT;
    if (word.length() > static_cast<size_t>(maxLength))
        return WORD_TOO_LONG;
    return WORD_OK;
}

WordProblem CheckLine(const wxString& line, int maxLength)
{
    if (line.length() > kMaxLineLength)
        return LINE_TOO_LONG;
    if (line.find(wxUniChar(0)) != wxString::npos)
        return LINE_NOT_TEXT;
    return CheckWord(ParseForWord(line), maxLength);
}

wxString Describe(WordProblem problem, int maxLength)
{
    switch (problem)
    {
    case WORD_OK:
        return wxString();
    case WORD_EMPTY:
        return _("there is no word before the tab.");
    case WORD_NOT_LETTERS:
        return _("a word may hold only the letters a to z.");
    case WORD_HAS_BLANK:
        return _("a word may not hold a blank.");
    case WORD_TOO_SHORT:
        return _("a word must have at least 2 letters.");
    case WORD_TOO_LONG:
        return wxString::Format(_("a word may have at most %d letters."), maxLength);
    case LINE_TOO_LONG:
        return wxString::Format(_("the line is longer than %d characters."), static_cast<int>(kMaxLineLength));
    case LINE_NOT_TEXT:
        return _("the line is not text.");
    case WORD_LISTED:
        return _("the word is already in the list.");
    }
    return wxString();
}

bool Save(const wxString& path, const std::map<wxString, wxString>& words, wxString& error)
{
    std::string out;
    for (auto const& entry : words)
        AppendEntry(out, entry.first, entry.second);
    return SafeFileWriter::WriteFile(path, out.data(), out.size(), &error);
}

bool AppendToDatabase(const wxString& path, const std::map<wxString, wxString>& words,
                      const std::vector<wxString>& knownWords, wxString& error)
{
    std::string out;
    if (wxFileExists(path) && !ReadBytes(path, out, error))
        return false;
    // The empty line marks where this puzzle's words begin; it also ends a last line that had no
    // line end of its own.
    out += kLineEnd;
    for (auto const& entry : words)
    {
        bool known = false;
        for (wxString const& row : knownWords)
            if (row.CmpNoCase(entry.first) == 0)
            {
                known = true;
                break;
            }
        if (!known)
            AppendEntry(out, entry.first, entry.second);
    }
    return SafeFileWriter::WriteFile(path, out.data(), out.size(), &error);
}
}
