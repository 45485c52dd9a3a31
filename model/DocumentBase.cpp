/*
 * Keeps a worksheet's items, pictures and pages, and writes them to a file or a PDF. Items and
 * pictures live in two lists, and each one's cell number is its 0-based index in its own list;
 * every add, removal and replacement keeps that true, because removal finds an item by its cell
 * number. Items are shared by reference through Hold and LetGo, and each removal empties or
 * compacts the list before letting go. Saving builds the whole file in memory with WriteTo, checks
 * its size, then hands the bytes to SafeFileWriter.
 */
#include "model/DocumentBase.h"

#include <algorithm>
#include <unordered_set>
#include <wx/intl.h>

#include "model/Heading.h"
#include "model/Image.h"
#include "model/Page.h"
#include "model/PdfDocument.h"
#include "model/PdfPageDC.h"
#include "model/ProgressReporter.h"
#include "model/RecordWriter.h"
#include "model/SafeFileWriter.h"

wxIMPLEMENT_DYNAMIC_CLASS(DocumentBase, wxObject);

// WriteTo puts these four values first, each as a 32-bit integer.
const int DocumentBase::DocumentFileMagic[4] = {22, 102, 93, 233};

namespace
{
// Counts from 1: with three items, 1 gives list[0], 3 gives list[2], and 0 or 4 gives NULL.
template <typename T>
T* At(const std::vector<T*>& list, int i)
{
    if (i < 1 || i > static_cast<int>(list.size()))
        return nullptr;
    return list[static_cast<size_t>(i - 1)];
}

// Sets each cell number to the item's 0-based index, which RemoveQuestion, RemoveImage and
// ReplaceQuestion check against.
template <typename T>
void Renumber(std::vector<T*>& list)
{
    for (size_t i = 0; i < list.size(); ++i)
        list[i]->SetCellNumber(static_cast<int>(i));
}

// Takes the items of gone out of list, keeping the order of the rest, and adds them to dropped.
template <typename T>
void TakeOut(std::vector<T*>& list, const std::unordered_set<const Question*>& gone, std::vector<Question*>& dropped)
{
    // Compacts in place: for [A, B, C] with B gone, A stays at 0, C moves to 1, B goes to dropped,
    // and the list is cut to two.
    size_t kept = 0;
    for (T* item : list)
    {
        if (gone.count(item))
            dropped.push_back(item);
        else
            list[kept++] = item;
    }
    // Nothing was taken out, so the numbers still hold and the renumbering is skipped.
    if (kept == list.size())
        return;
    list.resize(kept);
    Renumber(list);
}
}

DocumentBase::DocumentBase() = default;

DocumentBase::DocumentBase(wxString const& docName, int docVersion) : version(docVersion), name(docName)
{
}

DocumentBase::~DocumentBase()
{
    // Answer flags are reset on every item listed, shared ones included; after ForgetItems the
    // list is empty and this loop touches nothing.
    showingAnswers = false;
    for (Question* item : questions)
        item->SetShowAnswer(false);
    for (Page* page : pages)
        delete page;
    ForgetItems();
}

void DocumentBase::ForgetItems()
{
    // Emptied first: an item's destructor must never find itself still listed.
    std::vector<Question*> dropped;
    dropped.swap(questions);
    dropped.insert(dropped.end(), images.begin(), images.end());
    images.clear();
    // The count goes with the items, so CountQuestionsOrWords reports 0 afterwards.
    numQuestions = 0;
    for (Question* item : dropped)
        Question::LetGo(item);
}

void DocumentBase::SetIsSaved(bool isSaved)
{
    saved = isSaved;
    if (savedListener)
        savedListener(saved);
}

int DocumentBase::CountQuestionsOrWords()
{
    return numQuestions;
}

void DocumentBase::SetLayout()
{
}

// One page by default; Document overrides the layout.
int DocumentBase::PlaceAndNumberItems()
{
    return 1;
}

void DocumentBase::SetVersion(int v)
{
    version = v;
    // The heading shows the version too, so it follows the document's; when the first item is not
    // a heading, only the document's own value changes.
    if (!questions.empty() && questions.front()->GetQuestionType() == QT_HEADING)
        static_cast<Heading*>(questions.front())->SetVersion(v);
}

Question* DocumentBase::GetQuestion(int i) const
{
    return At(questions, i);
}

Image* DocumentBase::GetImage(int i) const
{
    return At(images, i);
}

Page* DocumentBase::GetPage(int i) const
{
    return At(pages, i);
}

void DocumentBase::ShowAnswers(bool show)
{
    showingAnswers = show;
    for (Question* item : questions)
        item->SetShowAnswer(show);
}

void DocumentBase::Add(Question* item)
{
    if (!item)
        return;
    // The document takes a reference of its own, let go again on removal, on replacement or when
    // the document goes.
    item->Hold();
    if (item->GetQuestionType() == QT_IMAGE)
    {
        // Pictures and questions are numbered apart: the first picture and the heading both get 0.
        item->SetCellNumber(static_cast<int>(images.size()));
        images.push_back(static_cast<Image*>(item));
    }
    else
    {
        item->SetCellNumber(static_cast<int>(questions.size()));
        questions.push_back(item);
    }
}

void DocumentBase::Remove(Question* item)
{
    if (!item)
        return;
    if (item->GetQuestionType() == QT_IMAGE)
        RemoveImage(static_cast<Image*>(item));
    else
        RemoveQuestion(item);
}

void DocumentBase::Remove(const std::vector<Question*>& items)
{
    if (items.empty())
        return;
    // A set makes each lookup constant-time, and an item listed twice is taken out once.
    const std::unordered_set<const Question*> gone(items.begin(), items.end());
    std::vector<Question*> dropped;
    TakeOut(questions, gone, dropped);
    TakeOut(images, gone, dropped);
    // Let go only once both lists are whole again: an item's destructor must never find itself
    // still listed.
    for (Question* item : dropped)
        Question::LetGo(item);
}

void DocumentBase::RemoveQuestion(Question* item)
{
    if (!item || questions.empty())
        return;
    const int index = item->GetCellNumber();
    // An item no longer at its recorded place (a stale copy's) must not take another with it.
    if (index < 0 || index >= static_cast<int>(questions.size()) || questions[static_cast<size_t>(index)] != item)
        return;
    questions.erase(questions.begin() + index);
    Renumber(questions);
    Question::LetGo(item);
}

void DocumentBase::RemoveImage(Image* item)
{
    if (!item || images.empty())
        return;
    const int index = item->GetCellNumber();
    if (index < 0 || index >= static_cast<int>(images.size()) || images[static_cast<size_t>(index)] != item)
        return;
    images.erase(images.begin() + index);
    Renumber(images);
    Question::LetGo(item);
}

void DocumentBase::ReplaceQuestion(Question* old, Question* replacement)
{
    // A missing replacement would leave a hole in the list: keep the old item instead.
    if (!old || !replacement)
        return;
    const int index = old->GetCellNumber();
    if (index < 0 || index >= static_cast<int>(questions.size()) || questions[static_cast<size_t>(index)] != old)
    {
        // Refused, yet handed over: nobody else would ever free it.
        if (replacement != old)
            Question::DeleteIfUnheld(replacement);
        return;
    }
    // Held before the old one goes: the two may be the same item.
    replacement->Hold();
    // The old index goes to the replacement so that a later removal or replacement finds it there.
    replacement->SetCellNumber(index);
    questions[static_cast<size_t>(index)] = replacement;
    Question::LetGo(old);
}

void DocumentBase::RemoveAllQuestions()
{
    // The first item, the heading, is kept; with it alone or nothing listed there is nothing to
    // remove.
    if (questions.size() <= 1)
        return;
    const std::vector<Question*> dropped(questions.begin() + 1, questions.end());
    questions.resize(1);
    for (Question* item : dropped)
        Question::LetGo(item);
}

void DocumentBase::RemoveAllImages()
{
    std::vector<Image*> dropped;
    dropped.swap(images);
    for (Image* picture : dropped)
        Question::LetGo(picture);
}

void DocumentBase::AddPage()
{
    // The page is given its number, one past the current count: the first page added is 1.
    pages.push_back(new Page(static_cast<int>(pages.size()) + 1));
}

void DocumentBase::RemoveLastPage()
{
    if (pages.empty())
        return;
    delete pages.back();
    pages.pop_back();
}

bool DocumentBase::WriteTo(RecordWriter& file)
{
    for (int magic : DocumentFileMagic)
        file.WriteInt32(magic);
    file.WriteInt32(projID);
    file.WriteText(name);
    // The header gives the counts before the records: numbered questions, then items, pictures and
    // pages.
    file.WriteInt32(numQuestions);
    file.WriteInt32(static_cast<int>(questions.size()));
    file.WriteInt32(static_cast<int>(images.size()));
    file.WriteInt32(static_cast<int>(pages.size()));
    file.WriteInt32(version);
    file.WriteInt32(verticalSpacing);
    bool complete = true;
    // Save is called before the && so that every item is still written after one has failed;
    // complete only remembers the failure.
    for (Question* item : questions)
        complete = item->Save(file) && complete;
    for (Image* picture : images)
        complete = picture->Save(file) && complete;
    return complete;
}

DocumentBase::SaveResult DocumentBase::SaveFile(wxString const& path, wxString* error, bool onlyIfUnchanged)
{
    // Sets *error when a pointer was given and yields SAVE_FAILED, so each refusal is a single
    // return.
    auto fail = [error](const wxString& reason) {
        if (error)
            *error = reason;
        return SAVE_FAILED;
    };
    // Everything is written to memory first, so a failed item or a file over kMaxFileBytes (256 <<
    // 20 bytes, shown as 256 MB) stops the save before the file on disk is touched.
    RecordWriter file;
    // A file that could not be read back would lose the whole document: keep the old one.
    if (!WriteTo(file))
        return fail(_("An item of the document could not be stored."));
    // The reader refuses it by its size.
    if (file.GetSize() > kMaxFileBytes)
        return fail(wxString::Format(_("The document is larger than %zu MB, more than a document file may hold."),
                                     kMaxFileBytes / (1024 * 1024)));
    // The identity check is made only when the caller asks for it and the document knows a file;
    // otherwise whatever is at path is replaced.
    SafeFileWriter writer(path, onlyIfUnchanged && fileIdentity.Exists() ? &fileIdentity : nullptr);
    if (!writer.Write(file.GetBytes().data(), file.GetSize()) || !writer.Commit())
    {
        // fail only records the message here; the result depends on whether the file had changed
        // on disk.
        fail(writer.GetError());
        return writer.IsChangedOnDisk() ? SAVE_CHANGED_ON_DISK : SAVE_FAILED;
    }
    // The file just written becomes the one a later onlyIfUnchanged save compares against.
    fileIdentity = writer.GetWrittenIdentity();
    SetIsSaved(true);
    return SAVE_DONE;
}

bool DocumentBase::Save(wxString const& path, wxString* error)
{
    return SaveFile(path, error, false) == SAVE_DONE;
}

void DocumentBase::PrintPage(wxDC& dc, int page)
{
    if (Page* printed = GetPage(page))
        printed->Print(dc);
}

bool DocumentBase::ExportToPDF(PdfDocument* document, ProgressReporter* progress)
{
    if (!document)
        return false;
    // Other documents sharing these items may have been laid out since: the pages must show
    // this document's own order and numbering.
    SetLayout();
    // The count is read after the layout, which may have changed it.
    const int pageCount = GetNumPages();
    PdfPageDC dc(document);
    if (progress)
        progress->Report(0, pageCount);
    for (int i = 0; i < pageCount; ++i)
    {
        document->AddPage();
        // PrintPage counts pages from 1, hence i + 1.
        PrintPage(dc, i + 1);
        if (progress)
            progress->Report(i + 1, pageCount);
    }
    return document->IsOk();
}
