#pragma once

#include <wx/panel.h>

class wxStaticText;

// The "Document Information" box of the topic panel: the open document's kind, its number of
// words or questions, its number of pages and its version. Repainting is the caller's business.
class DocumentInfoPanel : public wxPanel
{
public:
    DocumentInfoPanel() = default;
    explicit DocumentInfoPanel(wxWindow* parent);

    // A ProjectKind; -1 blanks the text, any other value leaves it as it is.
    void SetDocumentType(int kind);
    // A negative number blanks the text.
    void SetNumQuestions(int n);
    void SetNumPages(int n);
    void SetVersionNumber(int n);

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
    // A row of the caption and its value, with room for widestValue.
    wxStaticText* AddRow(wxWindow* box, wxSizer* sizer, wxString const& caption, wxString const& widestValue);

    wxStaticText* typeText = nullptr;
    wxStaticText* pagesText = nullptr;
    wxStaticText* questionsText = nullptr;
    wxStaticText* versionText = nullptr;

    wxDECLARE_DYNAMIC_CLASS(DocumentInfoPanel);
};
