#include "shell/Viewer.h"

#include <algorithm>
#include <vector>

#include <wx/accel.h>
#include <wx/dcbuffer.h>
#include <wx/menu.h>

#include "kinds/KindTable.h"
#include "model/Document.h"
#include "model/DocumentBase.h"
#include "model/Heading.h"
#include "model/KindFactory.h"
#include "model/Page.h"
#include "model/Question.h"
#include "model/QuestionCell.h"
#include "shell/ChangeRecorder.h"
#include "shell/HeadingDialog.h"
#include "shell/ItemCopy.h"
#include "shell/PageViewGeometry.h"
#include "shell/ProgressWindow.h"
#include "shell/ViewerCommandId.h"
#include "shell/ViewerOverlay.h"
#include "shell/ViewerSelection.h"
#include "shell/WindowBackground.h"

wxIMPLEMENT_CLASS(Viewer, ViewerBase);

namespace
{
// Labels and questions: what has an editor and can be given more or less room.
bool IsEditableKind(const Question* item)
{
    return item && KindFactory::Is(item->GetQuestionType(), &KindInfo::editable);
}
}

Viewer::Viewer(wxWindow* parent, ChangeRecorder* recorder)
    : ViewerBase(parent), changeRecorder(recorder)
{
    // Everything, background included, is painted in one buffered pass.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &Viewer::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, &Viewer::OnEraseBackground, this);
    Bind(wxEVT_SIZE, &Viewer::OnSize, this);
    Bind(wxEVT_LEFT_DOWN, &Viewer::OnLeftClick, this);
    Bind(wxEVT_RIGHT_DOWN, &Viewer::OnRightClick, this);
    Bind(wxEVT_LEFT_UP, &Viewer::OnLeftUp, this);
    Bind(wxEVT_LEFT_DCLICK, &Viewer::OnLeftDoubleClick, this);
    Bind(wxEVT_MOTION, &Viewer::MouseMotion, this);
    Bind(wxEVT_MENU, &Viewer::RegenerateSelected, this, ID_VIEWER_REGENERATE_GROUP);
    Bind(wxEVT_MENU, &Viewer::DeleteGroup, this, ID_VIEWER_REMOVE_GROUP);
    Bind(wxEVT_MENU, &Viewer::EditQuestion, this, ID_VIEWER_EDIT);
    Bind(wxEVT_MENU, &Viewer::RegenerateSelected, this, ID_VIEWER_REGENERATE);
    Bind(wxEVT_MENU, &Viewer::DeleteGroup, this, ID_VIEWER_REMOVE);
    Bind(wxEVT_MENU, &Viewer::OnMoveImage, this, ID_VIEWER_MOVE_IMAGE);
    Bind(wxEVT_MENU, &Viewer::OnResizeImage, this, ID_VIEWER_RESIZE_IMAGE);
    Bind(wxEVT_MENU, &Viewer::ShowQuestionAnswer, this, ID_VIEWER_SHOW_ANSWER);
    Bind(wxEVT_MENU, &Viewer::OnIncreaseQuestionSpace, this, ID_VIEWER_MORE_SPACE);
    Bind(wxEVT_MENU, &Viewer::OnDecreaseQuestionSpace, this, ID_VIEWER_LESS_SPACE);
    SetAcceleratorTable(ViewerMenus::Keys());
}

Viewer::~Viewer() = default;

void Viewer::SetDocument(DocumentBase* shown)
{
    ViewerBase::SetDocument(shown);
    PlacePages();
    // The new layout may no longer hold the item chosen last (an undo, a regenerate, a removal):
    // then nothing is chosen, and no move or resize can act on another item.
    if (interaction.selectedItem && !SelectedCell())
    {
        interaction.selectedItem = nullptr;
        EndPictureStates();
    }
}

QuestionCell* Viewer::SelectedCell() const
{
    return ViewerSelection::CellOf(document, interaction.selectedItem);
}

ViewerSelection Viewer::Selection()
{
    return ViewerSelection(document, interaction);
}

void Viewer::OnSize(wxSizeEvent& event)
{
    PlacePages();
    event.Skip();
}

void Viewer::PlacePages()
{
    if (!document)
        return;
    const int x = PageViewGeometry::PageLeft(GetClientSize().x);
    for (int i = 1; i <= document->GetNumPages(); ++i)
    {
        Page* page = document->GetPage(i);
        page->SetX(x);
        page->SetY(PageViewGeometry::PageTop(i));
    }
}

void Viewer::OnPaint(wxPaintEvent&)
{
    wxBufferedPaintDC dc(this);
    DoPrepareDC(dc);
    Render(dc);
}

void Viewer::OnEraseBackground(wxEraseEvent&)
{
}

void Viewer::Render(wxDC& dc)
{
    PaintBackground(dc);
    if (document)
        Draw(dc);
}

void Viewer::PaintBackground(wxDC& dc)
{
    WindowBackground::Paint(dc, *this);
}

void Viewer::Draw(wxDC& dc)
{
    if (!document)
        return;
    PlacePages();
    const int top = CalcUnscrolledPosition(wxPoint(0, 0)).y;
    // Every page the visible area touches is drawn in full, however tall the pane; the others
    // would only be clipped away.
    const PageViewGeometry::PageRange visible =
        PageViewGeometry::VisiblePages(document->GetNumPages(), top, GetClientSize().y);
    for (int i = visible.first; i <= visible.last; ++i)
    {
        Page* page = document->GetPage(i);
        page->PaintBackground(dc);
        page->Draw(dc);
    }
    ViewerOverlay::Draw(dc, interaction);
}

int Viewer::PageInView() const
{
    if (!document)
        return 1;
    const int top = CalcUnscrolledPosition(wxPoint(0, 0)).y;
    return PageViewGeometry::MostShownPage(document->GetNumPages(), top, GetClientSize().y);
}

void Viewer::ShowOnPage(int page, const wxRect& area)
{
    // The canvas may have just grown a page: GTK takes up its new height only once the pending
    // events are handled, and would stop a scroll made now short of that page.
    CallAfter([this, page, area]() {
        const int top = PageViewGeometry::PageTop(page) + area.y;
        const int viewTop = CalcUnscrolledPosition(wxPoint(0, 0)).y;
        if (top >= viewTop && top + area.height <= viewTop + GetClientSize().y)
            return;
        int stepX = 0, stepY = 0;
        GetScrollPixelsPerUnit(&stepX, &stepY);
        // The area's top a little below the pane's top edge, so what stands above it shows too.
        Scroll(GetViewStart().x, stepY > 0 ? std::max(0, top - PageViewGeometry::kTopMargin) / stepY : 0);
    });
}

wxPoint Viewer::CanvasPoint(const wxMouseEvent& event) const
{
    return CalcUnscrolledPosition(event.GetPosition());
}

void Viewer::RecordChange()
{
    if (changeRecorder)
        changeRecorder->RecordChangeAndShow();
}

void Viewer::EndPictureStates()
{
    interaction.moving = false;
    interaction.resizing = false;
}

void Viewer::StartSelection(const wxPoint& p)
{
    Selection().SelectAt(p);
    Refresh();
    SetFocus();
}

void Viewer::OnLeftClick(wxMouseEvent& event)
{
    if (!document)
    {
        SetFocus();
        return;
    }
    if (interaction.moving)
    {
        CommitMove();
        return;
    }
    if (interaction.resizing)
    {
        CommitResize();
        return;
    }
    StartSelection(CanvasPoint(event));
}

void Viewer::MouseMotion(wxMouseEvent& event)
{
    if (!document)
        return;
    const wxPoint p = CanvasPoint(event);
    if (interaction.moving || interaction.resizing)
    {
        if (Selection().FollowPointer(p))
            Refresh();
        return;
    }
    if (interaction.bandActive && interaction.leftDown && interaction.numSelections == 0)
    {
        interaction.bandX2 = p.x;
        interaction.bandY2 = p.y;
        Refresh();
    }
}

void Viewer::OnLeftUp(wxMouseEvent&)
{
    interaction.leftDown = false;
    interaction.resizing = false;
    if (!document)
        return;
    interaction.numSelections = 0;
    if (!interaction.bandActive)
        return;
    Selection().SelectInBand();
    Refresh();
}

void Viewer::ShowMenu(wxMenu& menu, const wxPoint& at)
{
    PopupMenu(&menu, at);
}

void Viewer::OnRightClick(wxMouseEvent& event)
{
    if (!document)
        return;
    if (interaction.numSelections >= 2)
    {
        ShowMenu(*menus.GroupMenu(), event.GetPosition());
        interaction.numSelections = 0;
        return;
    }
    // A move or resize in progress is abandoned without change.
    EndPictureStates();
    StartSelection(CanvasPoint(event));
    interaction.leftDown = false;
    Question* item = interaction.selectedItem;
    if (!item)
    {
        interaction.numSelections = 0;
        return;
    }
    if (item->GetQuestionType() == QT_LABEL)
    {
        menus.LabelMenu()->Enable(ID_VIEWER_REMOVE, item->CanDelete());
        ShowMenu(*menus.LabelMenu(), event.GetPosition());
    }
    else if (item->GetQuestionType() == QT_IMAGE)
        ShowMenu(*menus.ImageMenu(), event.GetPosition());
    else
    {
        menus.QuestionMenu()->Enable(ID_VIEWER_REGENERATE, item->CanRegenerate());
        ShowMenu(*menus.QuestionMenu(), event.GetPosition());
    }
    interaction.numSelections = 0;
}

void Viewer::OnLeftDoubleClick(wxMouseEvent& event)
{
    if (!document || document->GetNumPages() < 1)
        return;
    const wxPoint p = CanvasPoint(event);
    Page* first = document->GetPage(1);
    QuestionCell* heading = first->GetHeadingCell();
    if (heading && heading->CheckIsSelected(p.x, p.y, first->GetX(), first->GetY()))
    {
        ModifyHeading();
        Scroll(0, 0);
        SetFocus();
        return;
    }
    Question* item = interaction.selectedItem;
    if (!item || !SelectedCell())
        return;
    if (IsEditableKind(item))
    {
        wxCommandEvent edit(wxEVT_MENU, ID_VIEWER_EDIT);
        EditQuestion(edit);
    }
    else if (item->GetQuestionType() == QT_IMAGE)
    {
        wxCommandEvent move(wxEVT_MENU, ID_VIEWER_MOVE_IMAGE);
        OnMoveImage(move);
    }
}

void Viewer::OnMoveImage(wxCommandEvent&)
{
    // The outline starts on the picture itself, so a press before any motion leaves it in place.
    if (!Selection().StartOutline())
        return;
    interaction.moving = true;
    Refresh();
}

void Viewer::OnResizeImage(wxCommandEvent&)
{
    if (!Selection().StartOutline())
        return;
    interaction.resizing = true;
    Refresh();
}

void Viewer::CommitMove()
{
    wxRect rect;
    const bool found = Selection().PictureRect(rect);
    interaction.moving = false;
    if (!found)
    {
        // The picture went (an undo, say) while it was being moved: nothing to move.
        Refresh();
        SetFocus();
        return;
    }
    if (Selection().MovePicture(rect))
        RecordChange();
    CompleteRefresh();
    SetFocus();
}

void Viewer::CommitResize()
{
    wxRect rect;
    const bool found = Selection().PictureRect(rect);
    interaction.resizing = false;
    if (found && Selection().ResizePicture(rect))
        RecordChange();
    Refresh();
    SetFocus();
}

void Viewer::EditQuestion(wxCommandEvent&)
{
    QuestionCell* cell = SelectedCell();
    if (!cell || !IsEditableKind(cell->GetQuestion()))
        return;
    Question* old = cell->GetQuestion();
    // The dialog is modal: no other command can relay the pages out while it is shown.
    // The editor belongs to the main window, and is centred on it.
    const bool replaced = cell->TakeEdited(KindTable::Edit(*old, wxGetTopLevelParent(this)));
    if (replaced)
        document->ReplaceQuestion(old, cell->GetQuestion());
    cell->SetIsSelected(false);
    interaction.selectedItem = nullptr;
    if (replaced)
        RecordChange();
    else
        document->SetLayout();
    Refresh();
}

void Viewer::RegenerateSelected(wxCommandEvent&)
{
    if (!document)
        return;
    const std::vector<Question*> chosen = Selection().Chosen(&Question::CanRegenerate);
    auto* worksheet = dynamic_cast<Document*>(document);
    bool replaced = false;
    if (worksheet)
    {
        ProgressWindow progress = ProgressWindow::ForRegenerate(*worksheet);
        replaced = worksheet->Regenerate(chosen, &progress);
    }
    if (replaced)
        RecordChange();
    Refresh();
}

void Viewer::DeleteGroup(wxCommandEvent&)
{
    if (!document)
        return;
    const std::vector<Question*> chosen = Selection().Chosen(&Question::CanDelete);
    document->Remove(chosen);
    // Labels removed by the clean-up are a change too: left without a new layout they would stay
    // on the pages as cells whose list positions now belong to other items.
    const bool cleaned = document->GetProjID() == PROJECT_MATH && RemoveEmptyDirections();
    if (!chosen.empty() || cleaned)
        RecordChange();
    CompleteRefresh();
}

bool Viewer::RemoveEmptyDirections()
{
    // Directions followed by other directions, or by nothing, direct nothing. Of a run of them
    // only the last stays, and only when a question follows it.
    std::vector<Question*> empty;
    const int count = document->GetNumItems();
    for (int i = 2; i <= count; ++i)
    {
        const Question* next = document->GetQuestion(i + 1);
        if (document->GetQuestion(i)->GetQuestionType() == QT_LABEL && (!next || next->GetQuestionType() == QT_LABEL))
            empty.push_back(document->GetQuestion(i));
    }
    document->Remove(empty);
    return !empty.empty();
}

void Viewer::ShowQuestionAnswer(wxCommandEvent&)
{
    if (QuestionCell* cell = SelectedCell())
        cell->GetQuestion()->SetShowAnswer(!cell->GetQuestion()->GetShowAnswer());
    Refresh();
}

void Viewer::OnIncreaseQuestionSpace(wxCommandEvent&)
{
    ChangeRoom(true);
}

void Viewer::OnDecreaseQuestionSpace(wxCommandEvent&)
{
    ChangeRoom(false);
}

void Viewer::ChangeRoom(bool more)
{
    QuestionCell* cell = SelectedCell();
    if (!cell || !IsEditableKind(cell->GetQuestion()))
        return;
    // The undo copies hold the item as it is: the new height goes on a copy put in its place.
    Question* old = cell->GetQuestion();
    Question* resized = ItemCopy::Of(*old);
    if (!resized)
        return;
    if (more)
        resized->IncreaseCanvasHeight();
    else
        resized->DecreaseCanvasHeight();
    document->ReplaceQuestion(old, resized);
    // The item stays chosen, so the key can be pressed again.
    interaction.selectedItem = resized;
    RecordChange();
}

void Viewer::ModifyHeading()
{
    if (!document || document->GetNumPages() < 1)
        return;
    QuestionCell* cell = document->GetPage(1)->GetHeadingCell();
    if (!cell)
        return;
    Heading* heading = static_cast<Heading*>(cell->GetQuestion());
    HeadingDialog dialog(wxGetTopLevelParent(this));
    dialog.SetFields(heading->GetFields());
    if (dialog.ShowModal() != wxID_OK)
        return;
    const HeadingFields fields = dialog.GetFields();
    if (fields == heading->GetFields())
        return;
    heading->SetFields(fields);
    document->SetVersion(fields.version);
    CompleteRefresh();
    RecordChange();
    document->SetIsSaved(false);
}
