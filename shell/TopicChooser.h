#pragma once

#include <wx/panel.h>

#include "shell/DocumentSummary.h"
#include "shell/PreferencesData.h"

class wxBoxSizer;
class wxDC;
class wxEraseEvent;
class wxPaintEvent;
class ChangeRecorder;
class Document;
class DocumentInfoPanel;
class TopicList;
class Viewer;

// The topic panel of the main window: the topic list beside (or above) the document
// information box. The main window hands it the open document after every change.
class TopicChooser : public wxPanel
{
public:
    TopicChooser() = default;
    // The fourth argument is not used; orientation is wxHORIZONTAL above the page view,
    // wxVERTICAL beside it.
    TopicChooser(wxWindow* parent, Viewer* viewer, ChangeRecorder* frame, int, int orientation);

    // The open document, or NULL; refreshes the information box, and rebuilds the list only
    // when a document arrives after none.
    void SetDocument(Document* document);
    void SetPreferences(PreferencesData data);
    // The options the list holds, and handing them to a panel built anew (vertical view)
    // without re-making the open puzzle.
    PreferencesData GetPreferences() const;
    void StorePreferences(PreferencesData data);
    void SetList(int kind);
    // Shows the summary in the information box; true when a text it shows changed.
    bool Update(const DocumentSummary& shown);
    // The window's own repaint stays within reach beside it.
    using wxPanel::Update;
    DocumentInfoPanel* GetInfoPanel() const { return infoPanel; }
    TopicList* GetTopicList() const { return topicList; }
    // The width the panel needs beside the pages to show the list's texts and the information
    // box whole.
    int NeededWidth() const;

    void Setup(int orientation);
    void PaintBackground(wxDC& dc);

private:
    // Above the pages the list takes room from the empty space beside it when its texts need it.
    void FitListPanel();
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);

    DocumentInfoPanel* infoPanel = nullptr;
    wxPanel* listPanel = nullptr;
    TopicList* topicList = nullptr;
    wxBoxSizer* listSizer = nullptr;
    Viewer* viewer = nullptr;
    Document* document = nullptr;
    ChangeRecorder* frame = nullptr;

    wxDECLARE_DYNAMIC_CLASS(TopicChooser);
    wxDECLARE_EVENT_TABLE();
};
