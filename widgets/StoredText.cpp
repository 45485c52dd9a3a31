#include "widgets/StoredText.h"

#include <algorithm>
#include <wx/clntdata.h>
#include <wx/event.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

namespace
{
// What Put left with the field: the text as stored, and what the field showed of it.
class Kept : public wxClientData
{
public:
    Kept(const wxString& stored, const wxString& shown) : stored(stored), shown(shown) {}
    wxString stored;
    wxString shown;
};

const Kept* KeptBy(const wxTextCtrl& field)
{
    return dynamic_cast<const Kept*>(field.GetClientObject());
}

// "the question", "the question and the answer", "the question, the answer and the description".
wxString Listed(const wxArrayString& names)
{
    wxString listed;
    for (size_t i = 0; i < names.size(); ++i)
    {
        if (i > 0)
            listed += i + 1 == names.size() ? " and " : ", ";
        listed += "the " + names[i];
    }
    return listed;
}
}

namespace StoredText
{
wxString Showable(const wxString& text)
{
    if (text.find(wxUniChar(0)) == wxString::npos)
        return text;
    wxString shown;
    shown.reserve(text.length());
    for (const wxUniChar c : text)
        if (c != 0)
            shown += c;
    return shown;
}

void Put(wxTextCtrl& field, const wxString& text, unsigned typingLimit)
{
    const wxString shown = Showable(text);
    wxEventBlocker quiet(&field, wxEVT_TEXT);
    if (field.IsMultiLine())
    {
        field.ChangeValue(wxString());
        // Written as typing writes, so the text takes the field's default style.
        field.WriteText(shown);
    }
    else
    {
        // A limit shorter than the text would cut it (GTK empties or shortens the field): the
        // limit is lifted while the text goes in, then set no shorter than the text.
        field.SetMaxLength(0);
        field.ChangeValue(shown);
        if (typingLimit > 0)
            field.SetMaxLength(std::max<unsigned long>(typingLimit, shown.length()));
    }
    // GTK holds at most 65,535 characters on one line: what it kept is what the user sees.
    field.SetClientObject(new Kept(text, field.GetValue()));
}

wxString Get(const wxTextCtrl& field)
{
    const wxString value = field.GetValue();
    const Kept* kept = KeptBy(field);
    return kept && value == kept->shown ? kept->stored : value;
}

bool IsChanged(const wxTextCtrl& field)
{
    const Kept* kept = KeptBy(field);
    return kept ? field.GetValue() != kept->shown : !field.IsEmpty();
}

bool LosesUnshown(const wxTextCtrl& field)
{
    const Kept* kept = KeptBy(field);
    return kept && kept->shown != kept->stored && field.GetValue() != kept->shown;
}

long ShownLength(const wxTextCtrl& field)
{
    const Kept* kept = KeptBy(field);
    return kept ? static_cast<long>(kept->shown.length()) : 0;
}

bool KeepEditWithout(wxWindow* dialog, const wxArrayString& fields)
{
    if (fields.empty())
        return true;
    wxString what = Listed(fields);
    what[0] = wxToupper(what[0]);
    wxMessageDialog question(dialog,
                             what + (fields.size() == 1 ? " holds" : " hold") +
                                 " characters or marks this window cannot show (such as NUL bytes, or italic "
                                 "and underline marks). Your edit keeps what you see, without them.\n\n"
                                 "Keep your edit?",
                             "Characters Not Shown", wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
    question.SetYesNoLabels("&Keep Edit", "&Go Back");
    return question.ShowModal() == wxID_YES;
}
}
