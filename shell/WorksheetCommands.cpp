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

bool WorksheetCommands::MayRearrange(int commandId) const
{
    Document* worksheet = frame.GetDocument();
    return worksheet && frame.GetTopicPanel() && frame.GetCommandBars().MenuItem(commandId)->IsEnabled() &&
           worksheet->CountQuestionsOrWords() > 0;
}

void WorksheetCommands::Regenerate()
{
    if (!MayRearrange(ID_REGENERATE))
        return;
    {
        ProgressWindow progress = ProgressWindow::ForRegenerate(*frame.GetDocument());
        frame.GetDocument()->Regenerate(&progress);
    }
    frame.RecordChangeAndShow();
}

void WorksheetCommands::Shuffle()
{
    if (!MayRearrange(ID_SHUFFLE))
        return;
    {
        ProgressWindow progress = ProgressWindow::ForRegenerate(*frame.GetDocument());
        frame.GetDocument()->Shuffle(&progress);
    }
    frame.RecordChangeAndShow();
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
