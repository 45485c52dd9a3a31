/*
 * Builds and runs the dialog that sets up a hidden-message puzzle. The left column holds editable
 * directions and a preview; the right column holds the message, one check box per equation format,
 * the negative-answers option and three number sizes. Any format, option or size change, Enter in
 * the message and the Regenerate button all go through OnNewOperation to GenerateSample. That
 * method replaces the dialog's own sample puzzle with one built from GetOptions and shows it with
 * up to six of its equations. OK closes the dialog only when CheckMessage finds the message
 * usable.
 */
#include "kinds/algebra/EquationPuzzleDialog.h"

#include <algorithm>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "kinds/algebra/Equation.h"
#include "kinds/algebra/EquationPuzzle.h"
#include "kinds/algebra/EquationType.h"
#include "widgets/DialogBorder.h"
#include "widgets/DialogKeys.h"
#include "widgets/ErrorMessage.h"
#include "widgets/QuestionPreview.h"
#include "widgets/WindowPlacement.h"

wxIMPLEMENT_DYNAMIC_CLASS(EquationPuzzleDialog, wxDialog);

// All check boxes share ID_PUZZLE_OPTION and all size buttons share ID_PUZZLE_SIZE, so each format
// box, the negative box and each size button lands in OnNewOperation.
wxBEGIN_EVENT_TABLE(EquationPuzzleDialog, wxDialog)
    EVT_BUTTON(ID_PUZZLE_OK, EquationPuzzleDialog::OnOk)
    EVT_BUTTON(ID_PUZZLE_CANCEL, EquationPuzzleDialog::OnCancel)
    EVT_BUTTON(ID_PUZZLE_REGENERATE, EquationPuzzleDialog::OnNewOperation)
    EVT_CHECKBOX(ID_PUZZLE_OPTION, EquationPuzzleDialog::OnNewOperation)
    EVT_RADIOBUTTON(ID_PUZZLE_SIZE, EquationPuzzleDialog::OnNewOperation)
    EVT_TEXT_ENTER(ID_PUZZLE_MESSAGE, EquationPuzzleDialog::OnNewOperation)
wxEND_EVENT_TABLE()

namespace
{
const int kSampleEquations = 6;
const double kPreviewScale = 0.55;
const char* const kCaption = "Hidden Message";

struct NumberSize
{
    int minNum;
    int maxNum;
};
// The min and max that each size button hands to the puzzle, read by GetMinNum and GetMaxNum.
const NumberSize kSmall{1, 26};
const NumberSize kMedium{10, 49};
const NumberSize kLarge{50, 99};

wxSizerFlags ControlFlags()
{
    return wxSizerFlags(0).Border(wxALL, kDialogBorder);
}

wxSizerFlags WideFlags()
{
    return wxSizerFlags(0).Expand().Border(wxALL, kDialogBorder);
}

wxSizerFlags GrowingFlags()
{
    return wxSizerFlags(1).Expand().Border(wxALL, kDialogBorder);
}
}

EquationPuzzleDialog::EquationPuzzleDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Solving Equation-Hidden Message")
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* mainPanel = new wxPanel(this);
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    wxStaticBox* instructions = nullptr;
    // The first call sets instructions and the second reads it for the tab order, so these two
    // calls must stay in this order.
    columns->Add(BuildDirectionsAndPreview(mainPanel, instructions), GrowingFlags());
    columns->Add(BuildMessageAndProperties(mainPanel, instructions), GrowingFlags());
    mainPanel->SetSizer(columns);
    sizer->Add(mainPanel, wxSizerFlags(1).Expand());

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    okButton = new wxButton(this, ID_PUZZLE_OK, "OK");
    cancelButton = new wxButton(this, ID_PUZZLE_CANCEL, "Cancel");
    buttons->Add(okButton, ControlFlags());
    buttons->Add(cancelButton, ControlFlags());
    sizer->Add(buttons, wxSizerFlags(0).Right());
    DialogKeys::CancelWith(*this, ID_PUZZLE_CANCEL);
    DialogKeys::OpenAtFirstText(*this);

    SetSizer(sizer);
    WindowPlacement::FitAndCentre(*this);
}

// The left column: the directions, and the preview below its Regenerate button.
wxSizer* EquationPuzzleDialog::BuildDirectionsAndPreview(wxWindow* panel, wxStaticBox*& instructions)
{
    auto* left = new wxBoxSizer(wxVERTICAL);
    auto* instructionsBox = new wxStaticBoxSizer(wxVERTICAL, panel, "Instructions");
    instructions = instructionsBox->GetStaticBox();
    directionsText = new wxTextCtrl(instructions, wxID_ANY, directions);
    // acceptedDirections starts as the preset, which is far longer than kDirectionsLimit, so
    // OnDirectionsTyped must compare against it rather than against the limit alone.
    acceptedDirections = directions;
    directionsText->Bind(wxEVT_TEXT, &EquationPuzzleDialog::OnDirectionsTyped, this);
    instructionsBox->Add(directionsText, WideFlags());
    left->Add(instructionsBox, WideFlags());
    auto* previewBox = new wxStaticBoxSizer(wxVERTICAL, panel, "Question Preview");
    regenerateButton = new wxButton(previewBox->GetStaticBox(), ID_PUZZLE_REGENERATE, "Regenerate");
    previewBox->Add(regenerateButton, ControlFlags());
    preview = new QuestionPreview(previewBox->GetStaticBox(), wxSize(400, 400));
    preview->SetScale(kPreviewScale);
    previewBox->Add(preview, GrowingFlags());
    left->Add(previewBox, GrowingFlags());
    return left;
}

// The right column: the hidden message, then the equations' formats, options and number size.
wxSizer* EquationPuzzleDialog::BuildMessageAndProperties(wxWindow* panel, wxStaticBox* instructions)
{
    auto* right = new wxBoxSizer(wxVERTICAL);
    auto* messageBox = new wxStaticBoxSizer(wxVERTICAL, panel, "Hidden Message");
    messageBox->Add(new wxStaticText(messageBox->GetStaticBox(), wxID_ANY,
                                     "Enter custom hidden message (press enter when finished): "),
                    ControlFlags());
    messageText = new wxTextCtrl(messageBox->GetStaticBox(), ID_PUZZLE_MESSAGE, wxString(), wxDefaultPosition,
                                 wxDefaultSize, wxTE_PROCESS_ENTER);
    messageBox->Add(messageText, WideFlags());
    right->Add(messageBox, WideFlags());
    // Tab goes from the directions to the message, the other text beside them, before the
    // preview's button below the directions.
    messageBox->GetStaticBox()->MoveAfterInTabOrder(instructions);

    auto* propertiesBox = new wxStaticBoxSizer(wxVERTICAL, panel, "Question Properties");
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* formatBox = new wxStaticBoxSizer(wxVERTICAL, propertiesBox->GetStaticBox(), "Equation Formats to Include");
    // One box per EquationType, indexed by the type, all checked at the start so every format may
    // appear in the first sample.
    for (int g = 0; g < EQUATION_TYPE_COUNT; ++g)
    {
        formatBoxes[g] = new wxCheckBox(formatBox->GetStaticBox(), ID_PUZZLE_OPTION, EquationTypeLabel(g));
        formatBoxes[g]->SetValue(true);
        formatBox->Add(formatBoxes[g], ControlFlags());
    }
    auto* optionsBox = new wxStaticBoxSizer(wxVERTICAL, propertiesBox->GetStaticBox(), "Options");
    negativeBox = new wxCheckBox(optionsBox->GetStaticBox(), ID_PUZZLE_OPTION, "Negative Answers Allowed");
    optionsBox->Add(negativeBox, ControlFlags());
    row->Add(formatBox, GrowingFlags());
    row->Add(optionsBox, GrowingFlags());
    propertiesBox->Add(row, GrowingFlags());
    auto* sizeBox = new wxStaticBoxSizer(wxVERTICAL, propertiesBox->GetStaticBox(), "Number Size");
    // wxRB_GROUP opens the group that the next two buttons join, so exactly one size is selected;
    // Small starts selected.
    smallButton = new wxRadioButton(sizeBox->GetStaticBox(), ID_PUZZLE_SIZE, "Small", wxDefaultPosition,
                                    wxDefaultSize, wxRB_GROUP);
    mediumButton = new wxRadioButton(sizeBox->GetStaticBox(), ID_PUZZLE_SIZE, "Medium");
    largeButton = new wxRadioButton(sizeBox->GetStaticBox(), ID_PUZZLE_SIZE, "Large");
    for (wxRadioButton* button : {smallButton, mediumButton, largeButton})
        sizeBox->Add(button, ControlFlags());
    smallButton->SetValue(true);
    propertiesBox->Add(sizeBox, WideFlags());
    right->Add(propertiesBox, GrowingFlags());
    return right;
}

EquationPuzzleDialog::~EquationPuzzleDialog()
{
    // The preview outlives this destructor for a moment (the toolkit destroys children later):
    // it must not hold the samples deleted here.
    ClearSample();
}

// ChangeValue sends no text event and nothing here rebuilds the sample, so a caller that wants the
// preview to show the new message calls GenerateSample.
void EquationPuzzleDialog::SetMessage(const wxString& text)
{
    messageText->ChangeValue(text);
}

wxString EquationPuzzleDialog::GetMessage() const
{
    return messageText->GetValue();
}

wxString EquationPuzzleDialog::GetDirections() const
{
    return directionsText->GetValue();
}

bool EquationPuzzleDialog::IsNegative() const
{
    return negativeBox->GetValue();
}

// Medium is tested first, then Large, with Small as the fallback; GetMaxNum tests them in the same
// order so the two always form one pair, for example Large gives 50 and 99.
int EquationPuzzleDialog::GetMinNum() const
{
    if (mediumButton->GetValue())
        return kMedium.minNum;
    return largeButton->GetValue() ? kLarge.minNum : kSmall.minNum;
}

int EquationPuzzleDialog::GetMaxNum() const
{
    if (mediumButton->GetValue())
        return kMedium.maxNum;
    return largeButton->GetValue() ? kLarge.maxNum : kSmall.maxNum;
}

EquationPuzzleOptions EquationPuzzleDialog::GetOptions() const
{
    // The message goes in as typed; trimming and lower-casing are left to the puzzle.
    EquationPuzzleOptions options =
        EquationPuzzleOptions().Message(GetMessage()).Min(GetMinNum()).Max(GetMaxNum()).Negative(IsNegative());
    for (int g = 0; g < EQUATION_TYPE_COUNT; ++g)
        options.Include(g, formatBoxes[g]->GetValue());
    return options;
}

// Index 0 is Small, 1 Medium and 2 Large; any other index gives nullptr.
wxRadioButton* EquationPuzzleDialog::GetSizeButton(int i) const
{
    wxRadioButton* const buttons[] = {smallButton, mediumButton, largeButton};
    return i >= 0 && i < 3 ? buttons[i] : nullptr;
}

// The preview lets go of its questions before the sample (and the equations it holds) is freed;
// the other order would leave the preview pointing into a deleted puzzle. preview is null in a
// dialog made by the default constructor.
void EquationPuzzleDialog::ClearSample()
{
    if (preview)
        preview->RemovePreviewQuestions();
    sample.reset();
}

void EquationPuzzleDialog::GenerateSample()
{
    // The old sample is cleared first, so the preview never holds equations of two puzzles at
    // once.
    ClearSample();
    sample = std::make_unique<EquationPuzzle>(GetOptions());
    preview->AddPreviewQuestion(sample.get(), true);
    // The puzzle itself is shown, then at most kSampleEquations of its equations, one per distinct
    // letter. For example, "math is fun" has nine distinct letters, so six are shown. An equation
    // GetEquation cannot give is skipped.
    const int shown = std::min(sample->GetNumEquations(), kSampleEquations);
    for (int i = 0; i < shown; ++i)
        if (Question* equation = sample->GetEquation(i))
            preview->AddPreviewQuestion(equation, true);
    preview->Refresh();
}

// A throwaway puzzle is given the message lower-cased and trimmed on both sides, and its own
// SetLines counts the rows. "  123 " fails for having no letter from a to z; a message that wraps
// into more than kMaxLines rows fails for its length. An empty result means the message passes.
wxString EquationPuzzleDialog::CheckMessage(const wxString& text)
{
    EquationPuzzle wrapped;
    wrapped.SetMessage(wxString(text).Lower().Trim(true).Trim(false));
    bool anyLetter = false;
    for (wxUniChar c : wrapped.GetMessage())
        anyLetter = anyLetter || EquationPuzzle::IsAlpha(c);
    if (!anyLetter)
        return "The hidden message needs at least one letter from a to z.";
    wrapped.SetLines();
    if (static_cast<int>(wrapped.GetLines().size()) > kMaxLines)
        return wxString::Format("The hidden message is too long: it may fill at most %d rows of blanks.", kMaxLines);
    return wxString();
}

// Only OK checks the message; a problem keeps the dialog open behind the error box.
void EquationPuzzleDialog::OnOk(wxCommandEvent&)
{
    const wxString problem = CheckMessage(GetMessage());
    if (!problem.empty())
    {
        ErrorMessage::Show(problem, kCaption, this);
        return;
    }
    DialogKeys::End(*this, wxID_OK);
}

void EquationPuzzleDialog::OnCancel(wxCommandEvent&)
{
    DialogKeys::End(*this, wxID_CANCEL);
}

// The whole row of format boxes is read after the click has changed it. If the click unchecked the
// last checked box, that box, the event's sender, is checked again, so at least one format stays
// included. A radio button or button event never reaches that branch, because a format is then
// still checked. The sample is rebuilt on every path.
void EquationPuzzleDialog::OnNewOperation(wxCommandEvent& event)
{
    bool anyFormat = false;
    for (wxCheckBox* box : formatBoxes)
        anyFormat = anyFormat || box->GetValue();
    // Unchecking the last format would leave nothing to draw equations from.
    if (!anyFormat)
        if (auto* box = wxDynamicCast(event.GetEventObject(), wxCheckBox))
            box->SetValue(true);
    GenerateSample();
}

// An edit is refused only when the text is over the limit and longer than the last accepted text.
// Deleting from the long preset is always accepted, and so is any edit up to 25 characters. Typing
// into the preset, or past 25 after trimming it, is undone: the accepted text goes back and the
// cursor stays where it was, clamped to that text's length. ChangeValue sends no new text event,
// and only accepted edits are passed on with Skip.
void EquationPuzzleDialog::OnDirectionsTyped(wxCommandEvent& event)
{
    const wxString typed = directionsText->GetValue();
    // The limit stops typing only: the longer preset stays, and shortening it is always allowed.
    if (typed.length() > kDirectionsLimit && typed.length() > acceptedDirections.length())
    {
        const long at = directionsText->GetInsertionPoint();
        directionsText->ChangeValue(acceptedDirections);
        directionsText->SetInsertionPoint(std::min<long>(at, static_cast<long>(acceptedDirections.length())));
        return;
    }
    acceptedDirections = typed;
    event.Skip();
}
