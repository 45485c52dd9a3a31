/*
 * Tests that documents read back exactly as saved and that damaged, foreign or cut-short files are
 * refused. FileMaker builds files field by field through a RecordWriter, so a test can place any
 * header value, record or byte, including ones the model would never write.
 * ReadsAndIsEmptyOnFailure reads the bytes into a fresh Owned and, whenever the read fails, checks
 * that no item or image was left behind. SampleBytes supplies a known-good file, which tests cut,
 * extend, write to disk or compare against a re-save.
 */
#include <gtest/gtest.h>

#include <functional>

#include "model/Document.h"
#include "model/DocumentReader.h"
#include "model/Heading.h"
#include "model/Image.h"
#include "model/KindFactory.h"
#include "model/Question.h"
#include "model/RecordWriter.h"
#include "shell/MainFrame.h"
#include "support/SampleDocuments.h"
#include "support/TestSupport.h"

using Bytes = std::vector<unsigned char>;
using SampleDocuments::Owned;

namespace
{
// Hand-made document files, record by record.
struct FileMaker
{
    // Every builder call appends here, so the order of a chain is the order of the bytes in the
    // file.
    RecordWriter out;

    // Writes the file magic, the project kind, the name, then six integers: 0, the question count,
    // the picture count, 1, 1 and the value the tests call vertical spacing. The counts are
    // written as given, so tests can announce more records than they append, or negative counts.
    FileMaker& Header(int kind, int questions, int pictures, int spacing = 10, const std::string& name = "")
    {
        for (int magic : DocumentBase::DocumentFileMagic)
            out.WriteInt32(magic);
        out.WriteInt32(kind);
        out.WriteRawText(name);
        for (int value : {0, questions, pictures, 1, 1, spacing})
            out.WriteInt32(value);
        return *this;
    }
    // Records are written by the model's own Save, so they match what the program writes. A
    // Heading temporary binds to this Question&& too, which is how HeadingRecord works.
    FileMaker& Item(Question&& item)
    {
        item.Save(out);
        return *this;
    }
    FileMaker& HeadingRecord() { return Item(Heading()); }
    FileMaker& PlainQuestion() { return Item(Question()); }
    // Writes a record head by hand: the kind id, five fixed integers and a font description. Tests
    // use it for kind ids no built record carries, such as 0, 21 or -1, and for fonts longer than
    // Save would produce.
    FileMaker& Head(int type, const std::string& font = "Sans 12")
    {
        for (int value : {type, 80, 766, 0, 1, 0})
            out.WriteInt32(value);
        out.WriteRawText(font);
        return *this;
    }
    // Writes an image record after a QT_IMAGE head. With pixelBytes below zero, it writes w*h*3
    // bytes (a 3 by 2 picture gets 18 bytes). A given count lets a file hold fewer bytes than the
    // size needs: a 4 by 4 picture needs 48, and 47 is one short.
    FileMaker& Picture(int w, int h, int page = 1, long pixelBytes = -1)
    {
        Head(QT_IMAGE);
        for (int value : {10, 20, w, h, page})
            out.WriteInt32(value);
        // The product is taken in size_t and only when no count is given, so the 65536 by 65536
        // case writes just its 30 bytes here.
        const size_t count = pixelBytes >= 0 ? static_cast<size_t>(pixelBytes) : static_cast<size_t>(w) * h * 3;
        const Bytes pixels(count, 0x7F);
        out.WriteBytes(pixels.data(), pixels.size());
        return *this;
    }
    FileMaker& Int(int value)
    {
        out.WriteInt32(value);
        return *this;
    }
    FileMaker& Raw(const std::string& bytes)
    {
        out.WriteBytes(bytes.data(), bytes.size());
        return *this;
    }
    Bytes Done() const { return out.GetBytes(); }
};

// A vector holds exactly its bytes, so AddressSanitizer sees any read past the end.
bool ReadsAndIsEmptyOnFailure(const Bytes& bytes)
{
    Owned owned;
    const bool ok = SampleDocuments::Read(bytes, owned);
    if (!ok)
    {
        // A refused file must leave the document empty, not partly filled with the records read
        // before the fault.
        EXPECT_EQ(0, owned.document->GetNumItems());
        EXPECT_EQ(0, owned.document->GetNumImages());
    }
    return ok;
}

Bytes SampleBytes()
{
    Owned owned;
    SampleDocuments::FillSample(owned);
    return SampleDocuments::FileBytes(*owned.document);
}
}

TEST(DocumentReaderTest, SavedDocumentReadsBackAndSavesIdentically)
{
    Owned original;
    SampleDocuments::FillSample(original);
    const Bytes first = SampleDocuments::FileBytes(*original.document);

    Owned back;
    ASSERT_TRUE(SampleDocuments::Read(first, back));
    Document& document = *back.document;
    EXPECT_EQ("Fractions week 3", document.GetName());
    EXPECT_EQ(PROJECT_MATH, document.GetProjID());
    EXPECT_EQ(2, document.GetVersion());
    EXPECT_EQ(15, document.GetVerticalSpacing());
    EXPECT_EQ(20, document.GetHorizontalSpacing());
    // A document that has just been read counts as not yet saved.
    EXPECT_FALSE(document.IsSaved());
    ASSERT_EQ(4, document.GetNumItems());
    ASSERT_EQ(2, document.GetNumImages());
    auto* heading = dynamic_cast<Heading*>(document.GetQuestion(1));
    ASSERT_NE(nullptr, heading);
    EXPECT_EQ("Fractions", heading->GetTitle());
    EXPECT_EQ("Math 7", heading->GetCourse());
    EXPECT_EQ(2, heading->GetVersion());
    // Items are numbered from 1, with the heading first. Question i has height 120 + 10*(i-2) and
    // cell i-1, so for i = 3 the expected values are height 130 and cell 2.
    for (int i = 2; i <= 4; ++i)
    {
        EXPECT_EQ(QT_QUESTION, document.GetQuestion(i)->GetQuestionType());
        EXPECT_EQ(120 + 10 * (i - 2), document.GetQuestion(i)->GetHeight());
        EXPECT_EQ(i - 1, document.GetQuestion(i)->GetCellNumber());
    }
    for (int i = 1; i <= 2; ++i)
    {
        const Image* picture = document.GetImage(i);
        const Image* source = original.document->GetImage(i);
        EXPECT_EQ(source->GetX(), picture->GetX());
        EXPECT_EQ(source->GetY(), picture->GetY());
        EXPECT_EQ(source->GetPageOn(), picture->GetPageOn());
        EXPECT_EQ(source->GetPictureWidth(), picture->GetPictureWidth());
        EXPECT_EQ(source->GetPictureHeight(), picture->GetPictureHeight());
    }
    // Re-saving must give the very same bytes, which covers every field the readers restore,
    // pixels included, beyond the few compared above.
    EXPECT_EQ(first, SampleDocuments::FileBytes(document));
}

TEST(DocumentReaderTest, MainFrameReadsTheFileIntoItsOpenDocument)
{
    TestSupport::TempDir dir;
    const wxString path = dir.File("week3.swd");
    TestSupport::WriteAll(path, SampleBytes());

    MainFrame frame("Slatewise 1.0", wxDefaultPosition, wxDefaultSize);
    // With no document to read into, ReadDocument fails before touching the file.
    EXPECT_FALSE(frame.ReadDocument(path)) << "no open document";
    frame.SetDocument(new Document());
    ASSERT_TRUE(frame.ReadDocument(path));
    EXPECT_EQ(4, frame.GetDocument()->GetNumItems());
    EXPECT_EQ(2, frame.GetDocument()->GetNumImages());
    EXPECT_EQ(SampleBytes(), SampleDocuments::FileBytes(*frame.GetDocument()));

    // The test takes the read document before installing a fresh one, so it is freed when the test
    // ends.
    std::unique_ptr<Document> before(frame.GetDocument());
    frame.SetDocument(new Document());
    // A missing file, a folder, a text file and a 15-byte piece of a good file must all fail.
    EXPECT_FALSE(frame.ReadDocument(dir.File("missing.swd")));
    EXPECT_FALSE(frame.ReadDocument(dir.Path()));
    TestSupport::WriteAll(dir.File("letter.txt"), {'D', 'e', 'a', 'r', ' ', 'S', 'i', 'r', ',', '\n', 'I', ' ', 'a', 'm', '.', '\n', '!'});
    EXPECT_FALSE(frame.ReadDocument(dir.File("letter.txt")));
    Bytes cut = SampleBytes();
    cut.resize(15);
    TestSupport::WriteAll(dir.File("cut.swd"), cut);
    EXPECT_FALSE(frame.ReadDocument(dir.File("cut.swd")));
    // None of the failed reads may leave records in the fresh document.
    EXPECT_EQ(0, frame.GetDocument()->GetNumItems());
}

TEST(DocumentReaderTest, EveryFileCutShortIsRefused)
{
    const Bytes full = SampleBytes();
    // The whole file must be accepted first, or the refusals below would prove nothing.
    ASSERT_TRUE(ReadsAndIsEmptyOnFailure(full));
    // Every prefix is tried, from 0 bytes up to one byte short, so each field and record boundary
    // is covered.
    for (size_t length = 0; length < full.size(); ++length)
        EXPECT_FALSE(ReadsAndIsEmptyOnFailure(Bytes(full.begin(), full.begin() + length))) << "cut at " << length;
}

TEST(DocumentReaderTest, DamagedAndForeignFilesAreRefused)
{
    struct Case
    {
        const char* why;
        Bytes bytes;
    };
    // One character over the limit; the 4096-character font in SoundEdgesAreAccepted is accepted.
    const std::string longFont(Question::kFontDescriptionLimit + 1, 'F');
    // Picture cases: 65536*65536*3 bytes does not fit in 32 bits, yet only 30 bytes follow; the 4
    // by 4 picture needs 48 bytes and has 47. The font case appends the rest of a heading record,
    // so only the font length is wrong.
    const Case cases[] = {
        {"empty file", Bytes()},
        {"magic only", FileMaker().Raw(std::string("\x16\0\0\0\x66\0\0\0\x5D\0\0\0\xE9\0\0\0", 16)).Done()},
        {"wrong magic", FileMaker().Int(22).Int(102).Int(93).Int(234).Int(1).Raw("\x01").Done()},
        {"name without its terminator", FileMaker().Int(22).Int(102).Int(93).Int(233).Int(1).Raw("Name").Done()},
        {"nothing after the name", FileMaker().Int(22).Int(102).Int(93).Int(233).Int(1).Raw("Name\x01").Done()},
        {"end inside the fifth header integer", FileMaker().Int(22).Int(102).Int(93).Int(233).Int(1).Raw("\x01").Int(0).Int(1).Int(0).Int(1).Raw("\x02\0").Done()},
        {"no records at all", FileMaker().Header(1, 0, 0).Done()},
        {"negative counts", FileMaker().Header(1, -1, -5).Done()},
        {"first record not a heading", FileMaker().Header(1, 2, 0).PlainQuestion().HeadingRecord().Done()},
        {"only a picture", FileMaker().Header(1, 0, 1).Picture(2, 2).Done()},
        {"a second heading", FileMaker().Header(1, 2, 0).HeadingRecord().HeadingRecord().Done()},
        {"kind id 0", FileMaker().Header(1, 2, 0).HeadingRecord().Head(0).Done()},
        {"kind id 21", FileMaker().Header(1, 2, 0).HeadingRecord().Head(21).Done()},
        {"kind id -1", FileMaker().Header(1, 2, 0).HeadingRecord().Head(-1).Done()},
        {"more records announced than present", FileMaker().Header(1, 3, 0).HeadingRecord().PlainQuestion().Done()},
        {"picture size overflowing", FileMaker().Header(1, 1, 1).HeadingRecord().Picture(65536, 65536, 1, 30).Done()},
        {"picture bigger than the bytes left", FileMaker().Header(1, 1, 1).HeadingRecord().Picture(4, 4, 1, 47).Done()},
        {"picture width 0", FileMaker().Header(1, 1, 1).HeadingRecord().Picture(0, 4, 1, 0).Done()},
        {"picture height -1", FileMaker().Header(1, 1, 1).HeadingRecord().Picture(4, -1, 1, 0).Done()},
        {"font description over 4 KiB", FileMaker().Header(1, 1, 0).Head(QT_HEADING, longFont).Raw("A\x01\x01\x01").Int(1).Int(1).Int(1).Int(1).Done()},
    };
    // The reason is printed with any case that is wrongly accepted.
    for (const Case& c : cases)
        EXPECT_FALSE(ReadsAndIsEmptyOnFailure(c.bytes)) << c.why;
}

TEST(DocumentReaderTest, KindsNotBuiltYetAreRefusedLikeUnknownOnes)
{
    for (int type = QT_FIRST; type <= QT_LAST; ++type)
    {
        // Kinds with a reader would parse this record, so only kinds without one are tried.
        if (KindFactory::IsKnown(type))
            continue;
        // A record that would be a complete type-1 record, under a kind id that has no reader.
        EXPECT_FALSE(ReadsAndIsEmptyOnFailure(FileMaker().Header(1, 2, 0).HeadingRecord().Head(type).Done()))
            << "kind " << type;
        // The factory must not build an object for a kind it does not know.
        EXPECT_EQ(nullptr, KindFactory::Create(type));
    }
}

TEST(DocumentReaderTest, SoundEdgesAreAccepted)
{
    struct Case
    {
        const char* why;
        Bytes bytes;
    };
    // Puzzle projects whose file holds only a heading, pictures on pages outside the items, and
    // spacing or project kinds outside the used ranges must all still read.
    const Case cases[] = {
        {"heading alone", FileMaker().Header(1, 1, 0).HeadingRecord().Done()},
        {"crossword project before its puzzle", FileMaker().Header(PROJECT_CROSSWORD, 1, 0).HeadingRecord().Done()},
        {"word search project before its puzzle", FileMaker().Header(PROJECT_WORDSEARCH, 1, 0).HeadingRecord().Done()},
        {"no project kind", FileMaker().Header(-1, 1, 0).HeadingRecord().Done()},
        {"test project", FileMaker().Header(0, 1, 0).HeadingRecord().Done()},
        {"vertical spacing 0", FileMaker().Header(1, 1, 0, 0).HeadingRecord().Done()},
        {"vertical spacing a page", FileMaker().Header(1, 1, 0, 1056).HeadingRecord().Done()},
        {"picture beyond the pages of the items", FileMaker().Header(1, 1, 1).HeadingRecord().Picture(2, 2, 7).Done()},
        {"font description of 4 KiB", FileMaker().Header(1, 1, 0).Head(QT_HEADING, std::string(4096, 'F')).Raw("A\x01\x01\x01").Int(1).Int(1).Int(1).Int(1).Done()},
        // Values the program does not use as they stand are kept and used within bounds.
        {"project kind 7", FileMaker().Header(7, 1, 0).HeadingRecord().Done()},
        {"project kind -2", FileMaker().Header(-2, 1, 0).HeadingRecord().Done()},
        {"picture on page 0", FileMaker().Header(1, 1, 1).HeadingRecord().Picture(2, 2, 0).Done()},
        {"picture on page 1001", FileMaker().Header(1, 1, 1).HeadingRecord().Picture(2, 2, 1001).Done()},
        {"vertical spacing -1", FileMaker().Header(1, 1, 0, -1).HeadingRecord().Done()},
        {"vertical spacing more than a page", FileMaker().Header(1, 1, 0, 1057).HeadingRecord().Done()},
        {"a negative picture count reads none", FileMaker().Header(1, 1, -5).HeadingRecord().Done()},
    };
    // The reason is printed with any case that is wrongly refused.
    for (const Case& c : cases)
        EXPECT_TRUE(ReadsAndIsEmptyOnFailure(c.bytes)) << c.why;
}

TEST(DocumentReaderTest, PuzzleProjectNeedsItsPuzzleSecondOnceThatKindExists)
{
    for (int kind : {PROJECT_CROSSWORD, PROJECT_WORDSEARCH})
    {
        // Each puzzle project is paired with the record kind its second record must have.
        const int puzzle = kind == PROJECT_CROSSWORD ? QT_CROSSWORD : QT_WORDSEARCH;
        const bool ok = ReadsAndIsEmptyOnFailure(FileMaker().Header(kind, 2, 0).HeadingRecord().PlainQuestion().Done());
        // A plain question second is accepted only while the puzzle kind has no reader; once
        // KindFactory knows it, the same file must be refused.
        EXPECT_EQ(!KindFactory::IsKnown(puzzle), ok) << "project kind " << kind;
    }
}

TEST(DocumentReaderTest, BytesAfterTheLastRecordAreIgnored)
{
    Bytes bytes = SampleBytes();
    for (unsigned char c : std::string("trailing \x01\xFF garbage"))
        bytes.push_back(c);
    Owned back;
    ASSERT_TRUE(SampleDocuments::Read(bytes, back));
    // Re-saving gives the sample's bytes, so nothing of the trailing bytes was kept.
    EXPECT_EQ(SampleBytes(), SampleDocuments::FileBytes(*back.document));
}

TEST(DocumentReaderTest, PictureAmongTheQuestionRecordsLandsAmongThePictures)
{
    // Three records are announced: a heading, a picture and a plain question.
    const Bytes bytes = FileMaker().Header(1, 3, 0).HeadingRecord().Picture(3, 2, 1).PlainQuestion().Done();
    Owned back;
    ASSERT_TRUE(SampleDocuments::Read(bytes, back));
    // The picture is not counted among the items, so there are two, and the question takes cell 1.
    EXPECT_EQ(2, back.document->GetNumItems());
    EXPECT_EQ(QT_QUESTION, back.document->GetQuestion(2)->GetQuestionType());
    EXPECT_EQ(1, back.document->GetQuestion(2)->GetCellNumber());
    ASSERT_EQ(1, back.document->GetNumImages());
    EXPECT_EQ(3, back.document->GetImage(1)->GetPictureWidth());
    // A picture read among the questions gets no cell number.
    EXPECT_EQ(0, back.document->GetImage(1)->GetCellNumber());
}

TEST(DocumentReaderTest, TextsBeyondAsciiSurviveSavingAndReading)
{
    // Typed: held as Unicode, written as UTF-8.
    Owned typed;
    SampleDocuments::FillSample(typed);
    // The strings are built from UTF-8 bytes so they do not depend on the source file's encoding.
    const wxString title = wxString::FromUTF8("\xC3\x9C" "bung: Br\xC3\xBC" "che \xE2\x80\x93 \xC2\xBD");
    typed.document->SetName(wxString::FromUTF8("\xC3\x89t\xC3\xA9"));
    static_cast<Heading*>(typed.document->GetQuestion(1))->SetTitle(title);
    Owned typedBack;
    ASSERT_TRUE(SampleDocuments::Read(SampleDocuments::FileBytes(*typed.document), typedBack));
    EXPECT_EQ(wxString::FromUTF8("\xC3\x89t\xC3\xA9"), typedBack.document->GetName());
    EXPECT_EQ(title, static_cast<Heading*>(typedBack.document->GetQuestion(1))->GetTitle());

    // Read from an older file in ISO-8859-1, then saved (as UTF-8) and read again.
    Bytes latin1 = FileMaker().Header(1, 1, 0, 10, "Caf\xE9").Head(QT_HEADING).Raw("\xDC" "bung\x01" "Cours \xBD\x01\x01").Int(1).Int(1).Int(1).Int(1).Done();
    Owned old;
    ASSERT_TRUE(SampleDocuments::Read(latin1, old));
    EXPECT_EQ(wxString::FromUTF8("Caf\xC3\xA9"), old.document->GetName());
    auto* heading = static_cast<Heading*>(old.document->GetQuestion(1));
    EXPECT_EQ(wxString::FromUTF8("\xC3\x9C" "bung"), heading->GetTitle());
    EXPECT_EQ(wxString::FromUTF8("Cours \xC2\xBD"), heading->GetCourse());
    Owned again;
    // The re-save writes UTF-8, and reading that back must give the same texts as the older file
    // did.
    ASSERT_TRUE(SampleDocuments::Read(SampleDocuments::FileBytes(*old.document), again));
    EXPECT_EQ(old.document->GetName(), again.document->GetName());
    EXPECT_EQ(heading->GetTitle(), static_cast<Heading*>(again.document->GetQuestion(1))->GetTitle());
    EXPECT_EQ(heading->GetCourse(), static_cast<Heading*>(again.document->GetQuestion(1))->GetCourse());
}

TEST(DocumentReaderTest, TerminatorTypedIntoATextNeverReachesTheFile)
{
    Owned owned;
    SampleDocuments::FillSample(owned);
    // Terminator bytes inside a text would split it into two fields on reading, so saving must
    // drop them.
    owned.document->SetName("a\x01" "b");
    auto* heading = static_cast<Heading*>(owned.document->GetQuestion(1));
    heading->SetTitle("\x01" "Title\x01");
    heading->SetCourse("\x01");
    const Bytes bytes = SampleDocuments::FileBytes(*owned.document);
    // The name "ab" and its one terminator stand right after the kind.
    EXPECT_EQ((Bytes{'a', 'b', 0x01}), Bytes(bytes.begin() + 20, bytes.begin() + 23));

    Owned back;
    ASSERT_TRUE(SampleDocuments::Read(bytes, back));
    EXPECT_EQ("ab", back.document->GetName());
    auto* read = static_cast<Heading*>(back.document->GetQuestion(1));
    EXPECT_EQ("Title", read->GetTitle());
    // A course that held only a terminator comes back empty.
    EXPECT_EQ("", read->GetCourse());
    EXPECT_EQ("Monday, March 3, 2025", read->GetDate());
}
