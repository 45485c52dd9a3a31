#include "shell/Viewer.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <wx/accel.h>
#include <wx/dcbuffer.h>
#include <wx/menu.h>

#include "kinds/KindTable.h"
#include "model/Document.h"
#include "model/DocumentBase.h"
#include "model/Heading.h"
#include "model/Image.h"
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
#include "shell/WindowBackground.h"

wxIMPLEMENT_CLASS(Viewer, ViewerBase);

namespace
{
const wxColour kBandColour(150, 150, 150);
const wxColour kOutlineColour(0, 0, 255);

// The smallest and largest outline a resize gives, and how far it reaches below the page.
constexpr int kMinResize = 5;
constexpr int kMaxResizeWidth = 800;
constexpr int kMaxResizeHeight = 1000;

wxString Translated(const char* text)
{
    return wxGetTranslation(wxString::FromUTF8(text));
}

bool IsSelectableKind(const Question* item)
{
    return item && KindFactory::Is(item->GetQuestionType(), &KindInfo::selectable);
}

// Labels and questions: what has an editor and can be given more or less room.
bool IsEditableKind(const Question* item)
{
    return item && KindFactory::Is(item->GetQuestionType(), &KindInfo::editable);
}

// Every cell of the document, in page and cell order, with its page.
template <typename Visit>
void ForEachCell(DocumentBase* document, Visit visit)
{
    if (!document)
        return;
    for (int i = 1; i <= document->GetNumPages(); ++i)
    {
        Page* page = document->GetPage(i);
        for (int c = 1; c <= page->GetNumCells(); ++c)
            visit(*page, *page->GetCell(c));
    }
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
    BuildMenus();
    BindKeys();
}

Viewer::~Viewer() = default;

void Viewer::BuildMenus()
{
    imageMenu = std::make_unique<wxMenu>();
    imageMenu->Append(ID_VIEWER_MOVE_IMAGE, Translated("Move Image"));
    imageMenu->Append(ID_VIEWER_RESIZE_IMAGE, Translated("Resize Image"));
    imageMenu->AppendSeparator();
    imageMenu->Append(ID_VIEWER_REMOVE, Translated("Remove Image\tdelete"));

    labelMenu = std::make_unique<wxMenu>();
    labelMenu->Append(ID_VIEWER_EDIT, Translated("Edit Text"));
    labelMenu->AppendSeparator();
    labelMenu->Append(ID_VIEWER_REMOVE, Translated("Remove Text"));

    // The keys of these commands are the page view's own (BindKeys). The toolkit would read a
    // text after a tab ("Press e") as a key to bind, show nothing of it and complain of it on the
    // error output at every start: the menu shows the same without it.
    questionMenu = std::make_unique<wxMenu>();
    questionMenu->Append(ID_VIEWER_EDIT, Translated("Edit Question"));
    questionMenu->Append(ID_VIEWER_REGENERATE, Translated("Regenerate Question"));
    questionMenu->Append(ID_VIEWER_SHOW_ANSWER, Translated("Show/Hide Answer"));
    questionMenu->AppendSeparator();
    questionMenu->Append(ID_VIEWER_MORE_SPACE, Translated("Increase Vertical Spacing"));
    questionMenu->Append(ID_VIEWER_LESS_SPACE, Translated("Decrease Vertical Spacing"));
    questionMenu->AppendSeparator();
    questionMenu->Append(ID_VIEWER_REMOVE, Translated("Remove Question\tdelete"));

    groupMenu = std::make_unique<wxMenu>();
    groupMenu->Append(ID_VIEWER_REGENERATE_GROUP, Translated("Regenerate Selected Questions"));
    groupMenu->AppendSeparator();
    groupMenu->Append(ID_VIEWER_REMOVE_GROUP, Translated("Remove Selected"));
}

void Viewer::BindKeys()
{
    // "+" is typed with Shift on most keyboards, and the keypad has its own plus, minus and
    // delete keys: each answers as the plain key does.
    std::vector<wxAcceleratorEntry> keys = {
        {wxACCEL_NORMAL, 'r', ID_VIEWER_REGENERATE},
        {wxACCEL_NORMAL, 'e', ID_VIEWER_EDIT},
        {wxACCEL_NORMAL, WXK_DELETE, ID_VIEWER_REMOVE},
        {wxACCEL_NORMAL, 'a', ID_VIEWER_SHOW_ANSWER},
        {wxACCEL_NORMAL, '+', ID_VIEWER_MORE_SPACE},
        {wxACCEL_NORMAL, '-', ID_VIEWER_LESS_SPACE},
        {wxACCEL_SHIFT, '+', ID_VIEWER_MORE_SPACE},
        {wxACCEL_SHIFT, '=', ID_VIEWER_MORE_SPACE},
        {wxACCEL_NORMAL, WXK_NUMPAD_ADD, ID_VIEWER_MORE_SPACE},
        {wxACCEL_NORMAL, WXK_NUMPAD_SUBTRACT, ID_VIEWER_LESS_SPACE},
        {wxACCEL_NORMAL, WXK_NUMPAD_DELETE, ID_VIEWER_REMOVE},
    };
    SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(keys.size()), keys.data()));
}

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
    if (!interaction.selectedItem)
        return nullptr;
    QuestionCell* found = nullptr;
    ForEachCell(document, [&](Page&, QuestionCell& cell) {
        if (!found && cell.GetQuestion() == interaction.selectedItem)
            found = &cell;
    });
    return found;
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
    if (interaction.moving || interaction.resizing)
        DrawImageOutline(dc);
    else if (interaction.numSelections == 0 && interaction.leftDown)
        DrawSelectionBox(dc);
}

int Viewer::PageInView() const
{
    if (!document)
        return 1;
    const int top = CalcUnscrolledPosition(wxPoint(0, 0)).y;
    const int height = GetClientSize().y;
    const PageViewGeometry::PageRange visible = PageViewGeometry::VisiblePages(document->GetNumPages(), top, height);
    int best = 1;
    int shown = -1;
    for (int i = visible.first; i <= visible.last; ++i)
    {
        const int pageTop = PageViewGeometry::PageTop(i);
        const int part = std::min(pageTop + Page::kHeight, top + height) - std::max(pageTop, top);
        if (part > shown)
        {
            shown = part;
            best = i;
        }
    }
    return best;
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

void Viewer::DrawSelectionBox(wxDC& dc)
{
    dc.SetPen(wxPen(kBandColour, 1));
    DrawFrame(dc, interaction.bandX1, interaction.bandY1, interaction.bandX2, interaction.bandY2);
}

void Viewer::DrawImageOutline(wxDC& dc)
{
    dc.SetPen(wxPen(kOutlineColour, 1));
    DrawFrame(dc, interaction.outlineLeft, interaction.outlineTop, interaction.outlineRight,
              interaction.outlineBottom);
}

void Viewer::DrawFrame(wxDC& dc, int x1, int y1, int x2, int y2)
{
    dc.DrawLine(x1, y1, x2, y1);
    dc.DrawLine(x2, y1, x2, y2);
    dc.DrawLine(x2, y2, x1, y2);
    dc.DrawLine(x1, y2, x1, y1);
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
    interaction.selectedItem = nullptr;
    interaction.numSelections = 0;
    interaction.leftDown = true;
    ForEachCell(document, [&](Page& page, QuestionCell& cell) {
        if (!interaction.selectedItem && IsSelectableKind(cell.GetQuestion()) &&
            cell.CheckIsSelected(p.x, p.y, page.GetX(), page.GetY()))
        {
            cell.SetIsSelected(true);
            interaction.selectedItem = cell.GetQuestion();
            interaction.numSelections = 1;
        }
        else
            cell.SetIsSelected(false);
    });
    Refresh();
    if (!interaction.selectedItem)
    {
        interaction.bandActive = true;
        interaction.bandX1 = interaction.bandX2 = p.x;
        interaction.bandY1 = interaction.bandY2 = p.y;
    }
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
        QuestionCell* cell = SelectedCell();
        if (!cell)
            return;
        if (interaction.moving)
        {
            interaction.outlineLeft = p.x;
            interaction.outlineTop = p.y;
            interaction.outlineRight = p.x + cell->GetWidth();
            interaction.outlineBottom = p.y + cell->GetHeight();
        }
        else
        {
            const int left = interaction.outlineLeft;
            const int top = interaction.outlineTop;
            const int pageBottom = PageViewGeometry::PageTop(cell->GetPage()) + Page::kHeight;
            interaction.outlineRight = std::clamp(p.x, left + kMinResize, left + kMaxResizeWidth);
            interaction.outlineBottom =
                std::min(std::clamp(p.y, top + kMinResize, top + kMaxResizeHeight), pageBottom);
        }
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
    const int x1 = std::min(interaction.bandX1, interaction.bandX2);
    const int y1 = std::min(interaction.bandY1, interaction.bandY2);
    const wxRect band(x1, y1, std::abs(interaction.bandX2 - interaction.bandX1) + 1,
                      std::abs(interaction.bandY2 - interaction.bandY1) + 1);
    ForEachCell(document, [&](Page& page, QuestionCell& cell) {
        if (IsSelectableKind(cell.GetQuestion()) && cell.IsInside(band, page.GetX(), page.GetY()))
        {
            cell.SetIsSelected(true);
            ++interaction.numSelections;
        }
    });
    interaction.bandActive = false;
    interaction.bandX1 = interaction.bandY1 = interaction.bandX2 = interaction.bandY2 = 0;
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
        ShowMenu(*groupMenu, event.GetPosition());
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
        labelMenu->Enable(ID_VIEWER_REMOVE, item->CanDelete());
        ShowMenu(*labelMenu, event.GetPosition());
    }
    else if (item->GetQuestionType() == QT_IMAGE)
        ShowMenu(*imageMenu, event.GetPosition());
    else
    {
        questionMenu->Enable(ID_VIEWER_REGENERATE, item->CanRegenerate());
        ShowMenu(*questionMenu, event.GetPosition());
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

bool Viewer::SelectedPictureRect(wxRect& rect) const
{
    QuestionCell* cell = SelectedCell();
    if (!cell || cell->GetQuestion()->GetQuestionType() != QT_IMAGE)
        return false;
    Page* page = document->GetPage(cell->GetPage());
    if (!page)
        return false;
    rect = wxRect(page->GetX() + cell->GetX(), page->GetY() + cell->GetY(), cell->GetWidth(), cell->GetHeight());
    return true;
}

void Viewer::OnMoveImage(wxCommandEvent&)
{
    // The outline starts on the picture itself, so a press before any motion leaves it in place.
    wxRect rect;
    if (!SelectedPictureRect(rect))
        return;
    interaction.moving = true;
    interaction.outlineLeft = rect.GetLeft();
    interaction.outlineTop = rect.GetTop();
    interaction.outlineRight = rect.GetLeft() + rect.GetWidth();
    interaction.outlineBottom = rect.GetTop() + rect.GetHeight();
    Refresh();
}

void Viewer::OnResizeImage(wxCommandEvent&)
{
    wxRect rect;
    if (!SelectedPictureRect(rect))
        return;
    interaction.resizing = true;
    interaction.outlineLeft = rect.GetLeft();
    interaction.outlineTop = rect.GetTop();
    interaction.outlineRight = rect.GetLeft() + rect.GetWidth();
    interaction.outlineBottom = rect.GetTop() + rect.GetHeight();
    Refresh();
}

void Viewer::CommitMove()
{
    wxRect rect;
    const bool found = SelectedPictureRect(rect);
    interaction.moving = false;
    if (!found)
    {
        // The picture went (an undo, say) while it was being moved: nothing to move.
        Refresh();
        SetFocus();
        return;
    }
    QuestionCell* cell = SelectedCell();
    Image* old = static_cast<Image*>(cell->GetQuestion());
    const bool unmoved = rect.GetLeft() == interaction.outlineLeft && rect.GetTop() == interaction.outlineTop;
    cell->SetIsSelected(false);
    interaction.selectedItem = nullptr;
    if (!unmoved)
    {
        const int bottom = interaction.outlineTop + old->GetHeight();
        int pageNumber = 1;
        while (pageNumber < document->GetNumPages() && PageViewGeometry::PageTop(pageNumber + 1) < bottom)
            ++pageNumber;
        Image* moved = new Image;
        moved->SetImage(old->GetImage());
        moved->SetPosition(interaction.outlineLeft - document->GetPage(cell->GetPage())->GetX(),
                           interaction.outlineTop - PageViewGeometry::PageTop(pageNumber));
        moved->SetPageOn(pageNumber);
        document->RemoveImage(old);
        document->Add(moved);
        RecordChange();
    }
    CompleteRefresh();
    SetFocus();
}

void Viewer::CommitResize()
{
    wxRect rect;
    const bool found = SelectedPictureRect(rect);
    interaction.resizing = false;
    if (!found)
    {
        Refresh();
        SetFocus();
        return;
    }
    Image* old = static_cast<Image*>(SelectedCell()->GetQuestion());
    interaction.selectedItem = nullptr;
    // A picture is never smaller than one pixel either way, whatever the outline says.
    const wxSize size(std::max(interaction.outlineRight - interaction.outlineLeft, 1),
                      std::max(interaction.outlineBottom - interaction.outlineTop, 1));
    if (size != rect.GetSize())
    {
        Image* resized = new Image;
        resized->SetImage(old->GetImage());
        resized->Rescale(size);
        resized->SetPosition(old->GetX(), old->GetY());
        resized->SetPageOn(old->GetPageOn());
        document->RemoveImage(old);
        document->Add(resized);
        RecordChange();
    }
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
    std::vector<Question*> chosen;
    ForEachCell(document, [&](Page&, QuestionCell& cell) {
        if (cell.IsSelected() && IsSelectableKind(cell.GetQuestion()) && cell.GetQuestion()->CanRegenerate())
            chosen.push_back(cell.GetQuestion());
    });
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
    std::vector<Question*> chosen;
    ForEachCell(document, [&](Page&, QuestionCell& cell) {
        if (cell.IsSelected() && IsSelectableKind(cell.GetQuestion()) && cell.GetQuestion()->CanDelete())
            chosen.push_back(cell.GetQuestion());
    });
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
