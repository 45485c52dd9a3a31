#pragma once

class Label;
class Question;
class wxWindow;

// The editor of instructions. A label is a model item and the model opens no window, so its
// editor lives among the widgets; the kind table gives it to the page view.
namespace LabelEditing
{
// New instructions from the typed text, or the label itself when the text is left empty or the
// editor is cancelled.
Question* Edit(Label& label, wxWindow* parent);
}
