#include "shell/DocumentInfoPanel.h"

#include <algorithm>

#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "model/QuestionType.h"
#include "widgets/DialogBorder.h"

wxIMPLEMENT_DYNAMIC_CLASS(DocumentInfoPanel, wxPanel);

namespace
{
// Around each row inside the box.
// As wide as any value of its row: the longest kind's name, a count of pages or words.
const char kWidestKind[] = "Crossword Puzzle";
const char kWidestCount[] = "00000";

wxString CountText(int n)
{
    return n < 0 ? wxString() : wxString::Format("%d", n);
}
}

DocumentInfoPanel::DocumentInfoPanel(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxCLIP_CHILDREN, "panel")
{
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, "Document Information");
    typeText = AddRow(box->GetStaticBox(), box, "Document Type:  ", kWidestKind);
    questionsText = AddRow(box->GetStaticBox(), box, "Number of Words/Questions:  ", kWidestCount);
    pagesText = AddRow(box->GetStaticBox(), box, "Number of Pages:  ", kWidestCount);
    versionText = AddRow(box->GetStaticBox(), box, "Version:  ", kWidestCount);
    SetSizer(box);
}

wxStaticText* DocumentInfoPanel::AddRow(wxWindow* box, wxSizer* sizer, wxString const& caption,
                                        wxString const& widestValue)
{
    auto* row = new wxPanel(box, wxID_ANY);
    row->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    auto* line = new wxBoxSizer(wxHORIZONTAL);
    line->Add(new wxStaticText(row, wxID_ANY, caption), wxSizerFlags(0));
    // The values come after the panel is laid out: room for the longest is kept from the start,
    // or a value set later shows cut off, or not at all. The room is what the label itself asks
    // for, which is a little more than its text's extent.
    auto* value = new wxStaticText(row, wxID_ANY, widestValue);
    value->SetMinSize(wxSize(value->GetBestSize().x, -1));
    value->SetLabel(wxEmptyString);
    line->Add(value, wxSizerFlags(0));
    row->SetSizer(line);
    sizer->Add(row, wxSizerFlags(0).Expand().Border(wxALL, kDialogBorder));
    return value;
}

int DocumentInfoPanel::NeededWidth() const
{
    // GTK answers a box's current width when asked for its best: the rows and the caption tell.
    auto* box = static_cast<wxStaticBoxSizer*>(GetSizer())->GetStaticBox();
    int top = 0;
    int sides = 0;
    box->GetBordersForSizer(&top, &sides);
    int widest = box->GetTextExtent(box->GetLabel()).x;
    for (const wxStaticText* value : {typeText, questionsText, pagesText, versionText})
        widest = std::max(widest, value->GetParent()->GetBestSize().x + 2 * kDialogBorder);
    return widest + 2 * sides;
}

bool DocumentInfoPanel::Show(wxStaticText* value, const wxString& text)
{
    if (value->GetLabel() == text)
        return false;
    value->SetLabel(text);
    return true;
}

bool DocumentInfoPanel::SetDocumentType(int kind)
{
    switch (kind)
    {
    case PROJECT_NONE:
        return Show(typeText, wxEmptyString);
    case PROJECT_TEST:
        return Show(typeText, "Test/Quiz");
    case PROJECT_MATH:
        return Show(typeText, "Math Worksheet");
    case PROJECT_CROSSWORD:
        return Show(typeText, "Crossword Puzzle");
    case PROJECT_WORDSEARCH:
        return Show(typeText, "Word Search");
    default:
        return false;
    }
}

bool DocumentInfoPanel::SetNumQuestions(int n)
{
    return Show(questionsText, CountText(n));
}

bool DocumentInfoPanel::SetNumPages(int n)
{
    return Show(pagesText, CountText(n));
}

bool DocumentInfoPanel::SetVersionNumber(int n)
{
    return Show(versionText, CountText(n));
}

wxString DocumentInfoPanel::GetDocumentTypeText() const
{
    return typeText->GetLabel();
}

wxString DocumentInfoPanel::GetNumQuestionsText() const
{
    return questionsText->GetLabel();
}

wxString DocumentInfoPanel::GetNumPagesText() const
{
    return pagesText->GetLabel();
}

wxString DocumentInfoPanel::GetVersionText() const
{
    return versionText->GetLabel();
}
