/*
 * Tests the multiple-version printing options dialog without a frame, with FixedPrinterList
 * setting the printers it sees. The checks cover the list's entries and their order, the defaults,
 * which printer a selection gives, the range of the version count, the codes the buttons end with
 * and the list's pictures. Buttons are pressed by sending a button event straight to the button
 * window, so the dialog is never shown modally and its return code is read afterwards.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/testing.h>

#include "platform/PrinterList.h"
#include "shell/MultiVersionPrinting.h"
#include "shell/PrintingOptionsDialog.h"
#include "support/FixedPrinterList.h"
#include "support/TestSupport.h"

namespace
{
std::vector<wxString> Entries(const PrintingOptionsDialog& dialog)
{
    std::vector<wxString> entries;
    // Collects each row's text in display order.
    for (int i = 0; i < dialog.GetPrinterList()->GetItemCount(); ++i)
        entries.push_back(dialog.GetPrinterList()->GetItemText(i));
    return entries;
}

void Select(PrintingOptionsDialog& dialog, long index)
{
    dialog.GetPrinterList()->SetItemState(index, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

void PressPrint(PrintingOptionsDialog& dialog)
{
    wxCommandEvent click(wxEVT_BUTTON, PrintingOptionsDialog::ID_PRINT);
    // The button is set as the event's source, as a real click would set it.
    click.SetEventObject(dialog.FindWindow(PrintingOptionsDialog::ID_PRINT));
    dialog.FindWindow(PrintingOptionsDialog::ID_PRINT)->ProcessWindowEvent(click);
}

// Answers a message box after checking its text and caption.
class ExpectedMessage : public wxExpectModalBase<wxMessageDialog>
{
public:
    ExpectedMessage(const char* message, const char* caption) : message(message), caption(caption) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        EXPECT_EQ(message, dialog->GetMessage());
        EXPECT_EQ(caption, dialog->GetTitle());
        return wxID_OK;
    }

private:
    wxString message;
    wxString caption;
};

TEST(PrintingOptionsDialogTest, OffersOnePdfFileFirstThenThePrintersInOrder)
{
    struct Case
    {
        std::vector<wxString> printers;
        std::vector<wxString> expected;
    };
    // With no printers the list still offers the PDF entry on its own.
    const Case cases[] = {
        {{"Office Laser", "Art Room Inkjet", "Library"}, {"Print to PDF file", "Office Laser", "Art Room Inkjet", "Library"}},
        {{}, {"Print to PDF file"}},
    };
    for (const Case& c : cases)
    {
        FixedPrinterList printers(c.printers);
        PrintingOptionsDialog dialog(wxTheApp->GetTopWindow());
        EXPECT_EQ(c.expected, Entries(dialog));
        EXPECT_EQ("Multiple Version Printing", dialog.GetTitle());
        // A new dialog starts with nothing selected, no printer name, two versions, shuffle mode
        // and no answer sheet.
        EXPECT_EQ(0, dialog.GetPrinterList()->GetSelectedItemCount());
        EXPECT_EQ("", dialog.GetSelectedPrinter());
        EXPECT_EQ(2, dialog.GetNumVersions());
        EXPECT_EQ(MultiVersionPrinting::kShuffle, dialog.GetVersionMode());
        EXPECT_FALSE(dialog.GetIncludeAnswers());
    }
}

TEST(PrintingOptionsDialogTest, PrintWithNothingSelectedAsksForAPrinterAndStaysOpen)
{
    FixedPrinterList printers({"Office Laser"});
    PrintingOptionsDialog dialog(wxTheApp->GetTopWindow());
    // Unlike the frame tests, the message must match in full; a return code of 0 shows that Print
    // did not end the dialog.
    wxTEST_DIALOG(PressPrint(dialog), ExpectedMessage("Please select a printer", "No Printer Selected"));
    EXPECT_EQ(0, dialog.GetReturnCode());
}

TEST(PrintingOptionsDialogTest, TheLowestSelectedEntryCountsAndPrintEndsWithOk)
{
    struct Case
    {
        std::vector<long> selected;
        wxString expected;
    };
    // The lowest selected row wins, whatever the order of selection: {2, 1} gives row 1, and any
    // selection that includes row 0 gives the PDF entry.
    const Case cases[] = {
        {{2}, "Art Room Inkjet"},
        {{2, 1}, "Office Laser"},
        {{1, 0}, "Print to PDF file"},
    };
    for (const Case& c : cases)
    {
        FixedPrinterList printers({"Office Laser", "Art Room Inkjet"});
        PrintingOptionsDialog dialog(wxTheApp->GetTopWindow());
        for (long index : c.selected)
            Select(dialog, index);
        EXPECT_EQ(c.expected, dialog.GetSelectedPrinter());
        PressPrint(dialog);
        EXPECT_EQ(wxID_OK, dialog.GetReturnCode());
    }
}

TEST(PrintingOptionsDialogTest, ChoicesReadBackAndTheCountStaysWithinRange)
{
    FixedPrinterList printers({});
    PrintingOptionsDialog dialog(wxTheApp->GetTopWindow());
    dialog.GetRegenerateButton()->SetValue(true);
    dialog.GetAnswerSheetBox()->SetValue(true);
    EXPECT_EQ(MultiVersionPrinting::kRegenerate, dialog.GetVersionMode());
    EXPECT_TRUE(dialog.GetIncludeAnswers());
    // Each pair is the typed value and then the count read back: 1 comes back as 2 and 51 as 50.
    const int typed[][2] = {{1, 2}, {7, 7}, {50, 50}, {51, 50}};
    for (const auto& t : typed)
    {
        dialog.GetVersionCount()->SetValue(t[0]);
        EXPECT_EQ(t[1], dialog.GetNumVersions()) << t[0];
    }
}

TEST(PrintingOptionsDialogTest, CancelEndsWithCancel)
{
    FixedPrinterList printers({});
    PrintingOptionsDialog dialog(wxTheApp->GetTopWindow());
    wxCommandEvent click(wxEVT_BUTTON, PrintingOptionsDialog::ID_CANCEL);
    dialog.FindWindow(PrintingOptionsDialog::ID_CANCEL)->ProcessWindowEvent(click);
    EXPECT_EQ(wxID_CANCEL, dialog.GetReturnCode());
}

TEST(PrintingOptionsDialogTest, PicturesAreLookedAt)
{
    FixedPrinterList printers({"Office Laser", "Art Room Inkjet"});
    PrintingOptionsDialog dialog(wxTheApp->GetTopWindow());
    // The dialog is shown and yielded before its image list is read; each of the two pictures must
    // be 32 by 32 and is saved as a PNG to be looked at.
    dialog.Show();
    wxYield();
    wxImageList* pictures = dialog.GetPrinterList()->GetImageList(wxIMAGE_LIST_NORMAL);
    ASSERT_NE(nullptr, pictures);
    ASSERT_EQ(2, pictures->GetImageCount());
    for (int i = 0; i < 2; ++i)
    {
        const wxBitmap picture = pictures->GetBitmap(i);
        EXPECT_EQ(wxSize(32, 32), picture.GetSize());
        picture.SaveFile(TestSupport::LookDir() + wxString::Format("/printing-options-picture%d.png", i),
                         wxBITMAP_TYPE_PNG);
    }
    dialog.Hide();
}
}
