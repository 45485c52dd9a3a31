#pragma once

#include <wx/frame.h>

class Document;
class MainFrame;
class TopicChooser;
class Viewer;
class wxButton;
class wxCloseEvent;
class wxScrollEvent;
class wxSlider;

// The small "Page Spacing" tool window: a slider that sets the open document's vertical spacing
// and lays the pages out again while it moves, without an undo copy; OK (or the close box)
// hides the window and takes one undo copy for the whole slide. It lives as long as the main
// window and is shown again and again.
class SpacingDialog : public wxFrame
{
public:
    static constexpr int kSliderId = 988;
    static constexpr int kOkId = 987;
    static constexpr int kMaxSpacing = 300;

    SpacingDialog() = default;
    SpacingDialog(MainFrame* frame, Viewer* viewer);

    void SetDocument(Document* shown) { document = shown; }
    void SetTopicChooser(TopicChooser* panel) { topicChooser = panel; }
    // Sets the slider without a slider event.
    void SetValue(int spacing);

    void OnOk(wxCommandEvent& event);
    void OnSlide(wxScrollEvent& event);

    wxSlider* GetSlider() const { return slider; }
    bool HasMoved() const { return moved; }

private:
    void OnClose(wxCloseEvent& event);
    // False when the main window has since closed or replaced the document the window was
    // given: then it must not touch it.
    bool StillCurrent() const;

    wxSlider* slider = nullptr;
    wxButton* okButton = nullptr;
    Viewer* viewer = nullptr;
    Document* document = nullptr;
    TopicChooser* topicChooser = nullptr;
    MainFrame* mainFrame = nullptr;
    bool moved = false;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(SpacingDialog);
};
