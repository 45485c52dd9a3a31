#pragma once

#include <wx/string.h>

// The texts a typed question is built from, set by name so that a description cannot stand in
// for the question or its answer unseen: chained as
//   CustomQuestion(TextQuestionFields().Text("Why?").Description("Reasons"), "Because.")
struct TextQuestionFields
{
    // The question or statement as typed, bold runs included.
    wxString text;
    // What the question bank lists the question under.
    wxString description;

    TextQuestionFields& Text(const wxString& value) { text = value; return *this; }
    TextQuestionFields& Description(const wxString& value) { description = value; return *this; }
};
