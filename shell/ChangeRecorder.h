#pragma once

// Whoever owns the open document and its undo history. The topic list calls it after every
// change it made to the document, so that an undo copy is taken and the views are refreshed;
// the main window implements it.
class ChangeRecorder
{
public:
    virtual ~ChangeRecorder() = default;
    // Takes an undo copy of the document as it now is and shows it in the views.
    virtual void RecordChangeAndShow() = 0;
};
