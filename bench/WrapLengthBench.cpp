// Texts of every length in every kind that wraps them or lays them out on a line: instructions,
// the typed questions (open-ended with its answer, true/false, multiple choice, matching), the
// word bank and the heading, each built and drawn as the page shows it, with a text of words and
// blanks and with a run of letters with no blank at all (a pasted address, a line of dashes, what
// a damaged file holds). Every wrapping and drawing of these texts should cost about their
// length: a cost that grows with the square of a run's length is hidden by the short texts of
// everyday sheets, and a few thousand characters then took seconds at every layout and draw.
//
// BM_WrapLength/KIND/BLANKS/CHARACTERS times one item (BLANKS 1 for words and blanks, 0 for a run
// without a blank). BM_WrapFlatness/KIND gives, for both kinds of text, the processor time per
// character at 1,000, 10,000 and 100,000 characters (each the least of several builds after a
// first, less the item's own cost without a text), and for each kind of text the ratio of the
// largest of the three to the smallest, the first time the text is met ("first_") and warm
// ("warm_", target: under 2); BM_WordBankFlatness the same for the word bank (see there).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchRun.h"
#include "model/Heading.h"
#include "model/Label.h"
#include "model/PageFont.h"
#include "model/RandomSource.h"
#include "model/TextMeasure.h"
#include "puzzles/WordBank.h"
#include "quiz/CustomQuestion.h"
#include "quiz/MatchingQuestion.h"
#include "quiz/MultipleChoiceQuestion.h"
#include "quiz/TrueFalseQuestion.h"

namespace
{
enum Kind
{
    INSTRUCTIONS,
    OPEN_ENDED,
    TRUE_FALSE,
    CHOICES,
    MATCHING,
    WORD_BANK,
    HEADING
};

// A text of the length: words of two to eleven letters with a blank between them, or letters
// with none, drawn from a fixed seed of its own for each length and kind of text: no text repeats
// another's lines, nor its own, so that what is measured the first time is never what an earlier
// text (or line) measured.
wxString Text(long length, bool blanks)
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,;-()";
    RandomSource::Seed(static_cast<unsigned>(length * 2 + (blanks ? 1 : 0)));
    wxString text;
    while (static_cast<long>(text.length()) < length)
    {
        if (blanks && !text.empty())
            text += ' ';
        const unsigned letters = blanks ? 2 + RandomSource::Next() % 10 : 1000;
        for (unsigned k = 0; k < letters; ++k)
            text += kLetters[RandomSource::Next() % (sizeof(kLetters) - 1)];
    }
    text.Truncate(static_cast<size_t>(length));
    return text;
}

// A puzzle's words, as its word bank is made from them: those of the text, each told apart by
// where it stands. The puzzle holds them before its bank is made: they are made once for each text.
const std::map<wxString, wxString>& PuzzleWords(const wxString& text)
{
    static wxString madeFor;
    static std::map<wxString, wxString> words;
    if (text == madeFor && !words.empty())
        return words;
    madeFor = text;
    words.clear();
    for (size_t start = 0; start < text.length();)
    {
        size_t end = text.find(' ', start);
        if (end == wxString::npos)
            end = text.length();
        words[text.Mid(start, end - start) + wxString::Format("%zu", start)] = "clue";
        start = end + 1;
    }
    return words;
}

// Builds the item of the kind around the text and draws it on the measuring context, which lays
// out and draws every text on the page's basis as the page view and the PDF do.
void BuildAndDraw(Kind kind, const wxString& text)
{
    std::unique_ptr<Question> item;
    switch (kind)
    {
    case INSTRUCTIONS:
        item.reset(Label::Instructions(text, PageFont::Sans(12)));
        break;
    case OPEN_ENDED:
        item.reset(new CustomQuestion(TextQuestionFields().Text(text), text));
        break;
    case TRUE_FALSE:
        item.reset(new TrueFalseQuestion(TextQuestionFields().Text(text), true));
        break;
    case CHOICES:
        item.reset(new MultipleChoiceQuestion(TextQuestionFields().Text("Which is right?"),
                                              MultipleChoiceAnswers().Choices({text, "B", "C", "D", "E"}).Correct(0)));
        break;
    case MATCHING:
    {
        // The text shared out over a clue and its answer.
        const size_t half = text.length() / 2;
        RandomSource::Seed(1);
        item.reset(new MatchingQuestion(TextQuestionFields().Text("Match them."),
                                        {{text.Left(half), text.Mid(half)}, {"x", "y"}}));
        break;
    }
    case WORD_BANK:
        item.reset(WordBank::Of(PuzzleWords(text)));
        break;
    case HEADING:
    {
        auto* heading = new Heading();
        heading->SetTitle(text);
        heading->SetCourse(text);
        item.reset(heading);
        break;
    }
    }
    item->SetShowAnswer(true);
    wxDC& dc = TextMeasure::Context(TextMeasure::DefaultFont());
    item->Draw(dc, 1.0, 0, 0);
    benchmark::DoNotOptimize(item->GetHeight());
}

void BM_WrapLength(benchmark::State& state)
{
    const Kind kind = static_cast<Kind>(state.range(0));
    const wxString text = Text(BenchRun::Size(state.range(2)), state.range(1) != 0);
    for (auto _ : state)
        BuildAndDraw(kind, text);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.length()));
}

void WrapLengthArguments(benchmark::internal::Benchmark* b)
{
    for (int kind = INSTRUCTIONS; kind <= HEADING; ++kind)
        for (int blanks : {1, 0})
            for (long length : {1000L, 10000L, 100000L})
                b->Args({kind, blanks, length});
}
BENCHMARK(BM_WrapLength)->Apply(WrapLengthArguments)->Unit(benchmark::kMillisecond);

double CpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The least processor time of building and drawing the item around the text: the first time the
// text is met (every measure kept forgotten before each build), or warm (after a first build that
// measured it, as every later layout and draw).
double LeastMs(Kind kind, const wxString& text, bool first)
{
    if (!first)
        BuildAndDraw(kind, text);
    const long length = static_cast<long>(text.length());
    const int repeats = BenchRun::Repeats(length >= 100000 ? 3 : length >= 10000 ? 10 : 50);
    double least = 1e300;
    if (kind == WORD_BANK)
        PuzzleWords(text);
    for (int i = 0; i < repeats; ++i)
    {
        if (first)
            TextMeasure::ForgetKept();
        const double start = CpuMs();
        BuildAndDraw(kind, text);
        least = std::min(least, CpuMs() - start);
        // A build that takes seconds is not repeated: its cost is plain.
        if (least > 2000)
            break;
    }
    return least;
}

// The time per character of each length, for both kinds of text, with prefix before each figure's
// name, and for each kind of text the ratio of the largest to the smallest.
void Flatness(benchmark::State& state, Kind kind, bool first, const std::string& prefix)
{
    const long lengths[] = {1000, 10000, BenchRun::Size(100000)};
    // What the item costs without a text (its number, its lines, the heading's other fields) is
    // not the text's.
    const double empty = LeastMs(kind, wxString(), first);
    state.counters[prefix + "empty_us"] = empty * 1000.0;
    for (bool blanks : {true, false})
    {
        const std::string shape = prefix + (blanks ? "words_" : "run_");
        double least = 1e300, most = 0;
        for (long length : lengths)
        {
            const double perCharacter =
                std::max(0.0, LeastMs(kind, Text(length, blanks), first) - empty) * 1000.0 / static_cast<double>(length);
            state.counters[shape + std::to_string(length / 1000) + "k_us_per_char"] = perCharacter;
            least = std::min(least, perCharacter);
            most = std::max(most, perCharacter);
        }
        state.counters[shape + "per_char_ratio"] = most / std::max(least, 1e-9);
    }
}

// The first time each text is met, and warm: what every layout and draw after the first costs.
void BM_WrapFlatness(benchmark::State& state, Kind kind)
{
    for (auto _ : state)
    {
        Flatness(state, kind, true, "first_");
        Flatness(state, kind, false, "warm_");
    }
}
// Targets: both warm ratios under 2.
BENCHMARK_CAPTURE(BM_WrapFlatness, instructions, INSTRUCTIONS)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WrapFlatness, open_ended, OPEN_ENDED)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WrapFlatness, true_false, TRUE_FALSE)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WrapFlatness, choices, CHOICES)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WrapFlatness, matching, MATCHING)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WrapFlatness, heading, HEADING)->Iterations(1)->Unit(benchmark::kMillisecond);

// A word bank draws each word as a text of its own: 100,000 characters are 12,000 words, more
// texts than the page keeps laid out (a few pages' worth), so that every draw of it lays each word
// out anew, as the first draw does, and its warm cost per character steps up there. Its words are
// all different: its cost the first time is compared at every length.
void BM_WordBankFlatness(benchmark::State& state)
{
    for (auto _ : state)
    {
        Flatness(state, WORD_BANK, true, "first_");
        Flatness(state, WORD_BANK, false, "warm_");
    }
}
// Targets: both first-time ratios under 2.
BENCHMARK(BM_WordBankFlatness)->Iterations(1)->Unit(benchmark::kMillisecond);
}
