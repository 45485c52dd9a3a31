#include "shell/FileCommands.h"

#include <memory>

#include <wx/filename.h>
#include <wx/msgdlg.h>

#include "model/Document.h"
#include "model/DocumentReader.h"
#include "model/Heading.h"
#include "model/SafeFileWriter.h"
#include "platform/FileDisplayName.h"
#include "platform/FilePrompt.h"
#include "shell/MainFrame.h"
#include "shell/NewWorksheetDialog.h"
#include "shell/Viewer.h"
#include "shell/WindowTitle.h"
#include "widgets/ErrorMessage.h"
#include "widgets/InformationMessage.h"
#include "widgets/UnfinishedSaveOffer.h"

namespace
{
const char kDocumentFolder[] = "//My Documents//Slatewise Documents";
const char kDocumentWildcard[] = "Slatewise Document (*.swd)|*.swd";
const char kDocumentExtension[] = ".swd";
}

FileCommands::FileCommands(MainFrame& frame)
    : frame(frame)
{
}

void FileCommands::CreateNewDocument()
{
    NewWorksheetDialog dialog(&frame);
    if (dialog.ShowModal() != wxID_OK)
        return;
    Viewer* viewer = frame.GetViewer();
    viewer->Scroll(0, 0);
    Document* worksheet = new Document("", dialog.GetVersion());
    frame.SetDocument(worksheet);
    worksheet->SetProjID(dialog.GetCourseID());
    WindowTitle::Follow(frame, *worksheet);
    worksheet->AddHeading(dialog.GetHeadingFields());
    viewer->SetFocus();
    worksheet->SetIsSaved(false);
    frame.ShowFreshDocument();
}

wxString FileCommands::PromptForFile()
{
    return FilePrompt::Open(&frame, _("Open"), FilePrompt::UserFolder(kDocumentFolder), kDocumentWildcard);
}

bool FileCommands::OpenFile(const wxString& path)
{
    if (!UnfinishedSaveOffer::Offer(path, &frame))
        return false;
    // The file is read before the open document is closed: a file that cannot be read, or a
    // save question answered with Cancel, leaves the open document as it was.
    auto opened = std::make_unique<Document>();
    if (!DocumentReader::ReadFile(path, *opened))
    {
        ErrorMessage::Show(_("Invalid file format"), _("Error"));
        return false;
    }
    if (frame.GetDocument() && !Close())
    {
        DocumentReader::DiscardItems(*opened);
        return false;
    }
    Document* worksheet = opened.release();
    frame.SetDocument(worksheet);
    WindowTitle::Follow(frame, *worksheet);
    currentPath = path;
    // The file's own name, whatever name is stored inside it.
    worksheet->SetName(wxFileName(path).GetFullName());
    worksheet->SetIsSaved(true);
    frame.ShowFreshDocument();
    frame.GetViewer()->Scroll(0, 0);
    // A file made elsewhere may hold items larger than a page: they are drawn smaller to fit
    // theirs, which the teacher should know before printing.
    if (const int shrunk = worksheet->CountShrunkItems())
        ReportShrunkItems(shrunk);
    return true;
}

void FileCommands::ReportShrunkItems(int shrunk)
{
    InformationMessage::Show(
        wxString::Format(shrunk == 1 ? _("%d item of this document is larger than a page; it is drawn smaller "
                                         "to fit its page.")
                                     : _("%d items of this document are larger than a page; they are drawn "
                                         "smaller to fit their pages."),
                         shrunk),
        _("Open"), &frame);
}

bool FileCommands::SaveOpenDocument()
{
    Document* worksheet = frame.GetDocument();
    if (!worksheet)
        return false;
    if (worksheet->GetName().empty())
        return SaveDocumentAs();
    return SaveCurrentDocument(currentPath, worksheet->GetName());
}

bool FileCommands::SaveDocumentAs()
{
    if (!frame.GetDocument())
        return false;
    const wxString path = FilePrompt::Save(&frame, _("Save As"), FilePrompt::UserFolder(kDocumentFolder),
                                           DefaultFileName(), kDocumentWildcard);
    if (path.empty())
        return false;
    return SaveCurrentDocument(path, wxFileName(path).GetFullName());
}

wxString FileCommands::DefaultFileName() const
{
    const Document* worksheet = frame.GetDocument();
    const Heading* heading = worksheet ? worksheet->GetHeading() : nullptr;
    if (!heading)
        return wxString();
    wxString name = heading->GetCourse() + "-" + heading->GetTitle();
    name.Replace("\\", "-");
    name.Replace("/", "-");
    // With its extension: GTK selects a proposed name up to its last dot, and a title with a dot
    // of its own ("Unit 3.2") would otherwise be selected only in part.
    return name + kDocumentExtension;
}

bool FileCommands::SaveCurrentDocument(const wxString& path, const wxString& name)
{
    Document* worksheet = frame.GetDocument();
    wxString reason;
    // The document's own file is written only while it is the one read or last saved; a file
    // chosen in Save As was already confirmed in its dialog.
    DocumentBase::SaveResult result = worksheet->SaveFile(path, &reason, path == currentPath);
    if (result == DocumentBase::SAVE_CHANGED_ON_DISK)
    {
        const int answer = AskChangedOnDisk(path);
        if (answer == wxID_NO)
            return SaveDocumentAs();
        if (answer != wxID_YES)
            return false;
        result = worksheet->SaveFile(path, &reason, false);
    }
    if (result != DocumentBase::SAVE_DONE)
    {
        ErrorMessage::Show(wxString::Format(_("Unable to save %s\n%s"), FileDisplayName::Of(path), reason), _("Error"),
                           &frame);
        return false;
    }
    // The path and the name change only once the file is on disk.
    currentPath = path;
    worksheet->SetName(name);
    // Again, so the title carries the new name.
    worksheet->SetIsSaved(true);
    frame.MarkSaved(name);
    return true;
}

int FileCommands::AskChangedOnDisk(const wxString& path)
{
    wxString message = wxString::Format(_("%s was changed on disk by another program since it was opened or last "
                                          "saved."),
                                        path);
    // Overwrite writes the file the link names now, which may be another file altogether.
    const wxString leadsTo = SafeFileWriter::WhereLinksLead(path);
    if (!leadsTo.empty())
        message += "\n" + wxString::Format(_("It is now a symbolic link to %s."), leadsTo);
    message += "\n\n" + wxString(_("Overwrite it with this document, save this document under another name, or "
                                    "cancel?"));
    wxMessageDialog question(&frame, message,
                             _("File changed on disk"), wxYES_NO | wxCANCEL | wxCANCEL_DEFAULT | wxICON_WARNING);
    // Enter keeps the other program's file: overwriting it must be chosen.
    question.SetYesNoCancelLabels(_("Overwrite"), _("Save As..."), _("Cancel"));
    return question.ShowModal();
}

int FileCommands::VerifyClose()
{
    wxMessageDialog question(&frame, _("Open document is not saved. Would you like to save it?"),
                             _("Save open document?"), wxYES_NO | wxCANCEL | wxICON_QUESTION);
    return question.ShowModal();
}

bool FileCommands::Close()
{
    Document* worksheet = frame.GetDocument();
    if (!worksheet)
        return false;
    if (!worksheet->IsSaved())
    {
        const int answer = VerifyClose();
        if (answer == wxID_NO)
        {
            frame.CloseCurrentFile();
            return true;
        }
        if (answer == wxID_YES)
            SaveOpenDocument();
    }
    if (!worksheet->IsSaved())
        return false;
    frame.CloseCurrentFile();
    return true;
}

bool FileCommands::MayExit()
{
    const Document* worksheet = frame.GetDocument();
    if (!worksheet || worksheet->IsSaved())
        return true;
    const int answer = VerifyClose();
    if (answer == wxID_CANCEL)
        return false;
    return answer != wxID_YES || SaveOpenDocument();
}
