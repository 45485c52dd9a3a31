#pragma once

#include <vector>
#include <wx/string.h>

// The choices of a multiple-choice question and which one is right, set by name so that the
// right choice and the switch for E cannot trade places unseen: chained as
//   MultipleChoiceAnswers().Choices(texts).Correct(2).DisableE(true)
struct MultipleChoiceAnswers
{
    // The texts of choices A to E; a shorter list leaves the last choices empty.
    std::vector<wxString> choices;
    // 0 for A to 4 for E.
    int correct = 0;
    // The dialog's sense: true leaves choice E out.
    bool disableE = false;

    MultipleChoiceAnswers& Choices(const std::vector<wxString>& value) { choices = value; return *this; }
    MultipleChoiceAnswers& Correct(int value) { correct = value; return *this; }
    MultipleChoiceAnswers& DisableE(bool value) { disableE = value; return *this; }
};
