#include "widgets/TextBox.h"

#include <algorithm>
#include <vector>
#include <wx/bmpbuttn.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "model/TextFormatCode.h"
#include "widgets/DialogKeys.h"
#include "widgets/bold.xpm"

wxIMPLEMENT_DYNAMIC_CLASS(TextBox, wxPanel);

wxBEGIN_EVENT_TABLE(TextBox, wxPanel)
    EVT_BUTTON(TextBox::kBoldId, TextBox::OnBold)
    EVT_TEXT(TextBox::kTextId, TextBox::OnNewText)
wxEND_EVENT_TABLE()

TextBox::TextBox(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size)
    : wxPanel(parent, id, pos, size, wxTAB_TRAVERSAL | wxNO_BORDER),
      onColour(180, 170, 155),
      offColour(220, 215, 200)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);

    auto* toolPanel = new wxPanel(this);
    auto* toolSizer = new wxBoxSizer(wxHORIZONTAL);
    // The label's mnemonic (Alt+B) presses the button made right after it.
    toolSizer->Add(new wxStaticText(toolPanel, wxID_ANY, "&Bold Text: "),
                   wxSizerFlags(0).Expand().Border(wxTOP | wxRIGHT, 5));
    boldButton = new wxBitmapButton(toolPanel, kBoldId, wxBitmap(bold_xpm), wxDefaultPosition,
                                    wxDefaultSize, wxBORDER_NONE);
    boldButton->SetBackgroundColour(offColour);
    boldButton->Bind(wxEVT_KEY_DOWN, &TextBox::OnToggleKey, this);
    DialogKeys::MarkFormatToggle(*boldButton);
    toolSizer->Add(boldButton, wxSizerFlags(0).Expand().Border(wxALL, 3));
    toolPanel->SetSizer(toolSizer);
    sizer->Add(toolPanel, wxSizerFlags(0).Right().Border(wxALL, 3));

    textCtrl = new wxTextCtrl(this, kTextId, wxString(), wxDefaultPosition, size,
                              wxTE_MULTILINE | wxTE_RICH);
    textCtrl->SetDefaultStyle(TextAttributes(wxFONTWEIGHT_NORMAL));
    textCtrl->Bind(wxEVT_KEY_DOWN, &TextBox::OnTextKey, this);
    sizer->Add(textCtrl, wxSizerFlags(1).Expand().Border(wxALL, 3));
    // Tab reaches the text before the bold button, and every text of the dialog before any
    // toggle: the texts are where a person types, one after another.
    textCtrl->MoveBeforeInTabOrder(toolPanel);
    DialogKeys::TabTextsFirst(*this);

    SetSizer(sizer);
    sizer->SetSizeHints(this);
}

wxTextAttr TextBox::TextAttributes(int fontWeight, bool italic, bool underlined) const
{
    wxFont font(12, wxFONTFAMILY_SWISS, italic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL,
                static_cast<wxFontWeight>(fontWeight), underlined);
    return wxTextAttr(*wxBLACK, *wxWHITE, font);
}

// Any weight that is not bold counts as normal (the control may report weights in between).
bool TextBox::IsBoldAt(long position) const
{
    wxTextAttr attr;
    if (!textCtrl->GetStyle(position, attr))
        return false;
    if (attr.HasFontWeight())
        return attr.GetFontWeight() >= wxFONTWEIGHT_BOLD;
    return attr.GetFont().IsOk() && attr.GetFont().GetWeight() >= wxFONTWEIGHT_BOLD;
}

bool TextBox::IsChanged() const
{
    if (!loaded.done)
        return !textCtrl->IsEmpty();
    return restyled || textCtrl->GetValue() != loaded.shown;
}

bool TextBox::LosesUnshown() const
{
    if (!loaded.done)
        return false;
    bool unshown = false;
    for (size_t i = 0; i < loaded.coded.length() && !unshown;)
    {
        const TextFormatCode::Code code = TextFormatCode::At(loaded.coded, i);
        if (code.length == 0)
        {
            unshown = loaded.coded[i] == 0;
            ++i;
            continue;
        }
        // Bold shows as bold; any other code is consumed unseen.
        unshown = code.letter != 'b';
        i += code.length;
    }
    return unshown && IsChanged();
}

wxString TextBox::GetText()
{
    // A loaded text the user left alone goes back as it came: what the box would make of it
    // drops what it cannot show and what its own typing rules leave out.
    if (loaded.done && !IsChanged())
        return loaded.coded;
    struct Character
    {
        wxUniChar value;
        bool bold;
    };
    const wxString value = textCtrl->GetValue();
    std::vector<Character> characters;
    characters.reserve(value.length());
    bool lineBreak = false;
    for (size_t i = 0; i < value.length(); ++i)
    {
        const wxUniChar c = value[i];
        if (c == '\n')
        {
            lineBreak = true;
            continue;
        }
        // The record terminator and the code mark typed or pasted by the user would corrupt the
        // stored text.
        if (c == '\x01' || c == TextFormatCode::kMark)
            continue;
        const bool bold = IsBoldAt(static_cast<long>(i));
        // The text is stored as one line: the lines are joined by a blank, or the last word of
        // one would be glued to the first of the next. A blank already there is enough, and
        // breaks before the first word join nothing. The blank is bold only inside a bold run,
        // so the codes still enclose exactly the bold words.
        if (lineBreak && !characters.empty() && !wxIsspace(characters.back().value) && !wxIsspace(c))
            characters.push_back({' ', bold && characters.back().bold});
        lineBreak = false;
        characters.push_back({c, bold});
    }
    while (!characters.empty() && wxIsspace(characters.back().value))
        characters.pop_back();

    wxString coded;
    bool inBold = false;
    for (const Character& c : characters)
    {
        if (c.bold && !inBold)
        {
            coded += TextFormatCode::On('b');
            inBold = true;
        }
        else if (!c.bold && inBold)
        {
            coded += TextFormatCode::Off('b');
            inBold = false;
        }
        coded += c.value;
    }
    return coded;
}

wxString TextBox::GetTextUnformatted() const
{
    return textCtrl->GetValue();
}

void TextBox::SetStoredText(const wxString& coded)
{
    const bool fresh = textCtrl->IsEmpty();
    SetText(coded);
    if (fresh)
        loaded = {true, coded, textCtrl->GetValue()};
    restyled = false;
}

void TextBox::SetText(const wxString& coded)
{
    loading = true;
    wxString run;
    auto flush = [&]() {
        if (!run.empty())
        {
            textCtrl->WriteText(run);
            run.clear();
        }
    };
    for (size_t i = 0; i < coded.length();)
    {
        const TextFormatCode::Code code = TextFormatCode::At(coded, i);
        if (code.length == 0)
        {
            // GTK takes no NUL into a text: what follows it still shows.
            if (coded[i] != 0)
                run += coded[i];
            ++i;
            continue;
        }
        flush();
        const wxUniChar letter = code.letter;
        const char c = letter.IsAscii() ? static_cast<char>(letter.GetValue()) : '\0';
        if (code.on)
            BeginTextFormat(c);
        else
            EndTextFormat(c);
        i += code.length;
    }
    flush();
    loading = false;
    SetTextFormat();
    loaded = Loaded();
}

void TextBox::SetMaxLength(int n)
{
    // The toolkit's own limit asserts on multi-line controls under GTK: the limit is kept here and
    // enforced as text arrives.
    maxLength = n > 0 ? n : 0;
}

void TextBox::StyleFix()
{
    const long next = textCtrl->GetInsertionPoint() + 1;
    if (next <= textCtrl->GetLastPosition())
        textCtrl->SetInsertionPoint(next);
}

void TextBox::OnBold(wxCommandEvent&)
{
    // A click (or the mnemonic) took the keyboard away from the text: it goes back there.
    ToggleBold(true);
}

void TextBox::OnToggleKey(wxKeyEvent& event)
{
    switch (event.GetKeyCode())
    {
    case WXK_SPACE:
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        // Pressed from the keyboard, the toggle keeps the keyboard: sending it into the text
        // would put whatever is typed next into a box the person did not choose.
        if (event.GetModifiers() == wxMOD_NONE)
        {
            ToggleBold(false);
            return;
        }
        break;
    default:
        break;
    }
    event.Skip();
}

void TextBox::OnTextKey(wxKeyEvent& event)
{
    if (event.GetKeyCode() == 'B' && event.GetModifiers() == wxMOD_CONTROL)
    {
        ToggleBold(true);
        return;
    }
    event.Skip();
}

void TextBox::ToggleBold(bool focusText)
{
    weight = (weight == wxFONTWEIGHT_BOLD) ? wxFONTWEIGHT_NORMAL : wxFONTWEIGHT_BOLD;
    ApplyWeight(focusText);
}

void TextBox::OnNewText(wxCommandEvent&)
{
    const long length = textCtrl->GetLastPosition();
    const long before = knownLength;
    knownLength = length;
    if (length <= before)
        return;
    long insertion = textCtrl->GetInsertionPoint();
    // GTK does not give pasted text the style at the insertion point: the whole inserted run is
    // styled, not just its last character.
    const long from = std::max(0L, insertion - (length - before));
    // A loaded text longer than the limit stays whole; typing cannot make it longer.
    const long loadedLength = static_cast<long>(loaded.shown.length());
    const long limit = maxLength > 0 ? std::max(static_cast<long>(maxLength), loadedLength) : 0;
    if (limit > 0 && length > limit && !loading)
    {
        // Removing text while GTK is still inserting breaks its iterators: the excess is dropped
        // right after, unless the text changed in between.
        const long cut = std::max(from, insertion - (length - limit));
        const long end = insertion;
        CallAfter([this, cut, end, length]() {
            if (textCtrl->GetLastPosition() == length)
                textCtrl->Remove(cut, end);
        });
        insertion = cut;
    }
    if (insertion > from)
        textCtrl->SetStyle(from, insertion, TextAttributes(weight));
}

void TextBox::SetTextFormat()
{
    ApplyWeight(true);
}

void TextBox::ApplyWeight(bool focusText)
{
    const bool bold = weight == wxFONTWEIGHT_BOLD;
    boldButton->SetBackgroundColour(bold ? onColour : offColour);
    boldButton->Refresh();
    const wxTextAttr attributes = TextAttributes(weight);
    textCtrl->SetDefaultStyle(attributes);
    if (focusText)
        textCtrl->SetFocus();
    long from = 0, to = 0;
    textCtrl->GetSelection(&from, &to);
    if (from != to)
    {
        textCtrl->SetStyle(from, to, attributes);
        restyled = true;
    }
}

void TextBox::BeginTextFormat(const char& letter)
{
    if (letter == 'b')
        SetDefaultWeight(wxFONTWEIGHT_BOLD);
}

void TextBox::EndTextFormat(const char& letter)
{
    if (letter == 'b')
        SetDefaultWeight(wxFONTWEIGHT_NORMAL);
}

void TextBox::SetDefaultWeight(int newWeight)
{
    const wxFont current = textCtrl->GetDefaultStyle().GetFont();
    const bool italic = current.IsOk() && current.GetStyle() == wxFONTSTYLE_ITALIC;
    const bool underlined = current.IsOk() && current.GetUnderlined();
    textCtrl->SetDefaultStyle(TextAttributes(newWeight, italic, underlined));
    weight = newWeight;
}
