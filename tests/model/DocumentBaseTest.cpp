/*
 * Tests DocumentBase through a Document held by SampleDocuments::Owned, checking both the bytes it
 * writes and how it keeps its lists. Headings and questions share one numbered list, starting from
 * cell 0. Pictures go to a separate list that also starts from 0. Each removal or replacement
 * renumbers the items that remain. Byte checks build their expected records with RecordWriter, so
 * they compare against the writer's own encoding rather than hand-typed integers. The live count
 * of Question objects shows that the items a document alone holds are freed once, on removal or
 * with the document.
 */
#include <gtest/gtest.h>

#include "model/Document.h"
#include "model/HeldItem.h"
#include "model/Heading.h"
#include "model/Image.h"
#include "model/Page.h"
#include "model/Question.h"
#include "model/RecordWriter.h"
#include "support/SampleDocuments.h"

using Bytes = std::vector<unsigned char>;
using SampleDocuments::Owned;

namespace
{
// Encodes through RecordWriter so the expected bytes use the same integer layout as the file
// writer.
void AppendInt(Bytes& bytes, int value)
{
    RecordWriter out;
    out.WriteInt32(value);
    bytes.insert(bytes.end(), out.GetBytes().begin(), out.GetBytes().end());
}

// Numbered access is 1-based, so this walks 1..GetNumItems() and collects each item's cell number
// in list order.
std::vector<int> CellNumbers(const DocumentBase& document)
{
    std::vector<int> numbers;
    for (int i = 1; i <= document.GetNumItems(); ++i)
        numbers.push_back(document.GetQuestion(i)->GetCellNumber());
    return numbers;
}
}

TEST(DocumentBaseTest, EmptyMathWorksheetHeaderMatchesTheFileFormat)
{
    Owned owned;
    Document& document = *owned.document;
    document.SetProjID(PROJECT_MATH);
    document.SetVerticalSpacing(10);
    Heading* heading = owned.Add(new Heading());
    document.AddPage();

    // The fixed header bytes are compared as they stand, followed by writer-encoded fields and the
    // heading's own saved record.
    Bytes expected = {0x16, 0, 0, 0, 0x66, 0, 0, 0, 0x5D, 0, 0, 0, 0xE9, 0, 0, 0};
    AppendInt(expected, 1);
    expected.push_back(0x01);
    // The last value equals the vertical spacing set above.
    for (int value : {0, 1, 0, 1, 1, 10})
        AppendInt(expected, value);
    RecordWriter headingRecord;
    heading->Save(headingRecord);
    expected.insert(expected.end(), headingRecord.GetBytes().begin(), headingRecord.GetBytes().end());
    EXPECT_EQ(expected, SampleDocuments::FileBytes(document));
}

TEST(DocumentBaseTest, QuestionRecordsComeBeforePictureRecords)
{
    Owned owned;
    owned.Add(new Heading());
    wxImage first = SampleDocuments::Picture(2, 2);
    owned.Add(new Image(first));
    for (int i = 0; i < 4; ++i)
        owned.Add(new Question(i + 1));
    wxImage second = SampleDocuments::Picture(1, 3);
    owned.Add(new Image(second));

    const Bytes bytes = SampleDocuments::FileBytes(*owned.document);
    // Q and M stand after the magic, the kind, the empty name and the numbered count.
    EXPECT_EQ((Bytes{5, 0, 0, 0, 2, 0, 0, 0}), Bytes(bytes.begin() + 25, bytes.begin() + 33));
    // The five question records in order, then the first picture record.
    RecordWriter questions;
    for (int i = 1; i <= 5; ++i)
        owned.document->GetQuestion(i)->Save(questions);
    // The five records start at offset 45, so the first picture record begins right after their
    // combined size.
    const size_t picturesStart = 45 + questions.GetSize();
    EXPECT_EQ(QT_IMAGE, bytes[picturesStart]);
    // The question records must appear byte for byte and in list order, the heading first.
    EXPECT_EQ(0, memcmp(questions.GetBytes().data(), bytes.data() + 45, questions.GetSize()));
}

TEST(DocumentBaseTest, AddSortsPicturesIntoTheirOwnList)
{
    Owned owned;
    Document& document = *owned.document;
    Heading* heading = owned.Add(new Heading());
    wxImage picture = SampleDocuments::Picture(2, 2);
    Image* image = owned.Add(new Image(picture));
    Question* question = owned.Add(new Question());
    // The picture is not counted among the items: the heading and the question make 2, and the
    // picture makes 1 in its own list.
    EXPECT_EQ(2, document.GetNumItems());
    EXPECT_EQ(1, document.GetNumImages());
    EXPECT_EQ(heading, document.GetQuestion(1));
    EXPECT_EQ(question, document.GetQuestion(2));
    // The heading holds cell 0, so the first question gets 1, while the picture is numbered 0 in
    // the picture list.
    EXPECT_EQ(1, question->GetCellNumber());
    EXPECT_EQ(image, document.GetImage(1));
    EXPECT_EQ(0, image->GetCellNumber());
}

TEST(DocumentBaseTest, NumberedAccessIsNullOutsideTheRange)
{
    Owned owned;
    Document& document = *owned.document;
    owned.Add(new Heading());
    owned.Add(new Question());
    document.AddPage();
    // Indices 0, negative and past the end all yield nullptr rather than failing.
    EXPECT_EQ(nullptr, document.GetQuestion(0));
    EXPECT_EQ(nullptr, document.GetQuestion(3));
    EXPECT_EQ(nullptr, document.GetQuestion(-1));
    EXPECT_NE(nullptr, document.GetQuestion(2));
    EXPECT_EQ(nullptr, document.GetImage(1));
    EXPECT_EQ(nullptr, document.GetPage(0));
    EXPECT_EQ(nullptr, document.GetPage(2));
    ASSERT_NE(nullptr, document.GetPage(1));
    EXPECT_EQ(1, document.GetPage(1)->GetPageNumber());
}

TEST(DocumentBaseTest, RemovingRenumbersTheRest)
{
    Owned owned;
    Document& document = *owned.document;
    std::vector<Question*> items;
    items.push_back(owned.Add(new Heading()));
    for (int i = 0; i < 4; ++i)
        items.push_back(owned.Add(new Question(i + 1)));
    // Removing Question(2) at cell 2 shifts the two later questions down one, so the cells read
    // 0..3 with no gap.
    document.Remove(items[2]);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3}), CellNumbers(document));
    EXPECT_EQ(items[3], document.GetQuestion(3));

    // An item that is not in the list (or no item at all) changes nothing.
    Question stranger;
    document.Remove(&stranger);
    // A cell number that matches no held item, as here with 17, still removes nothing.
    stranger.SetCellNumber(17);
    document.Remove(&stranger);
    document.Remove(nullptr);
    EXPECT_EQ(4, document.GetNumItems());

    wxImage picture = SampleDocuments::Picture(2, 2);
    Image* first = owned.Add(new Image(picture));
    Image* second = owned.Add(new Image(picture));
    // Pictures renumber on their own: the second picture moves from 1 to 0.
    document.Remove(first);
    EXPECT_EQ(1, document.GetNumImages());
    EXPECT_EQ(second, document.GetImage(1));
    EXPECT_EQ(0, second->GetCellNumber());
}

// Many items removed at once: questions and pictures in any order, the rest keeping their order
// and numbered afresh; what the document does not hold is passed over, and each item it held
// alone is freed.
TEST(DocumentBaseTest, RemovingManyAtOnceKeepsTheOrderOfTheRest)
{
    // Baseline taken before any item exists, so the test can check that items are freed without
    // depending on objects other tests create.
    const long before = Question::GetLiveCount();
    {
        Owned owned;
        Document& document = *owned.document;
        // Held by the document alone, so that removing them frees them.
        auto add = [&](auto* item) {
            owned.AddToDocument(item);
            return item;
        };
        std::vector<Question*> items;
        items.push_back(add(new Heading()));
        for (int i = 0; i < 8; ++i)
            items.push_back(add(new Question(i + 1)));
        wxImage picture = SampleDocuments::Picture(2, 2);
        std::vector<Image*> pictures;
        for (int i = 0; i < 3; ++i)
            pictures.push_back(add(new Image(picture)));
        // One item kept alive past its removal, to see it was let go once.
        HeldItem watched(items[4]);
        Question stranger;
        stranger.SetCellNumber(2);
        // The list mixes questions and pictures out of order and includes a stranger and a
        // nullptr, which are passed over.
        document.Remove({items[7], pictures[1], items[2], &stranger, items[4], nullptr, items[8], pictures[0]});
        EXPECT_EQ((std::vector<Question*>{items[0], items[1], items[3], items[5], items[6]}),
                  (std::vector<Question*>{document.GetQuestion(1), document.GetQuestion(2), document.GetQuestion(3),
                                          document.GetQuestion(4), document.GetQuestion(5)}));
        EXPECT_EQ(5, document.GetNumItems());
        // Of the nine items, items 2, 4, 7 and 8 go, leaving five that are renumbered 0..4.
        EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4}), CellNumbers(document));
        ASSERT_EQ(1, document.GetNumImages());
        EXPECT_EQ(pictures[2], document.GetImage(1));
        EXPECT_EQ(0, pictures[2]->GetCellNumber());
        // The document held five items and a picture, the test one more, and the stranger lives.
        EXPECT_EQ(before + 8, Question::GetLiveCount());
        // Nothing to remove leaves everything as it was.
        document.Remove(std::vector<Question*>{});
        EXPECT_EQ(5, document.GetNumItems());
    }
    // Leaving the scope destroys the document, the watched item and the stranger, so the count
    // returns to the baseline.
    EXPECT_EQ(before, Question::GetLiveCount());
}

TEST(DocumentBaseTest, ReplaceQuestionTakesTheOldPlace)
{
    Owned owned;
    Document& document = *owned.document;
    owned.Add(new Heading());
    Question* old = owned.Add(new Question(1));
    owned.Add(new Question(2));
    Question* replacement = new Question(9);
    owned.Keep(replacement);
    // The replacement's own number is overwritten: it takes the old item's cell 1.
    replacement->SetCellNumber(-1);
    document.ReplaceQuestion(old, replacement);
    EXPECT_EQ(replacement, document.GetQuestion(2));
    EXPECT_EQ(1, replacement->GetCellNumber());
    // The old item keeps its cell number after it leaves the list.
    EXPECT_EQ(1, old->GetCellNumber());
    EXPECT_EQ(3, document.GetNumItems());

    // A kind without a regenerator or an editor answers NULL: that means "unchanged".
    document.ReplaceQuestion(replacement, replacement->Regenerate());
    EXPECT_EQ(replacement, document.GetQuestion(2));
    EXPECT_EQ(3, document.GetNumItems());
}

TEST(DocumentBaseTest, SetVersionReachesTheHeading)
{
    Owned owned;
    Document& document = *owned.document;
    document.SetVersion(2);
    EXPECT_EQ(2, document.GetVersion());
    Heading* heading = owned.Add(new Heading());
    // A heading added after SetVersion(2) still reports 1, so the version only reaches items
    // present when it is set.
    EXPECT_EQ(1, heading->GetVersion());
    document.SetVersion(3);
    EXPECT_EQ(3, document.GetVersion());
    // Setting the version again updates the heading already held.
    EXPECT_EQ(3, heading->GetVersion());
}

TEST(DocumentBaseTest, AnswersShownOnItemsAndClearedWithTheDocument)
{
    // The item outlives the document through HeldItem, so its flag can be read after the document
    // is destroyed.
    HeldItem kept(new Question);
    {
        Owned owned;
        owned.document->Add(kept);
        owned.document->ShowAnswers(true);
        EXPECT_TRUE(owned.document->IsShowingAnswers());
        EXPECT_TRUE(kept->GetShowAnswer());
    }
    // Destroying the document turned the item's answer flag back off.
    EXPECT_FALSE(kept->GetShowAnswer());
}

TEST(DocumentBaseTest, RemoveAllQuestionsKeepsTheHeading)
{
    Owned owned;
    Document& document = *owned.document;
    Heading* heading = owned.Add(new Heading());
    owned.Add(new Question());
    owned.Add(new Question());
    document.RemoveAllQuestions();
    // Only the questions go; the heading stays at position 1.
    EXPECT_EQ(1, document.GetNumItems());
    EXPECT_EQ(heading, document.GetQuestion(1));
}
