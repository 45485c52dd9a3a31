#pragma once

#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

#include "support/TestSupport.h"

#include "model/Question.h"
#include "quiz/QuestionDatabase.h"

// Helpers of the test-question tests.
namespace QuizTestSupport
{
// The questions the database in the working directory holds, checking that it reads whole.
inline std::vector<std::unique_ptr<Question>> DatabaseQuestions()
{
    std::vector<std::unique_ptr<Question>> questions;
    const QuestionDatabase::ReadResult result = QuestionDatabase().Read(questions);
    EXPECT_TRUE(result == QuestionDatabase::READ_COMPLETE || result == QuestionDatabase::READ_NO_FILE);
    return questions;
}

// Answers a message box with OK and keeps its caption and text.
struct ToldMessage : wxExpectModalBase<wxMessageDialog, ToldMessage>
{
    ToldMessage(wxString* caption, wxString* message) : caption(caption), message(message) {}
    int OnInvoked(wxMessageDialog* box) const override
    {
        *caption = box->GetTitle();
        *message = box->GetMessage();
        return wxID_OK;
    }
    wxString* caption;
    wxString* message;
};

// The close box of a dialog, as the toolkit sends it.
inline void PressCloseBox(wxDialog* dialog)
{
    wxCloseEvent close(wxEVT_CLOSE_WINDOW, dialog->GetId());
    close.SetEventObject(dialog);
    close.SetCanVeto(true);
    dialog->ProcessWindowEvent(close);
}

// Cancel (the button of the id), Escape and the close box each end the dialog with Cancel.
inline void ExpectEveryWayOutCancels(wxDialog* dialog, int cancelId)
{
    for (int way = 0; way < 3; ++way)
    {
        SCOPED_TRACE(way == 0 ? "Cancel" : way == 1 ? "Escape" : "close box");
        dialog->SetReturnCode(0);
        if (way == 0)
            TestSupport::ClickButton(dialog, cancelId);
        else if (way == 1)
            TestSupport::PressEscape(dialog);
        else
            PressCloseBox(dialog);
        EXPECT_EQ(wxID_CANCEL, dialog->GetReturnCode());
    }
}

// The kind factory refuses the question's record cut to any shorter length.
void ExpectEveryCutShortRecordRefused(Question& question);

// The database records of many questions with the given descriptions, made from two records
// with the description spliced in (saving each question would take longer than the test): an
// open-ended question, and every third a true/false one. One record a description.
std::vector<std::vector<unsigned char>> RecordsDescribed(const std::vector<wxString>& descriptions);

// The question drawn on white at (x, y) of a bitmap of the size, as a page cell draws it.
inline wxImage DrawQuestion(Question& question, int width, int height, int x, int y, double scale = 1.0)
{
    wxBitmap bitmap(width, height, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetFont(wxFont(static_cast<int>(12 * scale), wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL,
                          wxFONTWEIGHT_NORMAL));
        question.Draw(dc, scale, x, y);
    }
    return bitmap.ConvertToImage();
}

inline bool IsRed(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) > 200 && image.GetGreen(x, y) < 90 && image.GetBlue(x, y) < 90;
}

inline bool IsDark(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) < 100 && image.GetGreen(x, y) < 100 && image.GetBlue(x, y) < 100;
}

// The first and last rows (from top) holding a pixel the test picks; -1 when none does.
template <typename Pick>
std::pair<int, int> RowsWith(const wxImage& image, Pick pick, int fromX = 0, int toX = -1)
{
    if (toX < 0)
        toX = image.GetWidth();
    int first = -1, last = -1;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = fromX; x < toX; ++x)
            if (pick(image, x, y))
            {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return {first, last};
}
}
