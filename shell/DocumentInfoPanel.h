#pragma once

#include <wx/panel.h>

class wxStaticText;

// The "Document Information" box of the topic panel: the open document's kind, its number of
// words or questions, its number of pages and its version. Repainting is the caller's business:
// each setter says whether its text changed.
class DocumentInfoPanel : public wxPanel
{
public:
    DocumentInfoPanel() = default;
    explicit DocumentInfoPanel(wxWindow* parent);

    // A ProjectKind; -1 blanks the text, any other value leaves it as it is.
    bool SetDocumentType(int kind);
    // A negative number blanks the text.
    bool SetNumQuestions(int n);
    bool SetNumPages(int n);
    bool SetVersionNumber(int n);

    wxString GetDocumentTypeText() const;
    wxString GetNumQuestionsText() const;
    wxString GetNumPagesText() const;
    wxString GetVersionText() const;
    // The value texts, to see where they are shown.
    wxStaticText* GetDocumentTypeControl() const { return typeText; }
    wxStaticText* GetNumQuestionsControl() const { return questionsText; }
    wxStaticText* GetNumPagesControl() const { return pagesText; }
    wxStaticText* GetVersionControl() const { return versionText; }

    // The width the box needs to show its caption and every row whole.
    int NeededWidth() const;

private:
    // Shows the text, unless it is already shown: every step on the document sets the same texts
    // again, and a new text makes GTK size and draw the panel anew.
    static bool Show(wxStaticText* value, const wxString& text);
    // A row of the caption and its value, with room for widestValue.
    wxStaticText* AddRow(wxWindow* box, wxSizer* sizer, wxString const& caption, wxString const& widestValue);

    wxStaticText* typeText = nullptr;
    wxStaticText* pagesText = nullptr;
    wxStaticText* questionsText = nullptr;
    wxStaticText* versionText = nullptr;

    wxDECLARE_DYNAMIC_CLASS(DocumentInfoPanel);
};
