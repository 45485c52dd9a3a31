#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <wx/string.h>

class Document;
class PdfDocument;
class PrintJobRunner;
class wxWindow;

// Makes several versions of the open worksheet: the first is the document as it stands, each
// further one has the version number raised by one and its questions shuffled or regenerated.
// They go into one PDF document or to a printer, each optionally followed by its answers.
// Whatever route it takes, the open document ends exactly as it began: its items and their
// order, version, name, saved flag, answers shown or hidden, and its layout, horizontal spacing
// included.
class MultiVersionPrinting
{
public:
    // Further versions are shuffled (1) or regenerated (2).
    static constexpr int kShuffle = 1;
    static constexpr int kRegenerate = 2;

    struct Choices
    {
        int versions = 2;
        int mode = kShuffle;
        bool answerSheets = false;
    };

    // show hands a document to the page view while the versions are made.
    MultiVersionPrinting(Document* open, std::function<void(Document*)> show);

    // Writes every version, each followed by its answer sheet when chosen, into the PDF document.
    // False as soon as the PDF document fails; the open document is restored either way.
    bool ToPdf(PdfDocument& pdf, const Choices& choices);

    // Prints the versions on the printer as one job titled title, then, when chosen, the answer
    // sheets as a second job titled title + "-Answers". A printer that is not there any more gets
    // nothing. A job that fails (not one the user cancelled) does not stop the rest; once all
    // have run, one "Error Printing" message names each job that failed. False when any failed.
    bool ToPrinter(PrintJobRunner& runner, wxWindow* parent, const wxString& printer, const wxString& title,
                   const Choices& choices);

private:
    // The state the open document must end in.
    struct Start
    {
        std::unique_ptr<Document> copy;
        bool answersShown = false;
        int horizontalSpacing = 0;
        bool saved = false;
    };

    Start Remember() const;
    // The open document becomes the next version: version number plus one, new order or content.
    void NextVersion(int mode);
    void RestoreOpenDocument(Start& start);

    Document* open;
    std::function<void(Document*)> show;
};
