#pragma once

class Question;
class wxWindow;

// What the program knows of one kind of item, in one row of the kind table (KindFactory): how
// to make and edit it, what the user calls it, and what the page view, the layout, the preview
// and the question bank may do with it. A row names each quality it has, chained as
//   KindInfo{QT_LABEL, &MakeLabel, &EditLabel}.Selectable().Editable().Previewed()
struct KindInfo
{
    int type = 0;
    // The empty item, to read a record into.
    Question* (*make)() = nullptr;
    // Opens the kind's editor on the item, over the parent window: a new, edited item, the item
    // itself when nothing changed, or NULL ("unchanged"). NULL for a kind without an editor; the
    // editors are windows, defined in the rooms of their kinds.
    Question* (*edit)(Question& item, wxWindow* parent) = nullptr;
    // The name the question bank lists the kind under; NULL for a kind the bank does not keep.
    const char* name = nullptr;
    // A click or a band in the page view selects it.
    bool selectable = false;
    // It has an editor and can be given more or less room.
    bool editable = false;
    // The layout gives it the next question number.
    bool numbered = false;
    // The preview counts it among its numbered samples (a label of directions too).
    bool previewed = false;
    // The question database keeps it.
    bool filed = false;

    KindInfo& Selectable() { selectable = true; return *this; }
    KindInfo& Editable() { editable = true; return *this; }
    KindInfo& Numbered() { numbered = true; return *this; }
    KindInfo& Previewed() { previewed = true; return *this; }
    KindInfo& Filed() { filed = true; return *this; }
};
