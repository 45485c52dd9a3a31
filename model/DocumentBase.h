#pragma once

#include <cstddef>
#include <functional>
#include <vector>
#include <wx/object.h>
#include <wx/string.h>

#include "model/FileIdentity.h"
#include "model/QuestionType.h"

class Question;
class Image;
class Page;
class RecordWriter;
class PdfDocument;
class ProgressReporter;
class wxDC;

// The container of one worksheet: items in document order (the heading first), pictures in a
// list of their own, pages, and the document's name, version, kind and spacing. It holds a
// reference to each of its items and pictures (copies of a document share them) and lets go of it
// when the item is removed or replaced, or when the document goes: the last holder deletes it.
// An item handed to a document is the document's, even where it refuses it. Its pages are its
// own: a page removed from the list (and every page, when the document goes) is deleted.
class DocumentBase : public wxObject
{
public:
    DocumentBase();
    DocumentBase(wxString const& name, int version);
    ~DocumentBase() override;
    DocumentBase(const DocumentBase&) = delete;
    DocumentBase& operator=(const DocumentBase&) = delete;

    // Tells the listener (SetSavedListener) the new state.
    void SetIsSaved(bool isSaved);
    // What the info box counts: the numbered questions, or a puzzle project's words.
    virtual int CountQuestionsOrWords();
    virtual void SetLayout();
    virtual int PlaceAndNumberItems();

    bool IsSaved() const { return saved; }
    wxString GetName() const { return name; }
    void SetName(wxString const& newName) { name = newName; }
    int GetVersion() const { return version; }
    void SetVersion(int v);
    // The kind the document behaves as: a stored kind outside -1 to 3 (only in a file written
    // elsewhere) is a document of no kind, and is written back as stored.
    int GetProjID() const { return projID >= PROJECT_NONE && projID <= PROJECT_WORDSEARCH ? projID : PROJECT_NONE; }
    void SetProjID(int id) { projID = id; }
    // Hears every SetIsSaved, with the new state: the window that shows the document retitles
    // itself. Copies of the document (the undo steps) are made without it.
    void SetSavedListener(std::function<void(bool saved)> listener) { savedListener = std::move(listener); }
    // The spacing used, within 0 to kMaxVerticalSpacing; a stored one beyond is written back as
    // stored.
    int GetVerticalSpacing() const
    {
        return verticalSpacing < 0 ? 0 : verticalSpacing > kMaxVerticalSpacing ? kMaxVerticalSpacing : verticalSpacing;
    }
    // The spacing as stored, beyond that range too: what a copy of the document takes.
    int GetStoredVerticalSpacing() const { return verticalSpacing; }
    void SetVerticalSpacing(int spacing) { verticalSpacing = spacing; }
    int GetHorizontalSpacing() const { return horizontalSpacing; }
    void SetHorizontalSpacing(int spacing) { horizontalSpacing = spacing; }
    bool IsShowingAnswers() const { return showingAnswers; }
    int GetNumPages() const { return static_cast<int>(pages.size()); }
    // The items on the pages, headings and pictures included; Page::GetNumCells counts one page's.
    int GetNumItems() const { return static_cast<int>(questions.size()); }
    int GetNumImages() const { return static_cast<int>(images.size()); }

    // Counting from 1; NULL outside the range. GetQuestion(1) is the heading.
    Question* GetQuestion(int i) const;
    Image* GetImage(int i) const;
    Page* GetPage(int i) const;

    void ShowAnswers(bool show);
    void Add(Question* item);
    void Remove(Question* item);
    // Removes every item and picture of the list from wherever the document holds it, in one
    // pass, and renumbers the rest once: removing thousands costs as much as going over them.
    // Items the document does not hold are passed over.
    void Remove(const std::vector<Question*>& items);
    void RemoveQuestion(Question* item);
    void RemoveImage(Image* item);
    void ReplaceQuestion(Question* old, Question* replacement);
    void RemoveAllQuestions();
    void RemoveAllImages();
    // Lets go of every item and picture without touching them: an undo copy about to be released
    // must not reset the answer flags of the items it shares with the live document. Items that
    // nothing else holds are deleted.
    void ForgetItems();
    void AddPage();
    void RemoveLastPage();

    // How a save ended.
    enum SaveResult
    {
        SAVE_DONE,
        SAVE_FAILED,
        SAVE_CHANGED_ON_DISK   // the file is no longer the one read or last written: left alone
    };
    // Writes the document file safely (temporary file, checked writes, rename). Marks the document
    // saved only when the file is complete; otherwise the reason goes to *error. With
    // onlyIfUnchanged, a file at path that is no longer the one the document read or last wrote
    // (GetFileIdentity) is not overwritten.
    SaveResult SaveFile(wxString const& path, wxString* error, bool onlyIfUnchanged);
    // The same, overwriting whatever is there; true when saved.
    bool Save(wxString const& path, wxString* error = nullptr);
    // The file the document was read from or last written to, as it was then.
    const FileIdentity& GetFileIdentity() const { return fileIdentity; }
    void SetFileIdentity(const FileIdentity& identity) { fileIdentity = identity; }
    // The bytes of the document file; false when an item could not write a readable record.
    bool WriteTo(RecordWriter& file);

    // Draws page `page` (from 1) in page coordinates; nothing for a page outside the document.
    void PrintPage(wxDC& dc, int page);
    // Lays the document out and draws each of its pages onto a new page of the PDF document,
    // after the pages already there. progress, when given, hears (0, pages) before the first page
    // and (n, pages) after each. False when the PDF document failed.
    bool ExportToPDF(PdfDocument* document, ProgressReporter* progress = nullptr);

    // The largest vertical spacing used: more than a page could never be laid out.
    static constexpr int kMaxVerticalSpacing = 1056;
    // The highest page a picture is laid out on as it names; the layout would have to make that
    // many pages. A picture naming a page beyond (or below 1) is placed on the nearest page.
    static constexpr int kMaxPicturePage = 1000;

    // The document file starts with these four little-endian integers.
    static const int DocumentFileMagic[4];
    // No document file is larger: a save past it is refused, and so is a larger file, by its
    // size, before it is read. Room for several hundred full-size pictures.
    static constexpr size_t kMaxFileBytes = size_t(256) << 20;

protected:
    int horizontalSpacing = 20;
    int verticalSpacing = 10;
    int projID = -1;
    int numQuestions = 0;
    int version = 1;
    wxString name;
    bool saved = false;
    std::function<void(bool saved)> savedListener;
    bool showingAnswers = false;
    std::vector<Question*> questions;
    std::vector<Image*> images;
    std::vector<Page*> pages;
    // Of the live document's file only: copies and restores leave it alone.
    FileIdentity fileIdentity;

    wxDECLARE_DYNAMIC_CLASS(DocumentBase);
};
