#include <gtest/gtest.h>

#include <unistd.h>

#include "model/Document.h"
#include "quiz/CustomQuestion.h"
#include "quiz/TypedQuestionText.h"
#include "support/SampleDocuments.h"
#include "support/TestSupport.h"

using SampleDocuments::Owned;

// A file larger than any document the program writes is refused by its length, before any of
// it is loaded: a sound document followed by a long run of bytes the reader would never look at.
TEST(DocumentFileSizeTest, AFileLargerThanAnyDocumentIsRefusedBeforeItIsRead)
{
    TestSupport::TempDir dir;
    const wxString path = dir.File("large.swd");
    Owned sample;
    SampleDocuments::FillSample(sample);
    TestSupport::WriteAll(path, SampleDocuments::FileBytes(*sample.document));
    {
        Owned read;
        ASSERT_TRUE(SampleDocuments::ReadFile(path, read)) << "the document alone opens";
    }
    // Sparse: the length is there, the disk holds next to nothing.
    ASSERT_EQ(0, truncate(path.fn_str(), static_cast<off_t>(Document::kMaxFileBytes) + 1));
    Owned read;
    EXPECT_FALSE(SampleDocuments::ReadFile(path, read));
    EXPECT_EQ(0, read.document->GetNumItems());
}

// What a teacher can type into a question dialog, a document saves and opens again; a question
// past what the reader takes is not saved to make a document that never opens.
TEST(DocumentFileSizeTest, ADocumentHoldingQuestionsAtTheEntryLimitsOpensAgain)
{
    const wxString euros(wxUniChar(0x20AC), TypedQuestionText::kMaxTextLength);
    Owned owned;
    SampleDocuments::FillSample(owned);
    owned.Add(new CustomQuestion(TextQuestionFields().Text("Explain.").Description(euros), "Because."));
    TestSupport::TempDir dir;
    const wxString path = dir.File("long.swd");
    wxString error;
    ASSERT_TRUE(owned.document->Save(path, &error)) << error;
    Owned read;
    ASSERT_TRUE(SampleDocuments::ReadFile(path, read));
    EXPECT_EQ(euros, read.document->GetQuestion(read.document->GetNumItems())->GetDescription());

    Owned tall;
    SampleDocuments::FillSample(tall);
    tall.Add(new CustomQuestion(TextQuestionFields().Text("Tall").Description("tall"), "answer"))
        ->SetHeight(Question::kMaxRecordedSize + 1);
    TestSupport::WriteAll(path, {'o', 'l', 'd'});
    EXPECT_FALSE(tall.document->Save(path, &error));
    EXPECT_EQ((std::vector<unsigned char>{'o', 'l', 'd'}), TestSupport::ReadAll(path));
}
