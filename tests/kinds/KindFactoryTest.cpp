// The one table of kinds: every kind has its row, makes an item of its own kind, and says what
// the page view, the layout, the preview and the question bank may do with it.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "model/KindFactory.h"
#include "model/Question.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "quiz/DatabaseDialog.h"
#include "quiz/QuestionDatabase.h"

TEST(KindFactoryTest, EveryKindHasOneRowInIdOrderAndMakesAnItemOfItsKind)
{
    const std::vector<KindInfo>& kinds = KindFactory::Kinds();
    ASSERT_EQ(static_cast<size_t>(QT_LAST - QT_FIRST + 1), kinds.size());
    for (int type = QT_FIRST; type <= QT_LAST; ++type)
    {
        SCOPED_TRACE(type);
        const KindInfo& row = kinds[static_cast<size_t>(type - QT_FIRST)];
        EXPECT_EQ(type, row.type);
        EXPECT_EQ(&row, KindFactory::Find(type));
        std::unique_ptr<Question> item(KindFactory::Create(type));
        ASSERT_NE(nullptr, item);
        EXPECT_EQ(type, item->GetQuestionType());
    }
    for (int unknown : {0, QT_LAST + 1, -1})
    {
        EXPECT_EQ(nullptr, KindFactory::Find(unknown));
        EXPECT_FALSE(KindFactory::Is(unknown, &KindInfo::selectable));
        EXPECT_FALSE(KindFactory::Is(unknown, &KindInfo::filed));
    }
}

// What each kind may do, as the program has always let it: the page furniture (heading, puzzles,
// word bank) is never selected; a picture is selected but not edited; directions are edited but
// not numbered on the page, though the preview counts them; only the typed test questions are
// kept in the bank, under the names its list shows.
TEST(KindFactoryTest, WhatEachKindMayDoAndTheNamesTheBankShows)
{
    struct Case
    {
        int type;
        bool selectable, editable, numbered, previewed, filed;
        const char* bankName;
    } const cases[] = {
        {QT_QUESTION, false, false, false, false, false, "Unknown"},
        {QT_HEADING, false, false, false, false, false, "Unknown"},
        {QT_CROSSWORD, false, false, false, false, false, "Unknown"},
        {QT_WORDSEARCH, false, false, false, false, false, "Unknown"},
        {QT_WORDBANK, false, false, false, false, false, "Unknown"},
        {QT_EQUATIONPUZZLE, false, false, false, false, false, "Unknown"},
        {QT_IMAGE, true, false, false, false, false, "Unknown"},
        {QT_LABEL, true, true, false, true, false, "Unknown"},
        {QT_ARITHMETIC, true, true, true, true, false, "Unknown"},
        {QT_DECIMAL, true, true, true, true, false, "Unknown"},
        {QT_FACTORING, true, true, true, true, false, "Unknown"},
        {QT_FRACTION, true, true, true, true, false, "Unknown"},
        {QT_MIXEDNUMBERS, true, true, true, true, false, "Unknown"},
        {QT_STATISTICS, true, true, true, true, false, "Unknown"},
        {QT_EQUATION, true, true, true, true, false, "Unknown"},
        {QT_GRAPHING, true, true, true, true, false, "Unknown"},
        {QT_CUSTOM, true, true, true, true, true, "Open-Ended"},
        {QT_TRUEFALSE, true, true, true, true, true, "True/False"},
        {QT_MULTIPLECHOICE, true, true, true, true, true, "Multple Choice"},
        {QT_MATCHING, true, true, true, true, true, "Matching"},
        {0, false, false, false, false, false, "Unknown"},
        {QT_LAST + 1, false, false, false, false, false, "Unknown"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(c.selectable, KindFactory::Is(c.type, &KindInfo::selectable));
        EXPECT_EQ(c.editable, KindFactory::Is(c.type, &KindInfo::editable));
        // The page view opens an editor exactly for the kinds it lets the user edit.
        const KindInfo* row = KindFactory::Find(c.type);
        EXPECT_EQ(c.editable, row && row->edit);
        EXPECT_EQ(c.numbered, KindFactory::Is(c.type, &KindInfo::numbered));
        EXPECT_EQ(c.previewed, KindFactory::Is(c.type, &KindInfo::previewed));
        EXPECT_EQ(c.filed, QuestionDatabase::IsFiledKind(c.type));
        EXPECT_EQ(c.bankName, DatabaseDialog::TypeText(c.type));
    }
}

// Every kind the bank keeps goes into a database record and comes back as itself; no other kind
// is made from a database record, whatever the record holds.
TEST(KindFactoryTest, EveryKindTheBankKeepsRoundTripsThroughItsRecords)
{
    int filed = 0;
    for (const KindInfo& kind : KindFactory::Kinds())
    {
        SCOPED_TRACE(kind.type);
        std::unique_ptr<Question> item(KindFactory::Create(kind.type));
        RecordWriter file;
        // An empty picture has nothing to write.
        if (!item->Save(file))
        {
            EXPECT_EQ(QT_IMAGE, kind.type);
            continue;
        }
        const std::vector<unsigned char> bytes = file.GetBytes();
        RecordReader reader(bytes);
        std::vector<std::unique_ptr<Question>> read;
        const bool whole = QuestionDatabase::ReadRecords(reader, read);
        std::unique_ptr<Question> made(QuestionDatabase::MakeQuestion(kind.type));
        if (!kind.filed)
        {
            EXPECT_EQ(nullptr, made);
            EXPECT_TRUE(read.empty());
            continue;
        }
        ++filed;
        ASSERT_NE(nullptr, made);
        EXPECT_EQ(kind.type, made->GetQuestionType());
        EXPECT_TRUE(whole);
        ASSERT_EQ(1u, read.size());
        EXPECT_EQ(kind.type, read.front()->GetQuestionType());
        RecordWriter again;
        ASSERT_TRUE(read.front()->Save(again));
        EXPECT_EQ(bytes, again.GetBytes());
    }
    EXPECT_EQ(4, filed);
}
