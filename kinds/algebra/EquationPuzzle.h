#pragma once

#include <map>
#include <set>
#include <utility>
#include <vector>
#include <wx/string.h>

#include "kinds/algebra/EquationPuzzleOptions.h"
#include "model/HiddenMessageGroup.h"
#include "model/Question.h"

class Equation;

// The hidden-message key of a math worksheet: every distinct letter of the message is the unknown
// of a generated equation whose whole-number answer no other letter shares, and the puzzle draws
// the message as blanks with each letter's answer under it. The equations stand in the document
// as questions of their own right after the puzzle; the puzzle holds the ones it made, so an
// equation that never reached a document goes with the puzzle.
class EquationPuzzle : public Question, public HiddenMessageGroup
{
public:
    static constexpr int kWidth = 760;
    // Where a row of blanks may reach before a letter starts the next row.
    static constexpr int kRowEnd = 680;

    // The empty puzzle the document reader reads into.
    EquationPuzzle();
    // A new puzzle; the message is kept in lower case without the spaces around it.
    explicit EquationPuzzle(const EquationPuzzleOptions& options);
    ~EquationPuzzle() override;
    EquationPuzzle(const EquationPuzzle&) = delete;
    EquationPuzzle& operator=(const EquationPuzzle&) = delete;

    void Draw(wxDC& dc, double scale, int x, int y) override;
    bool Save(RecordWriter& file) override;
    bool Read(RecordReader& file) override;
    // A new puzzle from the same message and options, with new equations; this puzzle keeps its
    // own. NULL ("unchanged") when no format is included (a record written elsewhere): no equation
    // could be made.
    Question* Regenerate() override;

    // The equations that follow the puzzle in a document: one per entry of its key.
    int GetNumEquations() override { return static_cast<int>(entries.size()); }
    Question* GetEquation(int i) override;

    // Wraps the message into the rows of blanks.
    void SetLines();
    const std::vector<wxString>& GetLines() const { return lines; }

    void SetMessage(const wxString& text) { message = text; }
    wxString GetMessage() const { return message; }
    const std::map<char, int>& GetKey() const { return key; }
    int GetMinNum() const { return minNum; }
    int GetMaxNum() const { return maxNum; }
    bool IsNegative() const { return negative; }
    EquationPuzzleOptions GetOptions() const;
    // Whether equations of the EquationType may appear.
    bool IsLegitEquationType(int type) const;
    static bool IsAlpha(const char& c) { return c >= 'a' && c <= 'z'; }
    static bool IsAlpha(wxUniChar c) { return c >= 'a' && c <= 'z'; }
    // The font digits and punctuation are drawn in: 16 points, bold.
    static wxFont OtherFont();

private:
    // Builds the equation of one letter whose answer no other letter holds yet.
    // Once a range proved too narrow, the remaining letters draw from the widest range at once.
    Equation* MakeEquation(int type, char letter, bool& widened);
    bool AnyTypeIncluded() const;

    wxString message;
    std::vector<Equation*> equations;
    // Each letter's answer, for drawing; the first entry of a letter counts.
    std::map<char, int> key;
    // The key as stored, in its order: ascending letters for a puzzle this program made.
    std::vector<std::pair<char, int>> entries;
    std::vector<wxString> lines;
    std::set<int> usedAnswers;
    bool include[6] = {};
    int minNum = 0;
    int maxNum = 0;
    bool negative = false;

    wxDECLARE_DYNAMIC_CLASS(EquationPuzzle);
};
