#pragma once

#include <map>
#include <string>
#include <vector>

#include <wx/image.h>
#include <wx/string.h>

// Reads a PDF file back with the poppler tools, as a person opening it would see it.
namespace PdfInspection
{
// The standard output of a command run through the shell.
std::string Run(const std::string& command);
std::string Info(const wxString& pdfPath);
std::string Fonts(const wxString& pdfPath);
// One font of the file as pdffonts lists it.
struct Font
{
    std::string name; // without the subset tag ("ABCDEF+")
    bool embedded = false;
};
std::vector<Font> FontList(const wxString& pdfPath);
std::string Text(const wxString& pdfPath);
// How often each word (a run of non-blanks, as pdftotext separates them) stands in the text.
std::map<std::string, int> WordCounts(const std::string& text);
// One line of text as pdftotext finds it: its box in points from the page's top-left corner and
// its words, joined by single blanks.
struct TextLine
{
    int page = 0; // from 1
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    std::string words;
};
std::vector<TextLine> TextLines(const wxString& pdfPath);
// Page `page` (from 1) rendered at `dpi`; at 72 one pixel is one point. Also kept as
// <lookName>-<page>.png under the look folder when lookName is given.
wxImage Render(const wxString& pdfPath, int page, int dpi, const wxString& lookName = wxString());
}
