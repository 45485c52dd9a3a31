#include "shell/WorksheetCommands.h"

#include <wx/menu.h>

#include "model/Document.h"
#include "model/Image.h"
#include "model/PicturePlacement.h"
#include "platform/FilePrompt.h"
#include "shell/FrameCommandBars.h"
#include "shell/FrameCommandId.h"
#include "shell/MainFrame.h"
#include "shell/PictureFile.h"
#include "shell/ProgressWindow.h"
#include "shell/Viewer.h"
#include "widgets/ErrorMessage.h"

namespace
{
const char kPictureFolder[] = "//My Documents/My Pictures";
}

WorksheetCommands::WorksheetCommands(MainFrame& frame)
    : frame(frame)
{
}

void WorksheetCommands::Rearrange(int commandId, const std::function<void(Document&, ProgressReporter&)>& how)
{
    Document* worksheet = frame.GetDocument();
    // While the worksheet has questions or words to work on and the command's menu item is
    // enabled: its tool is left enabled, so the menu item is what counts.
    if (!worksheet || !frame.GetTopicPanel() || !frame.GetCommandBars().MenuItem(commandId)->IsEnabled() ||
        worksheet->CountQuestionsOrWords() <= 0)
        return;
    {
        ProgressWindow progress = ProgressWindow::ForRegenerate(*worksheet);
        how(*worksheet, progress);
    }
    frame.RecordChangeAndShow();
}

void WorksheetCommands::Regenerate()
{
    Rearrange(ID_REGENERATE, [](Document& worksheet, ProgressReporter& progress) { worksheet.Regenerate(&progress); });
}

void WorksheetCommands::Shuffle()
{
    Rearrange(ID_SHUFFLE, [](Document& worksheet, ProgressReporter& progress) { worksheet.Shuffle(&progress); });
}

void WorksheetCommands::InsertImage()
{
    if (!frame.GetDocument())
        return;
    const wxString path = FilePrompt::Open(&frame, _("Open Image"), FilePrompt::UserFolder(kPictureFolder),
                                           PictureFile::kWildcard, true);
    if (path.empty())
        return;
    InsertPicture(path);
}

void WorksheetCommands::InsertPicture(const wxString& path)
{
    wxImage picture;
    wxSize size;
    switch (PictureFile::Load(path, picture, size))
    {
    case PictureFile::LOADED: break;
    case PictureFile::TOO_LARGE:
        ErrorMessage::Show(PictureFile::TooLargeMessage(size), _("Error"));
        return;
    // A file the reader cannot decode is refused like an unknown kind: an empty picture would
    // only leave a blank item on the page.
    case PictureFile::NOT_SUPPORTED:
        ErrorMessage::Show(_("Image file not supported"), _("Error"));
        return;
    }
    Document* worksheet = frame.GetDocument();
    Viewer* viewer = frame.GetViewer();
    Image* image = new Image(picture);
    const wxSize itemSize(image->GetWidth(), image->GetHeight());
    const PicturePlacement::Spot spot = PicturePlacement::Find(*worksheet, viewer->PageInView(), itemSize);
    image->SetPosition(spot.position.x, spot.position.y);
    image->SetPageOn(spot.page);
    worksheet->Add(image);
    frame.RecordChangeAndShow();
    viewer->ShowOnPage(spot.page, wxRect(spot.position, itemSize));
}
