#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <wx/string.h>
#include <wx/weakref.h>

class Document;
class PrintJobRunner;
class wxPreviewFrame;
class wxPrintDialogData;
class wxPrintout;
class wxWindow;

// The File menu's output commands for the open document: Print, Print Preview, Export to PDF
// and Print Multiple Versions. None of them changes the document, its saved flag or its history.
class PrintingCommands
{
public:
    // parent: the main window, parent of every dialog and of the preview frame.
    explicit PrintingCommands(wxWindow* parent);
    ~PrintingCommands();

    void Print(Document* document);
    // Opens a preview frame beside the main window, which stays usable.
    void Preview(Document* document);
    // Asks for a file and writes the document's pages into it. False when nothing was written.
    bool ExportPDF(Document* document);
    // Writes the document's pages into a PDF file at path; a failure is shown to the user.
    bool WritePDF(Document* document, const wxString& path);
    // Asks for the choices, then prints or exports the versions. show hands a document to the
    // page view. The open document ends as it began.
    void MultiPrinting(Document* document, const std::function<void(Document*)>& show);

    // The preview frame opened last while it is open, else NULL. A preview draws the document it
    // was opened on: close it before that document goes.
    wxPreviewFrame* GetPreviewFrame() const;
    void ClosePreview();

    // Puts another way of printing in place of the toolkit's (tests print into memory).
    void SetJobRunner(std::unique_ptr<PrintJobRunner> runner);

    // The print job's title: the document's name, or else its heading's title made fit for a
    // file name.
    static wxString JobTitle(Document* document);
    // The file name the export proposes: the document's file name with ".pdf" in place of its
    // extension; for a document never saved, its job title with ".pdf".
    static wxString PdfFileName(Document* document);
    // The file chosen in the export dialog; empty when the user cancelled.
    static wxString AskPdfPath(wxWindow* parent, const wxString& defaultName);

    static const char* const kPdfFailed;

private:
    // Prints one job, tells a failure and has the job watched once its queue took it; dialogs
    // come over dialogParent, the late word of a held job over told. True when it printed.
    static bool PrintAndTell(PrintJobRunner& runner, wxWindow* dialogParent, wxWindow* told, wxPrintout& printout,
                             const wxPrintDialogData& settings, bool prompt);

    wxWindow* parent;
    std::shared_ptr<PrintJobRunner> runner;
    std::vector<wxWeakRef<wxPreviewFrame>> previews;
};
