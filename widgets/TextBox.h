#pragma once

#include <wx/colour.h>
#include <wx/panel.h>

class wxBitmapButton;
class wxTextAttr;
class wxTextCtrl;

// The text entry for texts that may carry bold runs: a "Bold Text: " toggle above a multi-line
// rich text control. New characters and a selected range take the toggled weight. The text is
// handed out with bold runs marked by TextFormatCode codes and taken back in the same form; only
// bold is produced and understood here.
//
// A text stored in an item and loaded for editing (SetStoredText) comes back exactly as it was
// loaded (italic and underline codes, NULs, blanks at its end and all) until the user changes the
// text or its weights: the box shows what it can of it, and an edit keeps what it shows.
class TextBox : public wxPanel
{
public:
    TextBox() = default;
    TextBox(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size);

    // The text loaded by SetStoredText while the box shows it unchanged. Otherwise the text as one
    // line (line breaks become blanks between words), trailing white space removed, bold runs
    // coded; a text that ends in bold has no closing code.
    wxString GetText();
    // The control's value as it stands, line breaks and trailing blanks included, without codes.
    wxString GetTextUnformatted() const;
    // Inserts a coded text at the insertion point (users call it on an empty box); the toggle is
    // left as the last code set it. Italic and underline codes and NULs are not shown.
    void SetText(const wxString& coded);
    // Loads a text stored in an item being edited into the empty box, as SetText does, to be
    // handed back as it is while the user leaves it unchanged.
    void SetStoredText(const wxString& coded);
    // Whether the text or its weights differ from what SetStoredText loaded (a box given no stored
    // text counts as changed once it holds any text).
    bool IsChanged() const;
    // Whether the box was changed while the stored text it loaded held what it does not show
    // (NULs, italic, underline and unknown codes), so that GetText leaves that out.
    bool LosesUnshown() const;
    // Limits typing to n characters (0: no limit); a longer loaded text shows whole and cannot
    // be made longer.
    void SetMaxLength(int n);
    // Moves the insertion point one position forward; the dialogs that embed a box call it first
    // thing in their OK handlers.
    void StyleFix();

    // A click on the toggle, or its mnemonic.
    void OnBold(wxCommandEvent& event);
    void OnNewText(wxCommandEvent& event);

    bool IsBoldOn() const { return weight == wxFONTWEIGHT_BOLD; }
    wxTextCtrl* GetTextCtrl() const { return textCtrl; }
    wxBitmapButton* GetBoldButton() const { return boldButton; }

    static constexpr int kTextId = 323;
    static constexpr int kBoldId = 322;

    void SetTextFormat();
    void BeginTextFormat(const char& letter);
    void EndTextFormat(const char& letter);

private:
    // Blank or Enter on the focused toggle.
    void OnToggleKey(wxKeyEvent& event);
    // Ctrl+B in the text.
    void OnTextKey(wxKeyEvent& event);
    void ToggleBold(bool focusText);
    // Shows the weight on the toggle and gives it to new and selected text; with focusText, the
    // keyboard goes to the text.
    void ApplyWeight(bool focusText);
    wxTextAttr TextAttributes(int fontWeight, bool italic = false, bool underlined = false) const;
    bool IsBoldAt(long position) const;
    void SetDefaultWeight(int newWeight);

    // What SetStoredText loaded into the empty box, and what the box then showed of it.
    struct Loaded
    {
        bool done = false;
        wxString coded;
        wxString shown;
    };
    Loaded loaded;
    bool loading = false;
    // A selection took another weight since the text was loaded: only typing and that change
    // weights, and typing changes the text too.
    bool restyled = false;

    wxTextCtrl* textCtrl = nullptr;
    wxBitmapButton* boldButton = nullptr;
    int weight = wxFONTWEIGHT_NORMAL;
    long knownLength = 0;
    int maxLength = 0;
    wxColour onColour;
    wxColour offColour;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(TextBox);
    wxDECLARE_EVENT_TABLE();
};
