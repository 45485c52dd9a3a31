// Everything an item draws stays inside its own box, and the boxes laid out on a page never
// overlap: many generated items of every kind and option (and the typed kinds at the limits of
// their dialogs), drawn with their answers into a recording context with the real fonts.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <wx/font.h>
#include <wx/image.h>

#include "kinds/algebra/Equation.h"
#include "kinds/algebra/EquationPuzzle.h"
#include "kinds/algebra/GraphingLines.h"
#include "kinds/basic/Arithmetic.h"
#include "kinds/basic/DecimalOperation.h"
#include "kinds/basic/FactoringIntegers.h"
#include "kinds/basic/FractionOperation.h"
#include "kinds/basic/MixedNumbers.h"
#include "kinds/basic/StatComputation.h"
#include "model/Document.h"
#include "model/Image.h"
#include "model/Label.h"
#include "model/Page.h"
#include "model/PageFont.h"
#include "model/QuestionCell.h"
#include "model/RandomSource.h"
#include "model/TextFormatCode.h"
#include "puzzles/CrosswordPuzzle.h"
#include "puzzles/WordBank.h"
#include "puzzles/WordSearch.h"
#include "quiz/CustomQuestion.h"
#include "quiz/MatchingQuestion.h"
#include "quiz/MultipleChoiceQuestion.h"
#include "quiz/TrueFalseQuestion.h"
#include "support/RecordingDC.h"
#include "support/SampleTexts.h"

namespace
{
using Items = std::vector<Question*>;
// Adds items of the kind to the list: each choice of the dialog's options, as many times as
// asked.
using Maker = std::function<void(Items&, int times)>;

// The option ranges of the dialogs, as the user can choose them.
struct Range
{
    // Passed to each kind's option builder as its Min and Max, or as the MinTop/MaxTop,
    // MinBottom/MaxBottom or MinMantissa/MaxMantissa pair where the kind splits its numbers.
    int min;
    int max;
};
// MakeArithmetic crosses these five ranges with four operations and two flag settings, and makes 2
// * times items of each, so times 2 gives 4 * 5 * 2 * 4 = 160 items.
const Range kDigits[] = {{1, 9}, {10, 99}, {199, 999}, {1000, 9999}, {10000, 100000}};
// Crossed with each of the four kDecimalPlaces ranges, giving 16 whole-and-places pairs for each
// operation.
const Range kDecimalWhole[] = {{1, 9}, {10, 99}, {199, 999}, {1000, 9999}};
const Range kDecimalPlaces[] = {{1, 10}, {10, 100}, {200, 1000}, {1000, 10000}};
const Range kFactorSizes[] = {{10, 99}, {199, 999}};
// Crossed with the three kFractionBottoms ranges, giving nine top-and-bottom pairs for each
// operation and flag setting.
const Range kFractionTops[] = {{1, 9}, {10, 50}, {40, 200}};
const Range kFractionBottoms[] = {{1, 12}, {12, 60}, {40, 300}};
const Range kMixedSizes[] = {{1, 9}, {10, 49}, {50, 99}};
const Range kStatSizes[] = {{1, 35}, {10, 100}, {50, 1000}};
const Range kEquationSizes[] = {{1, 12}, {8, 49}, {50, 99}};
const Range kGraphSizes[] = {{1, 8}, {5, 10}, {10, 20}};
// MakePuzzles indexes this with 2 * large, so it uses only the first entry (small numbers) and the
// third (large ones with negatives).
const Range kPuzzleSizes[] = {{1, 26}, {10, 49}, {50, 99}};

// A text of exactly length characters of ordinary words, or of the widest capitals.
wxString Text(int length, bool widest = false, int seed = 0)
{
    // The seed is passed through, so callers can ask for different texts of the same length by
    // varying it, as the choices and matching pairs below do with k.
    return SampleTexts::Words(length, widest, seed);
}

// The single flags loop turns Remainders and Negatives on together: flags 0 sets neither and flags
// 1 sets both, so the two are never tried apart.
void MakeArithmetic(Items& items, int times)
{
    for (int operation = 0; operation < 4; ++operation)
        for (const Range& size : kDigits)
            for (int flags = 0; flags < 2; ++flags)
                for (int i = 0; i < 2 * times; ++i)
                    items.push_back(new Arithmetic(ArithmeticOptions().Operation(operation).Min(size.min).Max(size.max)
                                                       .Remainders(flags == 1).Negatives(flags == 1)));
}

// Each operation is crossed with every whole range and every places range, times items apiece:
// times 2 gives 4 * 4 * 4 * 2 = 128 items.
void MakeDecimals(Items& items, int times)
{
    for (int operation = 0; operation < 4; ++operation)
        for (const Range& whole : kDecimalWhole)
            for (const Range& places : kDecimalPlaces)
                for (int i = 0; i < times; ++i)
                    items.push_back(new DecimalOperation(DecimalOperationOptions().Operation(operation)
                        .Max(whole.max).Min(whole.min).MaxMantissa(places.max).MinMantissa(places.min)));
}

// Exercise 0 gets 20 * times items for each size and Three setting, and the other two exercises
// get 2 * times: at times 2 that is 160 items of exercise 0 and 16 of each other exercise.
void MakeFactoring(Items& items, int times)
{
    for (int exercise = 0; exercise < 3; ++exercise)
        for (const Range& size : kFactorSizes)
            for (int three = 0; three < 2; ++three)
                for (int i = 0; i < (exercise == 0 ? 20 : 2) * times; ++i)
                    items.push_back(new FactoringIntegers(FactoringIntegersOptions().Exercise(exercise).Max(size.max)
                        .Min(size.min).Three(three == 1)));
}

// Bit 0 of flags sets Three and bit 1 sets Like, so flags 0 to 3 cover all four combinations;
// (times + 1) / 2 is 1 at times 2, giving 4 * 3 * 3 * 4 = 144 items.
void MakeFractions(Items& items, int times)
{
    for (int operation = 0; operation < 4; ++operation)
        for (const Range& top : kFractionTops)
            for (const Range& bottom : kFractionBottoms)
                for (int flags = 0; flags < 4; ++flags)
                    for (int i = 0; i < (times + 1) / 2; ++i)
                        items.push_back(new FractionOperation(FractionOperationOptions().Operation(operation)
                            .MaxTop(top.max).MinTop(top.min).MaxBottom(bottom.max).MinBottom(bottom.min)
                                .Three((flags & 1) != 0).Like((flags & 2) != 0)));
}

// Five exercises, three sizes and 3 * times items each: 90 items at times 2.
void MakeMixedNumbers(Items& items, int times)
{
    for (int exercise = 0; exercise < 5; ++exercise)
        for (const Range& size : kMixedSizes)
            for (int i = 0; i < 3 * times; ++i)
                items.push_back(new MixedNumbers(MixedNumbersOptions().Exercise(exercise).Min(size.min).Max(size.max)));
}

// Flags 1 asks for the mean alone, 8 for the range alone and 15 for all four statistics; InOrder
// is set only when flags % 3 == 0, which among these is only 15.
void MakeStatistics(Items& items, int times)
{
    // Each statistic alone, and all four.
    for (const Range& size : kStatSizes)
        for (int count : {2, 17, 30})
            for (int flags : {1, 8, 15})
                for (int negative = 0; negative < 2; ++negative)
                    for (int i = 0; i < (times + 1) / 2; ++i)
                        items.push_back(new StatComputation(StatComputationOptions().Count(count).Min(size.min)
                                                                .Max(size.max).Mean((flags & 1) != 0)
                                                                .Median((flags & 2) != 0).Mode((flags & 4) != 0)
                                                                .Range((flags & 8) != 0).Negative(negative == 1)
                                                                .InOrder(flags % 3 == 0)));
    // The longest list the dialog makes, of its widest values: they wrap last.
    for (int i = 0; i < 5 * times; ++i)
        items.push_back(new StatComputation(StatComputationOptions().Count(30).Min(50).Max(1000).Mean(true).Median(true)
                                                .Mode(true).Range(true).Negative(true).InOrder(i % 2 == 0)));
}

// Bit 0 of flags sets Fractions and bit 1 sets Negative; with six types and three sizes this makes
// 72 items at times 2.
void MakeEquations(Items& items, int times)
{
    for (int type = 0; type < 6; ++type)
        for (const Range& size : kEquationSizes)
            for (int flags = 0; flags < 4; ++flags)
                for (int i = 0; i < (times + 1) / 2; ++i)
                    items.push_back(new Equation(EquationOptions()
                                                     .Type(type)
                                                     .Min(size.min)
                                                     .Max(size.max)
                                                     .Fractions((flags & 1) != 0)
                                                     .Negative((flags & 2) != 0)));
}

// Forms are numbered from 1, so the loop runs over forms 1 to 3; at times 2 there are 3 * 3 * 2 *
// 4 = 72 items.
void MakeGraphs(Items& items, int times)
{
    for (int form = 1; form <= 3; ++form)
        for (const Range& size : kGraphSizes)
            for (int fractions = 0; fractions < 2; ++fractions)
                for (int i = 0; i < 2 * times; ++i)
                    items.push_back(new GraphingLines(GraphingLinesOptions().Form(form).Min(size.min).Max(size.max)
                        .Fractions(fractions == 1)));
}

// The count is ignored: every message is made once with small numbers and once with large ones, 12
// puzzles in all.
void MakePuzzles(Items& items, int)
{
    // The messages include an empty one, one of mixed digits and symbols, and a 120-character
    // text.
    const wxString messages[] = {"Grade eight is my favorite class!",
                                 "abcdefghijklmnopqrstuvwxyz",
                                 "Room 42 opens at 8:15, bring 2 pencils & 1 eraser!!!",
                                 "WWW 1234567890 @@@ %%% ### 0000 8888 mmmm wwww 42 42 42 42 42 42 42 42",
                                 "",
                                 Text(120)};
    // Small numbers, and the widest: large ones with their minus signs.
    for (const wxString& message : messages)
        for (int large = 0; large < 2; ++large)
        {
            // For large == 1 the range is kPuzzleSizes[2] with negatives on; for large == 0 it is
            // kPuzzleSizes[0] without them.
            auto* puzzle = new EquationPuzzle(EquationPuzzleOptions()
                                                  .Message(message)
                                                  .Min(kPuzzleSizes[2 * large].min)
                                                  .Max(kPuzzleSizes[2 * large].max)
                                                  .IncludeAll()
                                                  .Negative(large == 1));
            // Its equations are drawn with it (the puzzle holds them).
            items.push_back(puzzle);
        }
}

// Builds count words with clues whose length grows with the index (40 + 7 * i characters of text),
// so later words carry longer clues: at count 24 the last clue text is 201 characters.
CrosswordPuzzle::WordList Words(int count)
{
    // Exactly 24 words, matching the i % 24 and i / 24 arithmetic below.
    static const char* const kWords[] = {"algebra", "fraction", "decimal", "integer", "quotient", "product",
                                         "sum", "difference", "numerator", "denominator", "factor", "prime",
                                         "multiple", "divisor", "remainder", "equation", "variable", "slope",
                                         "intercept", "graph", "mean", "median", "mode", "range"};
    CrosswordPuzzle::WordList words;
    for (int i = 0; i < count; ++i)
        words[kWords[i % 24] + wxString('z', static_cast<size_t>(i / 24))] =
            "The clue of " + wxString(kWords[i % 24]) + ": " + Text(40 + 7 * i, false, i);
    return words;
}

// For each word count this makes a crossword, a word search and a word bank from the same list:
// nine items, whatever times is.
void MakeWordPuzzles(Items& items, int)
{
    for (int count : {2, 10, 24})
    {
        CrosswordPuzzle::WordList words = Words(count);
        // Hints are asked for only in the ten-word crossword, so both hint settings are drawn.
        items.push_back(
            new CrosswordPuzzle(words, CrosswordOptions().MinAttempts(10).MaxAttempts(60).GiveHints(count == 10)));
        // The 24-word search gets a 30 by 20 grid, and the others a 12 by 12 grid, with both
        // backwards directions on.
        items.push_back(new WordSearch(words, WordSearchOptions()
                                                  .Columns(count == 24 ? 30 : 12)
                                                  .Rows(count == 24 ? 20 : 12)
                                                  .BackwardsUpDown(true)
                                                  .BackwardsDiagonal(true)));
        items.push_back(WordBank::Of(words));
    }
}

// Four labels, all with the same fixed 770 by 30 box and a bold 12-point font: a short text, 250
// characters wrapped in the bold format code, 250 of the widest capitals, and 250 W's.
void MakeLabels(Items& items, int)
{
    const wxFont bold = PageFont::Sans(12, wxFONTWEIGHT_BOLD);
    for (const wxString& text : {wxString("Add."), TextFormatCode::Bold(Text(250)), Text(250, true),
                                 wxString('W', 250)})
        items.push_back(new Label(text, bold, wxSize(770, 30)));
}

// Question texts of 1, 60 and 250 characters, in ordinary and widest letters, each made as an
// open, a true/false and a multiple-choice question: 18 items.
void MakeTypedQuestions(Items& items, int)
{
    for (int length : {1, 60, 250})
        for (bool widest : {false, true})
        {
            const wxString text = TextFormatCode::Bold("Question: ") + Text(length, widest);
            items.push_back(
                new CustomQuestion(TextQuestionFields().Text(text).Description("open"), Text(length, widest, 3)));
            items.push_back(
                new TrueFalseQuestion(TextQuestionFields().Text(text).Description("true or false"), widest));
            std::vector<wxString> choices;
            for (int k = 0; k < 5; ++k)
                choices.push_back(Text(length == 250 ? 100 : length, widest, k));
            items.push_back(new MultipleChoiceQuestion(TextQuestionFields().Text(text).Description("choice"),
                                                       MultipleChoiceAnswers().Choices(choices).Correct(2)));
        }
}

// Pairs counts of 1, 8 and 20, sides of 10 and 100 characters, ordinary and widest letters: 12
// questions.
void MakeMatching(Items& items, int)
{
    // Up to twenty pairs of up to 100 characters under 250 characters of instructions.
    for (int pairsCount : {1, 8, 20})
        for (int length : {10, 100})
            for (bool widest : {false, true})
            {
                MatchingQuestion::Pairs pairs;
                for (int k = 0; k < pairsCount; ++k)
                    pairs[wxString::Format("%02d ", k) + Text(length - 3, widest, k)] =
                        wxString::Format("%02d ", k) + Text(length - 3, widest, k + 5);
                items.push_back(new MatchingQuestion(TextQuestionFields().Text(Text(250, widest)).Description("matching"),
                                                     pairs));
            }
}

// Where the kind's items stand: a math worksheet, a test, or their puzzle's own document.
enum Project
{
    // Kinds marked MATH and TEST are laid out together in one shared document each, while PUZZLE
    // kinds are only drawn alone, and their layout is checked in documents of their own at the end
    // of the test.
    MATH,
    TEST,
    PUZZLE
};

struct KindCase
{
    // Used both as the failure trace and as the text of the directions added before the kind's
    // items.
    const char* name;
    Maker make;
    Project project;
};

// The order here is the order in which each kind's directions and items are added to the shared
// documents.
const KindCase kKinds[] = {{"integer operations", MakeArithmetic, MATH},
                           {"decimal operations", MakeDecimals, MATH},
                           {"factoring", MakeFactoring, MATH},
                           {"fraction operations", MakeFractions, MATH},
                           {"mixed numbers", MakeMixedNumbers, MATH},
                           {"statistics", MakeStatistics, MATH},
                           {"equations", MakeEquations, MATH},
                           {"graphing", MakeGraphs, MATH},
                           {"hidden-message puzzles", MakePuzzles, MATH},
                           {"labels", MakeLabels, TEST},
                           {"open, true/false and multiple-choice questions", MakeTypedQuestions, TEST},
                           {"matching questions", MakeMatching, TEST},
                           {"word puzzles", MakeWordPuzzles, PUZZLE}};

// How the page's cells draw an item when printing: 12-point sans-serif, scale 1.
wxString DrawnOutside(RecordingDC& dc, Question& item, int x, int y)
{
    // Marks are cleared first, so only what this item draws is compared with its box; an empty
    // result means nothing fell outside.
    dc.ClearMarks();
    // The font and colour a cell sets before printing are set here, so the text measures as it
    // does on the page.
    dc.SetFont(PageFont::Sans(12));
    dc.SetTextForeground(*wxBLACK);
    item.Draw(dc, 1.0, x, y);
    return RecordingDC::Outside(dc.GetMarks(), wxRect(x, y, item.GetWidth(), item.GetHeight()));
}

// Two boxes that share more than an edge.
bool Overlap(const wxRect& a, const wxRect& b)
{
    // The comparisons are strict, so boxes that only touch do not count: a at x 0, width 10, and b
    // at x 10 give 10 < 10, false.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Lays the document out and checks every page: each cell's item inside its box when printed, no
// two boxes overlapping, and every box on the page within the layout's margins (an item larger
// than a page is placed, and drawn, shrunk to fit one).
void ExpectPagesSound(Document& document)
{
    // Answers are turned on before the layout, so the boxes are laid out for the same answered
    // items that are then printed.
    document.ShowAnswers(true);
    document.SetLayout();
    RecordingDC dc;
    // Pages and their cells are numbered from 1.
    for (int p = 1; p <= document.GetNumPages(); ++p)
    {
        SCOPED_TRACE(wxString::Format("page %d", p).ToStdString());
        Page* page = document.GetPage(p);
        // Collected per page, so each box is checked only against the earlier boxes on its own
        // page.
        std::vector<wxRect> boxes;
        for (int c = 1; c <= page->GetNumCells(); ++c)
        {
            QuestionCell* cell = page->GetCell(c);
            Question* item = cell->GetQuestion();
            const wxString name = item->GetClassInfo()->GetClassName();
            const wxRect box(cell->GetX(), cell->GetY(), cell->GetWidth(), cell->GetHeight());
            // The item's placed position and placed size must match its cell exactly; the placed
            // size can differ from GetWidth and GetHeight when an item is shrunk to fit.
            EXPECT_EQ(wxRect(item->GetX(), item->GetY(), item->GetPlacedWidth(), item->GetPlacedHeight()), box) << name;
            // Cleared for each cell, so the marks compared are those of this cell's print alone.
            dc.ClearMarks();
            cell->Print(dc);
            const wxString outside = RecordingDC::Outside(dc.GetMarks(), box);
            EXPECT_TRUE(outside.empty()) << name << ":\n" << outside;
            // Directions are 770 wide: the layout lets an item reach 12 pixels from the page's edge.
            EXPECT_GE(box.x, Page::kMargin) << name;
            EXPECT_LE(box.x + box.width, Page::kWidth - 12) << name;
            EXPECT_GE(box.y, Page::kMargin) << name;
            EXPECT_LE(box.y + box.height, Page::kHeight - Page::kMargin) << name;
            for (const wxRect& other : boxes)
                EXPECT_FALSE(Overlap(box, other)) << name << " at (" << box.x << ", " << box.y << ") size "
                                                  << box.width << " x " << box.height << " overlaps (" << other.x
                                                  << ", " << other.y << ") size " << other.width << " x "
                                                  << other.height;
            boxes.push_back(box);
        }
    }
}

// Every kind, drawn with its answers: each item alone inside its own box, then the tallest and
// widest of each kind laid out together, as documents hold them (from there on the documents
// hold those items).
TEST(ItemBoundsTest, EveryKindDrawsInsideItsBoxAndLaysOutWithoutOverlaps)
{
    // Every MATH kind adds its largest items to this one worksheet, and every TEST kind to the
    // test below, so the kinds are laid out next to each other.
    Document math("bounds.swd", 1);
    math.SetProjID(PROJECT_MATH);
    math.AddHeading({"Everything", "Math 7", "Friday, March 6, 2026"});
    Document test("bounds.swd", 1);
    test.SetProjID(PROJECT_TEST);
    test.AddHeading({"Everything", "Science", "Friday, March 6, 2026"});
    RecordingDC dc;
    for (const KindCase& kind : kKinds)
    {
        SCOPED_TRACE(kind.name);
        // Reseeded for each kind, so a kind's items do not depend on how many random numbers the
        // earlier kinds used.
        RandomSource::Seed(2718);
        Items made;
        kind.make(made, 2);
        // The unique pointers own every made item; those not released into a document below are
        // deleted at the end of this iteration.
        std::vector<std::unique_ptr<Question>> items(made.begin(), made.end());
        int failures = 0;
        for (auto& item : items)
        {
            item->SetShowAnswer(true);
            item->SetQuestionNumber(30);
            wxString outside = DrawnOutside(dc, *item, 25, 40);
            // A puzzle's equations are drawn separately, each at the same origin and checked
            // against its own box, and their results are appended to the puzzle's.
            if (auto* puzzle = dynamic_cast<EquationPuzzle*>(item.get()))
                for (int i = 0; i < puzzle->GetNumEquations(); ++i)
                {
                    Question& equation = *puzzle->GetEquation(i);
                    equation.SetShowAnswer(true);
                    outside += DrawnOutside(dc, equation, 25, 40);
                }
            // The increment runs only when something is outside, so failures counts every failing
            // item while only the first three are reported in detail.
            if (!outside.empty() && ++failures <= 3)
                ADD_FAILURE() << item->GetClassInfo()->GetClassName() << " " << item->GetWidth() << " x "
                              << item->GetHeight() << " draws outside its box:\n"
                              << outside;
        }
        EXPECT_EQ(0, failures) << "of " << items.size() << " " << kind.name;
        if (kind.project == PUZZLE)
            continue;
        // Sorted largest first by height plus width, with ties kept in the order made: a 770 by 30
        // label (800) comes before a 500 by 200 item (700).
        std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
            return a->GetHeight() + a->GetWidth() > b->GetHeight() + b->GetWidth();
        });
        Document& document = kind.project == MATH ? math : test;
        document.AddDirections(kind.name);
        // Only up to six of the largest items of each kind go to the document, which owns them
        // after release; the rest are freed with items.
        for (size_t i = 0; i < items.size() && i < 6; ++i)
            document.Add(items[i].release());
    }
    {
        SCOPED_TRACE("math worksheet");
        ExpectPagesSound(math);
    }
    {
        SCOPED_TRACE("test");
        ExpectPagesSound(test);
    }
    // Crosswords of 10 and 24 words, each followed by a word bank of the same list.
    for (int count : {10, 24})
    {
        SCOPED_TRACE("crossword");
        Document document("bounds.swd", 1);
        document.SetProjID(PROJECT_CROSSWORD);
        document.AddHeading({"Words", "Math 7", "Friday, March 6, 2026"});
        CrosswordPuzzle::WordList words = Words(count);
        document.AddCrossword(new CrosswordPuzzle(words, CrosswordOptions().MinAttempts(10).MaxAttempts(60)));
        document.Add(WordBank::Of(words));
        ExpectPagesSound(document);
    }
    {
        SCOPED_TRACE("word search");
        Document document("bounds.swd", 1);
        document.SetProjID(PROJECT_WORDSEARCH);
        document.AddHeading({"Words", "Math 7", "Friday, March 6, 2026"});
        CrosswordPuzzle::WordList words = Words(24);
        auto* search = new WordSearch(
            words, WordSearchOptions().Columns(30).Rows(20).BackwardsUpDown(true).BackwardsDiagonal(true));
        document.Add(search);
        // The bank is built from the list the search itself holds, not from the words passed to
        // it.
        document.Add(WordBank::Of(search->GetWords()));
        ExpectPagesSound(document);
    }
}
}
