/*
 * Runs the poppler command-line tools on a PDF through the shell and parses what they print.
 * pdfinfo and pdffonts are returned as raw text, and pdffonts also as a list of fonts. pdftotext
 * gives either plain layout text or bounding-box XML that is split into lines with their words.
 * pdftoppm renders one page to a PNG, which is loaded and then removed. A tool that cannot be run
 * gives empty output rather than an error.
 */
#include "support/PdfInspection.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include <wx/filename.h>

#include "support/TestSupport.h"

namespace PdfInspection
{
namespace
{
// Wraps the path's UTF-8 bytes in single quotes and writes each inner quote as '\'' so the shell
// takes it literally.
std::string Quoted(const wxString& path)
{
    std::string quoted = "'";
    for (char c : path.ToStdString(wxConvUTF8))
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}
}

std::string Run(const std::string& command)
{
    std::string output;
    // Only standard output is read, so callers add 2>&1 or 2>/dev/null to decide where errors go;
    // the exit status is ignored.
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return output;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, n);
    pclose(pipe);
    return output;
}

std::string Info(const wxString& pdfPath)
{
    return Run("pdfinfo " + Quoted(pdfPath) + " 2>&1");
}

std::string Fonts(const wxString& pdfPath)
{
    return Run("pdffonts " + Quoted(pdfPath) + " 2>&1");
}

std::vector<Font> FontList(const wxString& pdfPath)
{
    std::vector<Font> fonts;
    std::istringstream lines(Fonts(pdfPath));
    std::string line;
    // Two lines of heading, then one line a font ending in: emb sub uni object-number generation.
    for (int skip = 0; skip < 2 && std::getline(lines, line); ++skip)
    {
    }
    while (std::getline(lines, line))
    {
        std::istringstream words(line);
        std::vector<std::string> tokens;
        for (std::string word; words >> word;)
            tokens.push_back(word);
        if (tokens.size() < 6)
            continue;
        Font font;
        font.name = tokens.front();
        const size_t plus = font.name.find('+');
        // Only a prefix of exactly six characters before '+' counts as a subset tag, so a name
        // such as A+B stays whole.
        if (plus == 6)
            font.name.erase(0, plus + 1);
        // Counted from the end, since the name and type columns before it may hold several words;
        // with emb, sub, uni, object and generation last, emb is fifth from the end.
        font.embedded = tokens[tokens.size() - 5] == "yes";
        fonts.push_back(font);
    }
    return fonts;
}

std::string Text(const wxString& pdfPath)
{
    return Run("pdftotext -enc UTF-8 -layout " + Quoted(pdfPath) + " - 2>&1");
}

namespace
{
double Attribute(const std::string& tag, const char* name)
{
    const std::string key = std::string(name) + "=\"";
    const size_t at = tag.find(key);
    // A missing attribute reads as 0; strtod stops at the closing quote.
    return at == std::string::npos ? 0.0 : std::strtod(tag.c_str() + at + key.size(), nullptr);
}

std::string Unescaped(std::string text)
{
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    // &amp; is replaced last so that &amp;lt; becomes &lt; and not <; searching again from at + 1
    // steps past the character just put in.
    for (const auto& [entity, character] : entities)
        for (size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
            text.replace(at, std::strlen(entity), character);
    return text;
}
}

std::vector<TextLine> TextLines(const wxString& pdfPath)
{
    const std::string xml = Run("pdftotext -enc UTF-8 -bbox-layout " + Quoted(pdfPath) + " - 2>/dev/null");
    std::vector<TextLine> lines;
    int page = 0;
    size_t at = 0;
    // A plain scan rather than an XML parser: it walks from each '<' to the next '>', counts page
    // tags and starts a line at each line tag; words seen before any line are dropped.
    while ((at = xml.find('<', at)) != std::string::npos)
    {
        const size_t end = xml.find('>', at);
        if (end == std::string::npos)
            break;
        const std::string tag = xml.substr(at, end - at + 1);
        if (tag.compare(0, 6, "<page ") == 0)
            ++page;
        else if (tag.compare(0, 6, "<line ") == 0)
        {
            TextLine line;
            line.page = page;
            line.xMin = Attribute(tag, "xMin");
            line.yMin = Attribute(tag, "yMin");
            line.xMax = Attribute(tag, "xMax");
            line.yMax = Attribute(tag, "yMax");
            lines.push_back(line);
        }
        else if (tag.compare(0, 6, "<word ") == 0 && !lines.empty())
        {
            // The word's text runs from just after its opening tag to the next closing tag, with
            // entities decoded.
            const size_t close = xml.find("</word>", end);
            if (close == std::string::npos)
                break;
            TextLine& line = lines.back();
            if (!line.words.empty())
                line.words += ' ';
            line.words += Unescaped(xml.substr(end + 1, close - end - 1));
        }
        at = end + 1;
    }
    return lines;
}

wxImage Render(const wxString& pdfPath, int page, int dpi, const wxString& lookName)
{
    // CreateTempFileName makes an empty file at prefix; with -singlefile pdftoppm writes
    // prefix.png beside it, and both files are removed afterwards.
    const wxString prefix = wxFileName::CreateTempFileName("slatewise-page");
    Run("pdftoppm -r " + std::to_string(dpi) + " -f " + std::to_string(page) + " -l " + std::to_string(page) +
        " -singlefile -png " + Quoted(pdfPath) + " " + Quoted(prefix));
    wxImage image;
    const wxString png = prefix + ".png";
    // No PNG, as when the page is out of range or the tool fails, gives an empty image.
    if (wxFileExists(png))
    {
        image.LoadFile(png, wxBITMAP_TYPE_PNG);
        if (!lookName.empty())
            wxCopyFile(png, TestSupport::LookDir() + "/" + lookName + wxString::Format("-%d.png", page));
        wxRemoveFile(png);
    }
    wxRemoveFile(prefix);
    return image;
}

std::map<std::string, int> WordCounts(const std::string& text)
{
    std::map<std::string, int> counts;
    std::istringstream in(text);
    // Words are runs of non-blanks as the stream splits them, so punctuation stays attached.
    for (std::string word; in >> word;)
        ++counts[word];
    return counts;
}
}
