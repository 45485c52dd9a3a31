#pragma once

#include <map>
#include <memory>
#include <wx/dialog.h>

class MatchingQuestion;
class TextBox;
class wxButton;
class wxListCtrl;
class wxTextCtrl;

// Where the user writes a matching question: its description, its instructions and up to 20
// clue and answer pairs. It serves new questions and edits alike; every OK files the question in
// the question database.
class MatchingDialog : public wxDialog
{
public:
    enum
    {
        ID_OK = 872,
        ID_CANCEL = 873,
        ID_ADD = 874,
        ID_REMOVE = 875,
        ID_LIST = 876,
        ID_ENTRY = 877
    };
    // The dialog takes no more pairs than this; a stored question may hold more.
    static constexpr size_t kMaxPairs = 20;
    static constexpr int kMaxEntryLength = 100;
    static constexpr int kMaxInstructionsLength = 250;

    MatchingDialog();
    explicit MatchingDialog(wxWindow* parent);
    ~MatchingDialog() override;

    // The question OK built from the boxes, its description as typed (only the database's copy
    // falls back to the question text); null before OK and once taken. New questions and edits
    // alike take it, so the question is built in one place.
    std::unique_ptr<MatchingQuestion> TakeQuestion();

    wxString GetMainText();
    wxString GetMainTextUnformatted() const;
    void SetMainText(wxString const& coded);
    // The text of a question being edited, handed back as stored while it is left unchanged.
    void SetStoredMainText(wxString const& coded);
    wxString GetDescription() const;
    void SetDescription(wxString const& text);
    // Shows the pairs in clue order, on a fresh dialog.
    void SetList(std::map<wxString, wxString>& pairs);
    // The dialog's own pairs, valid while it lives.
    std::map<wxString, wxString>* GetList() { return &pairs; }

    // Whether the pair may join the list; tells the user why not.
    bool IsLegit(wxString const& clue, wxString const& answer);
    void AddToList();

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnAddToList(wxCommandEvent& event);
    void OnRemoveList(wxCommandEvent& event);
    void OnNewText(wxCommandEvent& event);
    void OnEnterTextCtrl(wxCommandEvent& event);

    wxTextCtrl* GetClueBox() const { return clueBox; }
    wxTextCtrl* GetAnswerBox() const { return answerBox; }
    TextBox* GetInstructionsBox() const { return instructionsBox; }
    wxTextCtrl* GetDescriptionBox() const { return descriptionBox; }
    wxListCtrl* GetMatchList() const { return matchList; }
    wxButton* GetAddButton() const { return addButton; }

private:
    long AppendRow(wxString const& clue, wxString const& answer);

    wxTextCtrl* answerBox = nullptr;
    wxTextCtrl* clueBox = nullptr;
    TextBox* instructionsBox = nullptr;
    wxTextCtrl* descriptionBox = nullptr;
    wxListCtrl* matchList = nullptr;
    wxButton* addButton = nullptr;
    std::map<wxString, wxString> pairs;
    // The pairs the question came with.
    std::map<wxString, wxString> pairsAsSet;
    std::unique_ptr<MatchingQuestion> made;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(MatchingDialog);
    wxDECLARE_EVENT_TABLE();
};
