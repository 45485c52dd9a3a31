#include <functional>
#include <memory>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>

#include "quiz/CustomQuestionDialog.h"
#include "quiz/MatchingDialog.h"
#include "quiz/MultipleChoiceDialog.h"
#include "quiz/TrueFalseDialog.h"

namespace
{
template <typename Dialog>
wxDialog* Make(wxWindow* parent, wxTextCtrl*& box)
{
    auto* dialog = new Dialog(parent);
    box = dialog->GetDescriptionBox();
    return dialog;
}
}

// The description a teacher types beside its long label shows whole in every typed-question
// dialog, and the dialog still fits the smallest screen the program is laid out for.
TEST(DescriptionBoxWidthTest, AShortDescriptionShowsWhole)
{
    struct Case
    {
        const char* dialog;
        std::function<wxDialog*(wxWindow*, wxTextCtrl*&)> make;
    };
    const Case cases[] = {
        {"open-ended", Make<CustomQuestionDialog>},
        {"true/false", Make<TrueFalseDialog>},
        {"multiple choice", Make<MultipleChoiceDialog>},
        {"matching", Make<MatchingDialog>},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.dialog);
        wxTextCtrl* box = nullptr;
        std::unique_ptr<wxDialog> dialog(c.make(wxTheApp->GetTopWindow(), box));
        ASSERT_NE(nullptr, box);
        for (const char* description : {"What is a cell?", "The water cycle: evaporation"})
        {
            const int needed = box->GetSizeFromTextSize(box->GetTextExtent(description).x).x;
            EXPECT_GE(box->GetSize().x, needed) << description;
        }
        EXPECT_LE(dialog->GetSize().x, 1024);
    }
}
