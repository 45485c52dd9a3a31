#include "kinds/algebra/EquationPuzzle.h"

#include <wx/dc.h>
#include <wx/font.h>

#include "kinds/algebra/Equation.h"
#include "kinds/algebra/EquationType.h"
#include "model/PageFont.h"
#include "model/RandomSource.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "model/TextMeasure.h"

wxIMPLEMENT_DYNAMIC_CLASS(EquationPuzzle, Question);

namespace
{
const int kRowStart = 35;
const int kLetterStep = 60;
const int kSpaceStep = 30;
const int kOtherStep = 15;
const int kRowHeight = 50;
// A letter's blank line.
const int kBlankWidth = 50;
// Below the rows: the title and the room under the last row.
const int kExtraHeight = 60;
// A range too narrow for as many different answers as the message has letters (only in a record
// this program did not write) would make the search for a new answer go on forever: after this
// many tries the letter's equation is drawn from the widest range instead.
const int kTriesBeforeWidening = 500;
}

EquationPuzzle::EquationPuzzle()
{
    questionType = QT_EQUATIONPUZZLE;
    isSelectable = false;
}

EquationPuzzle::EquationPuzzle(const EquationPuzzleOptions& options) : EquationPuzzle()
{
    width = kWidth;
    minNum = options.min;
    maxNum = options.max;
    negative = options.negative;
    for (int g = 0; g < EQUATION_TYPE_COUNT; ++g)
        include[g] = options.include[g];
    message = wxString(options.message).Lower().Trim(true).Trim(false);

    wxString letters = message;
    letters.Replace(" ", "");
    // Without any format included no equation could ever be drawn: such a puzzle holds none.
    bool widened = false;
    if (AnyTypeIncluded())
    {
        for (wxUniChar c : letters)
        {
            int g;
            do
                g = RandomSource::Next() % EQUATION_TYPE_COUNT;
            while (!include[g]);
            if (!IsAlpha(c) || key.count(static_cast<char>(c.GetValue())))
                continue;
            const char letter = static_cast<char>(c.GetValue());
            Equation* equation = MakeEquation(g, letter, widened);
            usedAnswers.insert(equation->GetAnswerTop());
            equation->SetIsSelectable(false);
            equation->Hold();
            equations.push_back(equation);
            key[letter] = equation->GetAnswerTop();
        }
    }
    for (size_t k = 1; k < equations.size(); ++k)
        std::swap(equations[k], equations[static_cast<size_t>(RandomSource::Next()) % (k + 1)]);
    entries.assign(key.begin(), key.end());
    SetLines();
    height = kRowHeight * static_cast<int>(lines.size()) + kExtraHeight;
}

EquationPuzzle::~EquationPuzzle()
{
    for (Equation* equation : equations)
        Question::LetGo(equation);
}

Equation* EquationPuzzle::MakeEquation(int type, char letter, bool& widened)
{
    const wxString symbol(letter);
    for (int tries = 0;; ++tries)
    {
        widened = widened || tries >= kTriesBeforeWidening;
        auto* equation = new Equation(EquationOptions()
                                          .Type(type)
                                          .Min(widened ? 1 : minNum)
                                          .Max(widened ? Equation::kLargestMax : maxNum)
                                          .Negative(negative)
                                          .Unknown(symbol));
        if (!usedAnswers.count(equation->GetAnswerTop()))
            return equation;
        delete equation;
    }
}

bool EquationPuzzle::AnyTypeIncluded() const
{
    for (bool flag : include)
        if (flag)
            return true;
    return false;
}

bool EquationPuzzle::IsLegitEquationType(int type) const
{
    return type >= 0 && type < EQUATION_TYPE_COUNT && include[type];
}

Question* EquationPuzzle::GetEquation(int i)
{
    if (i < 0 || i >= static_cast<int>(equations.size()))
        return nullptr;
    return equations[static_cast<size_t>(i)];
}

void EquationPuzzle::SetLines()
{
    lines.clear();
    wxString rest = message;
    for (;;)
    {
        // x steps as rows have always been measured; drawn is where each character is drawn,
        // other characters taking their printed width. A row also ends before a character that
        // would be drawn past the puzzle's right edge.
        int x = kRowStart;
        int drawn = kRowStart;
        size_t cut = rest.length();
        for (size_t i = 0; i < rest.length(); ++i)
        {
            const wxUniChar c = rest[i];
            if (c == ' ')
            {
                x += kSpaceStep;
                drawn += kSpaceStep;
                continue;
            }
            const bool letter = IsAlpha(c);
            const int drawnWidth = letter ? kBlankWidth : TextMeasure::Width(wxString(c), OtherFont());
            if ((letter && x > kRowEnd) || (i > 0 && drawn + drawnWidth > kWidth))
            {
                cut = i;
                break;
            }
            x += letter ? kLetterStep : kOtherStep;
            drawn += letter ? kLetterStep : drawnWidth;
        }
        if (cut == rest.length())
        {
            lines.push_back(rest);
            return;
        }
        const wxString head = rest.Left(cut);
        const int space = head.Find(' ', true);
        const size_t end = space == wxNOT_FOUND ? cut : static_cast<size_t>(space) + 1;
        lines.push_back(rest.Left(end));
        rest = rest.Mid(end);
    }
}

wxFont EquationPuzzle::OtherFont()
{
    return PageFont::Sans(16, wxFONTWEIGHT_BOLD);
}

void EquationPuzzle::Draw(wxDC& dc, double scale, int x, int y)
{
    dc.SetTextForeground(*wxBLACK);
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetFont(PageFont::Sans(static_cast<int>(14 * scale), wxFONTWEIGHT_BOLD));
    dc.DrawText("Hidden Message: ", x + 35, y);
    const wxFont numberFont = PageFont::Sans(static_cast<int>(12 * scale));
    const wxFont letterFont = PageFont::Sans(14, wxFONTWEIGHT_BOLD);
    const wxFont otherFont = OtherFont();
    dc.SetFont(numberFont);
    for (size_t i = 0; i < lines.size(); ++i)
    {
        const int r = y + 45 + kRowHeight * static_cast<int>(i);
        int o = kRowStart;
        for (wxUniChar c : lines[i])
        {
            if (c == ' ')
            {
                o += kSpaceStep;
                continue;
            }
            if (IsAlpha(c))
            {
                const auto entry = key.find(static_cast<char>(c.GetValue()));
                dc.DrawLine(x + o, r + 25, x + o + 50, r + 25);
                // A letter missing from the key (a record from elsewhere) gets its blank but no number.
                dc.DrawText(entry == key.end() ? wxString("?") : wxString::Format("%d", entry->second), x + o + 14,
                            r + 30);
                if (showAnswer)
                {
                    dc.SetFont(letterFont);
                    dc.SetTextForeground(wxColour(255, 0, 0));
                    dc.DrawText(wxString(c), x + o + 13, r);
                    dc.SetTextForeground(*wxBLACK);
                    // Every number of the puzzle is drawn in the same font, before and after a letter.
                    dc.SetFont(numberFont);
                }
                o += kLetterStep;
                continue;
            }
            // Advanced by its width as drawn, in its own font.
            dc.SetFont(otherFont);
            dc.DrawText(wxString(c), x + o, r);
            o += dc.GetTextExtent(wxString(c)).x;
            dc.SetFont(numberFont);
        }
    }
}

bool EquationPuzzle::Save(RecordWriter& file)
{
    SaveBase(file);
    file.WriteText(message);
    for (bool flag : include)
        file.WriteBool(flag);
    file.WriteBool(negative);
    file.WriteInt32(minNum);
    file.WriteInt32(maxNum);
    file.WriteInt32(static_cast<std::int32_t>(entries.size()));
    for (const auto& entry : entries)
    {
        file.WriteBytes(&entry.first, 1);
        file.WriteInt32(entry.second);
    }
    return true;
}

bool EquationPuzzle::Read(RecordReader& file)
{
    if (!ReadBase(file))
        return false;
    wxString text;
    if (!file.ReadText(text))
        return false;
    std::int32_t numbers[3];
    if (!file.ReadBools(include) || !file.ReadBool(negative) || !file.ReadInt32s(numbers))
        return false;
    // The key is kept as stored, in its order, so it is written back unchanged. A puzzle this
    // program did not write may have any number of entries, for any byte: only letters a to z
    // show in the message, a repeated letter shows its first answer, and a puzzle without an
    // included format is drawn but never regenerated.
    minNum = numbers[0];
    maxNum = numbers[1];
    std::vector<std::pair<char, int>> stored;
    for (std::int32_t i = 0; i < numbers[2]; ++i)
    {
        char letter;
        std::int32_t answer;
        if (!file.ReadBytes(&letter, 1) || !file.ReadInt32(answer))
            return false;
        stored.emplace_back(letter, answer);
    }
    entries = std::move(stored);
    for (const auto& entry : entries)
        key.emplace(entry.first, entry.second);
    message = text;
    SetLines();
    return true;
}

EquationPuzzleOptions EquationPuzzle::GetOptions() const
{
    EquationPuzzleOptions options = EquationPuzzleOptions().Message(message).Min(minNum).Max(maxNum).Negative(negative);
    for (int g = 0; g < EQUATION_TYPE_COUNT; ++g)
        options.Include(g, include[g]);
    return options;
}

Question* EquationPuzzle::Regenerate()
{
    if (!AnyTypeIncluded())
        return nullptr;
    Question* fresh = new EquationPuzzle(GetOptions());
    return fresh;
}
