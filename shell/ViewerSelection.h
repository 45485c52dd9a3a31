#pragma once

#include <vector>

#include "shell/ViewerInteraction.h"

class DocumentBase;
class Question;
class QuestionCell;
class wxPoint;
class wxRect;

// What the page view's mouse does to the document's pages, without the window: choosing items
// by click or rubber band, finding the chosen item's cell in the current layout, and moving or
// resizing a picture along its outline. Made for each use on the view's document and state, so
// it never holds a document the view has let go.
class ViewerSelection
{
public:
    ViewerSelection(DocumentBase* document, ViewerInteraction& interaction);

    // Whether a right click, a band or the group commands may choose the item at all.
    static bool IsSelectable(const Question* item);

    // The cell that holds the item in the document's current layout, or NULL.
    static QuestionCell* CellOf(DocumentBase* document, const Question* item);
    QuestionCell* SelectedCell() const { return CellOf(document, interaction.selectedItem); }
    // Chooses the first selectable item under p and deselects every other cell; starts a band
    // when there is none.
    void SelectAt(const wxPoint& p);
    // Chooses every selectable item inside the band and puts the band away.
    void SelectInBand();
    // The chosen items that allow what can says (removal, a new question).
    std::vector<Question*> Chosen(bool (Question::*can)() const) const;

    // The chosen picture's rectangle on the canvas; false when no picture is chosen.
    bool PictureRect(wxRect& rect) const;
    // Puts the outline on the chosen picture; false when there is none.
    bool StartOutline();
    // Follows the pointer p with the outline of the move or resize under way; false when the
    // picture is gone.
    bool FollowPointer(const wxPoint& p);
    // Puts the chosen picture, at rect now, where the outline stands, or gives it the outline's
    // size, and lets it go; true when the document changed.
    bool MovePicture(const wxRect& rect);
    bool ResizePicture(const wxRect& rect);


private:
    DocumentBase* document;
    ViewerInteraction& interaction;
};
