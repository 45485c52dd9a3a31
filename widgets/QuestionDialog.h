#pragma once

#include <memory>
#include <vector>
#include <wx/dialog.h>

class Question;
class QuestionPreview;
class wxButton;
class wxPanel;
class wxScrollEvent;
class wxSlider;
class wxStaticBoxSizer;
class wxStaticText;
class wxTextCtrl;

// The common frame of the options dialogs of the generated question kinds: directions, sample
// questions with "Regenerate", the number of questions (1 to 30), an empty "Question Properties"
// box for the kind's own options, "OK" and "Cancel".
//
// A subclass:
//  1. calls QuestionDialog(parent), sets its title and builds its options in a Setup function of
//     its own: controls created as children of propertiesPanel and added to propertiesSizer,
//     then Fit() and Centre(wxBOTH);
//  2. routes its option controls to OnNewOperation in its own event table, like "Regenerate";
//  3. overrides OnNewOperation to correct its controls and rebuild the samples:
//         ClearSamples();
//         for (...) AddSample(new Kind(...));     // the dialog owns and deletes them
// The caller presets the options and SetDirections, builds the first samples, ShowModal, and on
// wxID_OK reads GetDirections, GetNumQuestions and the subclass's options; then deletes it.
class QuestionDialog : public wxDialog
{
public:
    static constexpr int kOkId = 5673;
    static constexpr int kCancelId = 5674;
    static constexpr int kRegenerateId = 5675;
    static constexpr int kNumberSliderId = 5676;
    static constexpr int kMaxQuestions = 30;
    // The directions field grows to hold its text up to this width, and as far as the screen
    // leaves room beside the options; it keeps room for the field's own frame and inner margins
    // beyond the text.
    static constexpr int kWidestDirections = 720;
    static constexpr int kDirectionsPadding = 24;

    QuestionDialog() = default;
    explicit QuestionDialog(wxWindow* parent);
    // Deletes the samples the dialog made.
    ~QuestionDialog() override;

    // Presets the directions without a text-changed event.
    void SetDirections(const wxString& text);
    // The directions exactly as typed.
    wxString GetDirections() const;
    // 1 to 30.
    int GetNumQuestions() const;

    void OnNumberUpdate(wxScrollEvent& event);
    // Rebuilds the samples; does nothing in the base.
    virtual void OnNewOperation(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    QuestionPreview* GetPreview() const { return preview; }
    wxSlider* GetNumberSlider() const { return numberSlider; }
    wxStaticText* GetNumberText() const { return numberText; }
    wxTextCtrl* GetDirectionsField() const { return directionsField; }
    // The samples shown now, in placing order.
    const std::vector<std::unique_ptr<Question>>& GetSamples() const { return samples; }

protected:
    void SetupBase();

    // Removes the samples from the preview and deletes them.
    void ClearSamples();
    // Shows one more sample with its answer; the dialog owns it from now on.
    void AddSample(Question* sample);

    QuestionPreview* preview = nullptr;
    wxStaticBoxSizer* propertiesSizer = nullptr;
    wxPanel* propertiesPanel = nullptr;

private:
    void BuildLeftColumn();
    void BuildRightColumn();

    wxButton* okButton = nullptr;
    wxButton* cancelButton = nullptr;
    wxButton* regenerateButton = nullptr;
    wxSlider* numberSlider = nullptr;
    wxStaticText* numberText = nullptr;
    wxTextCtrl* directionsField = nullptr;
    wxPanel* leftColumn = nullptr;
    wxPanel* rightColumn = nullptr;
    std::vector<std::unique_ptr<Question>> samples;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(QuestionDialog);
    wxDECLARE_EVENT_TABLE();
};
