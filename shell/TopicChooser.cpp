/*
 * Lays out the topic list and the document information box in one sizer that runs in the given
 * orientation, and keeps both in step with the document the main window passes in. SetDocument
 * hands the document to the list and fills the information box from a DocumentSummary. It lays the
 * panel out again only when a shown text changed or the document itself changed. Painting is done
 * wholly in OnPaint through a buffered DC, and background erasing is suppressed.
 */
#include "shell/TopicChooser.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include "model/Document.h"
#include "shell/DocumentInfoPanel.h"
#include "shell/TopicList.h"
#include "shell/WindowBackground.h"
#include "widgets/DialogBorder.h"

wxIMPLEMENT_DYNAMIC_CLASS(TopicChooser, wxPanel);

wxBEGIN_EVENT_TABLE(TopicChooser, wxPanel)
    EVT_PAINT(TopicChooser::OnPaint)
    EVT_ERASE_BACKGROUND(TopicChooser::OnEraseBackground)
wxEND_EVENT_TABLE()

TopicChooser::TopicChooser(wxWindow* parent, Viewer* pageView, ChangeRecorder* owner, int, int orientation)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSUNKEN_BORDER | wxCLIP_CHILDREN, "panel"),
      viewer(pageView), frame(owner)
{
    // With wxBG_STYLE_PAINT the panel paints its whole background in OnPaint, which is why
    // OnEraseBackground is left empty.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    Setup(orientation);
}

void TopicChooser::Setup(int orientation)
{
    auto* outer = new wxBoxSizer(orientation);
    // The panel that carries the list panel, and its sizer, are needed only while the panel is
    // being built.
    auto* mpanel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    auto* spacer = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    infoPanel = new DocumentInfoPanel(this);
    auto* mpanelsizer = new wxBoxSizer(wxVERTICAL);

    listPanel = new wxPanel(mpanel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    listSizer = new wxBoxSizer(wxVERTICAL);
    listPanel->SetSizer(listSizer);
    topicList = new TopicList(listPanel, infoPanel, viewer, frame);
    // The list is told to fit its columns only when the panel is vertical, beside the pages.
    topicList->SetFitColumns(orientation == wxVERTICAL);
    listSizer->Add(topicList, wxSizerFlags(1).Expand());

    mpanelsizer->Add(listPanel, wxSizerFlags(1).Expand().Border(wxTOP, 5));
    mpanel->SetSizer(mpanelsizer);

    if (orientation == wxHORIZONTAL)
    {
        outer->Add(mpanel, wxSizerFlags(3).Expand().Border(wxALL, kDialogBorder));
        // Horizontally the list, an empty spacer and the information box share the width 3:4:2.
        // With about 900 pixels free, the list gets about 300, the spacer 400 and the box 200.
        outer->Add(spacer, wxSizerFlags(4).Expand().Border(wxALL, kDialogBorder));
        outer->Add(infoPanel, wxSizerFlags(2).Expand().Border(wxALL, kDialogBorder));
    }
    else
    {
        // Vertically the spacer is hidden and left out of the sizer, and the list and the
        // information box share the height 3:1.
        spacer->Hide();
        outer->Add(mpanel, wxSizerFlags(3).Expand().Border(wxALL, kDialogBorder));
        outer->Add(infoPanel, wxSizerFlags(1).Expand().Border(wxALL, kDialogBorder));
    }
    SetSizer(outer);
    Fit();
}

void TopicChooser::SetDocument(Document* newDocument)
{
    // The previous document is kept to tell whether a document arrived after none, and whether it
    // changed at all.
    Document* previous = document;
    document = newDocument;
    bool changed = topicList->SetDocument(document);
    if (document)
    {
        // Update is the left operand, so it always runs, even when the list already reported a
        // change.
        changed = Update(DocumentSummary()
                             .Kind(document->GetProjID())
                             .Questions(document->CountQuestionsOrWords())
                             .Pages(document->GetNumPages())
                             .Version(document->GetVersion())) ||
                  changed;
        // The list is rebuilt for the document's kind only when a document arrives after none. A
        // replacing document keeps the list that is already there.
        if (!previous)
            SetList(document->GetProjID());
    }
    else
    {
        changed = Update(DocumentSummary()) || changed;
        // With no document the summary is empty and the list is set with kind -1.
        SetList(-1);
    }
    // Most steps on the document (every key press on a large sheet) change nothing the panel
    // shows: laying it out again would only make GTK draw it again.
    if (changed || previous != document)
        FitListPanel();
}

int TopicChooser::NeededWidth() const
{
    const int list = topicList->NeededWidth() + 2 * kDialogBorder;
    const int info = infoPanel->NeededWidth() + 2 * kDialogBorder;
    // Each part needs its own width plus a border on both sides, and the wider of the two wins.
    // For example, with a list of 180, a box of 200 and a border of 5, that is max(190, 210) =
    // 210, plus the panel's own window border.
    return std::max(list, info) + GetWindowBorderSize().x;
}

void TopicChooser::FitListPanel()
{
    // The list panel's minimum width follows the list's needed width. The parent's cached best
    // size is then dropped so that the next Layout sees the new minimum.
    listPanel->SetMinSize(wxSize(topicList->NeededWidth(), -1));
    listPanel->GetParent()->InvalidateBestSize();
    Layout();
}

void TopicChooser::SetPreferences(PreferencesData data)
{
    topicList->SetPreferences(data);
}

PreferencesData TopicChooser::GetPreferences() const
{
    return topicList->GetPreferences();
}

void TopicChooser::StorePreferences(PreferencesData data)
{
    topicList->StorePreferences(data);
}

void TopicChooser::SetList(int kind)
{
    topicList->Set(kind);
    FitListPanel();
}

bool TopicChooser::Update(const DocumentSummary& shown)
{
    // Each text is set, whichever of them changed.
    bool changed = infoPanel->SetDocumentType(shown.kind);
    // changed stays as the right operand, so every setter is called even after an earlier one
    // reported a change.
    changed = infoPanel->SetNumQuestions(shown.questions) || changed;
    changed = infoPanel->SetNumPages(shown.pages) || changed;
    changed = infoPanel->SetVersionNumber(shown.version) || changed;
    // The box is redrawn only when one of its texts actually changed.
    if (changed)
        infoPanel->Refresh();
    return changed;
}

void TopicChooser::PaintBackground(wxDC& dc)
{
    WindowBackground::Paint(dc, *this);
}

void TopicChooser::OnPaint(wxPaintEvent&)
{
    wxBufferedPaintDC dc(this);
    PaintBackground(dc);
}

// Left empty so the background is never cleared before OnPaint; the buffered paint covers it all.
void TopicChooser::OnEraseBackground(wxEraseEvent&)
{
}
