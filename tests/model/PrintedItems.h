#pragma once

// Worksheets for the printing and PDF tests: items that say which item they are and which number
// the last layout gave them, so the order and numbering of printed pages can be read back.
#include <memory>
#include <string>
#include <vector>

#include <wx/dc.h>

#include "model/Document.h"
#include "model/HeldItem.h"
#include "model/Question.h"
#include "support/RecordingPdfDocument.h"

namespace PrintedItems
{
// A question of the given height that draws its tag and its number, e.g. "b #2".
class Tagged : public Question
{
public:
    Tagged(const wxString& tag, int h) : tag(tag)
    {
        questionType = QT_ARITHMETIC;
        width = 770;
        height = h;
    }
    void Draw(wxDC& dc, double, int px, int py) override
    {
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(px, py, width, height);
        dc.DrawText(wxString::Format("%s #%d", tag, questionNumber), px + 10, py + 10);
    }

    wxString tag;
};

// Owns the documents a test builds and holds their items, which documents share by tag.
class Worksheets
{
public:
    // A document with a heading and one page-high item per tag: one page for each tag.
    Document* Make(const std::vector<wxString>& tags, int version = 1)
    {
        documents.push_back(std::make_unique<Document>("printed.swd", version));
        Document* document = documents.back().get();
        document->SetProjID(PROJECT_MATH);
        document->AddHeading({"Printing", "Math 7", "Friday, March 6, 2026", version});
        for (const wxString& tag : tags)
            document->Add(Item(tag));
        document->SetLayout();
        return document;
    }

    // The item with this tag, made on first use; documents given the same tag share it.
    Tagged* Item(const wxString& tag)
    {
        for (const HeldItem& item : items)
            if (static_cast<Tagged*>(item.Get())->tag == tag)
                return static_cast<Tagged*>(item.Get());
        auto* made = new Tagged(tag, kPageHighItem);
        items.emplace_back(made);
        return made;
    }

    static constexpr int kPageHighItem = 800;

private:
    std::vector<HeldItem> items;
    std::vector<std::unique_ptr<Document>> documents;
};

// What one printed page showed, from the calls it made: the tagged texts, then the page number.
inline std::string Shown(const RecordingPdfDocument& pdf)
{
    std::string shown;
    for (const auto& call : pdf.calls)
        if (call.name == "Text" && call.text.find('#') != std::string::npos)
            shown += call.text + " ";
    const auto texts = pdf.Named("Text");
    if (texts.empty())
        return "blank";
    return shown + "page " + texts.back().text;
}
}
