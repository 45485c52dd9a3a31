#pragma once

class Question;
class wxWindow;

// What the program knows of one kind of item, in one row of the kind table (KindFactory): how
// to make and edit it, what the user calls it, and what the page view, the layout, the preview
// and the question bank may do with it.
struct KindInfo
{
    int type;
    // The empty item, to read a record into.
    Question* (*make)();
    // Opens the kind's editor on the item, over the parent window: a new, edited item, the item
    // itself when nothing changed, or NULL ("unchanged"). NULL for a kind without an editor; the
    // editors are windows, defined in the rooms of their kinds.
    Question* (*edit)(Question& item, wxWindow* parent);
    // The name the question bank lists the kind under; NULL for a kind the bank does not keep.
    const char* name;
    // A click or a band in the page view selects it.
    bool selectable;
    // It has an editor and can be given more or less room.
    bool editable;
    // The layout gives it the next question number.
    bool numbered;
    // The preview counts it among its numbered samples (a label of directions too).
    bool previewed;
    // The question database keeps it.
    bool filed;
};
