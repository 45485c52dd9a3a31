#pragma once

#include <vector>

#include <wx/dialog.h>

#include "widgets/WholeNumberSpin.h"

class wxCheckBox;
class wxListCtrl;
class wxRadioButton;

// "Multiple Version Printing": where several versions of a worksheet go (one PDF file or a
// printer), how many, how each further version differs, and whether answer sheets follow. It
// only collects the choices; the caller does the work.
class PrintingOptionsDialog : public wxDialog
{
public:
    explicit PrintingOptionsDialog(wxWindow* parent);

    // The text of the lowest-index selected entry; empty when none is selected.
    wxString GetSelectedPrinter() const;
    int GetNumVersions() const;
    // MultiVersionPrinting::kShuffle or kRegenerate.
    int GetVersionMode() const;
    bool GetIncludeAnswers() const;

    // The names of the system's printers.
    static std::vector<wxString> GetPrinters();

    enum
    {
        ID_PRINT = 1229,
        ID_CANCEL = 1230
    };

    // The first entry of the list, meaning one PDF file rather than a printer.
    static const char* const kPdfEntry;
    static constexpr int kMinVersions = 2;
    static constexpr int kMaxVersions = 50;

    wxListCtrl* GetPrinterList() const { return printerList; }
    wxSpinCtrl* GetVersionCount() const { return versionCount; }
    wxRadioButton* GetShuffleButton() const { return shuffleButton; }
    wxRadioButton* GetRegenerateButton() const { return regenerateButton; }
    wxCheckBox* GetAnswerSheetBox() const { return answerSheetBox; }

private:
    void OnPrint(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    wxRadioButton* shuffleButton = nullptr;
    wxRadioButton* regenerateButton = nullptr;
    wxCheckBox* answerSheetBox = nullptr;
    WholeNumberSpin* versionCount = nullptr;
    wxListCtrl* printerList = nullptr;
};
