#pragma once

#include "shell/ViewerBase.h"
#include "shell/ViewerInteraction.h"
#include "shell/ViewerMenus.h"

class ChangeRecorder;
class Page;
class Question;
class QuestionCell;
class wxCommandEvent;
class wxEraseEvent;
class wxMenu;
class wxMouseEvent;
class wxPaintEvent;
class wxSizeEvent;
class ViewerSelection;

// The page view: the document's pages one below the other on a grey canvas, centred, each with
// a shadow, at one page pixel per screen pixel. Items are selected by click or rubber band and
// edited, regenerated, removed or given more room through popup menus and keys; pictures are
// moved and resized with an outline; a double click on the heading edits it.
class Viewer : public ViewerBase
{
public:
    // recorder takes the undo copy after each change (the main window); NULL for none yet.
    Viewer(wxWindow* parent, ChangeRecorder* recorder);
    ~Viewer() override;

    // Paints the visible part of the canvas on dc, which must be prepared for the scroll position.
    void Render(wxDC& dc);
    void Draw(wxDC& dc) override;
    // Also places the pages, so hit tests work before the first paint, and finds the selected
    // item again in the new layout.
    void SetDocument(DocumentBase* shown) override;

    ViewerInteraction& Interaction() { return interaction; }
    // Who takes the undo copy after a change: the main window unless another is given.
    void SetChangeRecorder(ChangeRecorder* recorder) { changeRecorder = recorder; }

    // The heading edit: the heading dialog preset from the heading; OK writes it back.
    void ModifyHeading();

    // Mouse handlers.
    void OnLeftClick(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void MouseMotion(wxMouseEvent& event);
    void OnRightClick(wxMouseEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);

    // Command handlers (popup menus and keys).
    void EditQuestion(wxCommandEvent& event);
    // Regenerates the selected questions: one (the question menu, the r key) or many (the group
    // menu).
    void RegenerateSelected(wxCommandEvent& event);
    void DeleteGroup(wxCommandEvent& event);
    void OnMoveImage(wxCommandEvent& event);
    void OnResizeImage(wxCommandEvent& event);
    void ShowQuestionAnswer(wxCommandEvent& event);
    void OnIncreaseQuestionSpace(wxCommandEvent& event);
    void OnDecreaseQuestionSpace(wxCommandEvent& event);

    // The cell that holds the selected item in the current layout, or NULL.
    QuestionCell* SelectedCell() const;

    // The page that fills most of the pane (the first of equals); 1 without a document.
    int PageInView() const;
    // Scrolls, if need be, until the area (page pixels on that page) shows from its top.
    void ShowOnPage(int page, const wxRect& area);

    wxMenu* GetImageMenu() const { return menus.ImageMenu(); }
    wxMenu* GetLabelMenu() const { return menus.LabelMenu(); }
    wxMenu* GetQuestionMenu() const { return menus.QuestionMenu(); }
    wxMenu* GetGroupMenu() const { return menus.GroupMenu(); }

protected:
    // Shows a popup menu at the pointer; its command runs before this returns.
    virtual void ShowMenu(wxMenu& menu, const wxPoint& at);

private:
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnSize(wxSizeEvent& event);
    // Gives every page its position on the canvas for the current pane width.
    void PlacePages();
    void PaintBackground(wxDC& dc);

    // The selection on the pages as they stand now, for this view's state.
    ViewerSelection Selection();
    // The pointer in canvas pixels.
    wxPoint CanvasPoint(const wxMouseEvent& event) const;
    // Selects the first selectable item under p and deselects every other cell; starts a band
    // when there is none.
    void StartSelection(const wxPoint& p);
    void CommitMove();
    void CommitResize();
    // Ends moving and resizing, for instance when the picture is gone.
    void EndPictureStates();
    // Directions that direct nothing any more go; true when any went.
    bool RemoveEmptyDirections();
    // More (or less) room below the selected item, as a change that Undo takes back.
    void ChangeRoom(bool more);
    void RecordChange();

    ChangeRecorder* changeRecorder;
    ViewerInteraction interaction;
    ViewerMenus menus;

    wxDECLARE_CLASS(Viewer);
};
