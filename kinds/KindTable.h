#pragma once

#include <vector>

#include "model/KindInfo.h"

class Question;
class wxWindow;

// The table of every kind the program knows, each row with its editor: the kinds' room stands
// above the word puzzles and the quiz, so it alone can name them all. The model reads the table
// through KindFactory once Install has given it.
namespace KindTable
{
// Every kind, in the order of its id.
const std::vector<KindInfo>& Rows();
// Gives the table to KindFactory; called once when a program starts, before any item is read.
void Install();
// Opens the item's editor, as its kind's row says: the edited item (the caller's), the item
// itself when nothing changed, or NULL ("unchanged") for a kind without an editor.
Question* Edit(Question& item, wxWindow* parent);
}
