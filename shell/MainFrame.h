#pragma once

#include <wx/frame.h>

#include "model/QuestionType.h"

class Document;
class Question;
class RecordReader;

// The program's one window. It owns the open document.
class MainFrame : public wxFrame
{
public:
    MainFrame(const wxString& title, const wxPoint& pos, const wxSize& size);
    ~MainFrame() override;

    // Fills the open document from the document file at path; false when the file is missing or
    // damaged.
    bool ReadDocument(const wxString& path);
    // The kind factory: the item of the given kind read from the rest of its record, or NULL.
    static Question* ReadQuestion(RecordReader& file, int type);

    Document* GetDocument() const { return worksheet; }
    void SetDocument(Document* document) { worksheet = document; }

private:
    Document* worksheet = nullptr;
};
