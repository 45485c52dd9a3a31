#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <wx/font.h>
#include <wx/object.h>
#include <wx/string.h>

#include "model/QuestionType.h"

class wxDC;
class RecordReader;
class RecordWriter;

// Base of every item that can stand on a worksheet: the heading, labels, pictures, the word
// puzzles and every question kind.
//
// An item lives as long as something holds it: a document and each of its copies hold a reference
// to every item they contain (the same object stands in the live document, its undo copies and
// the versions being printed), and the last holder to let go deletes the item. An item that was
// never held is deleted by whoever made it.
class Question : public wxObject
{
public:
    Question();
    explicit Question(int number);
    ~Question() override;

    virtual void Draw(wxDC& dc, double scale, int x, int y);
    // Appends the whole question record.
    virtual bool Save(RecordWriter& file);
    // Reads the record after its type id; false when the record is cut short or refused.
    virtual bool Read(RecordReader& file);
    // A new item built with the same options, or NULL (meaning "unchanged") for kinds that
    // cannot be regenerated. This one is left as it is: the undo history may hold it.
    virtual Question* Regenerate();
    virtual bool operator<(Question const& other) const;
    virtual bool operator==(Question const& other) const;

    int GetHeight() const { return height; }
    void SetHeight(int h) { height = h; }
    int GetWidth() const { return width; }
    void SetWidth(int w) { width = w; }
    int GetX() const { return x; }
    void SetX(int value) { x = value; }
    int GetY() const { return y; }
    void SetY(int value) { y = value; }
    void SetPosition(int newX, int newY) { x = newX; y = newY; }
    int GetPageOn() const { return pageOn; }
    void SetPageOn(int page) { pageOn = page; }
    int GetCellNumber() const { return cellNumber; }
    void SetCellNumber(int n) { cellNumber = n; }
    int GetQuestionType() const { return questionType; }
    int GetQuestionNumber() const { return questionNumber; }
    void SetQuestionNumber(int n) { questionNumber = n; }
    int GetLeeway() const { return leeway; }
    bool GetIsSelectable() const { return isSelectable; }
    void SetIsSelectable(bool value) { isSelectable = value; }
    bool CanRegenerate() const { return canRegenerate; }
    void SetCanRegenerate(bool value) { canRegenerate = value; }
    bool DoLayout() const { return doLayout; }
    bool CanDelete() const { return canDelete; }
    void SetCanDelete(bool value) { canDelete = value; }
    bool GetIsSelected() const { return isSelected; }
    void SetIsSelected(bool value) { isSelected = value; }
    bool GetShowAnswer() const { return showAnswer; }
    void SetShowAnswer(bool value) { showAnswer = value; }
    wxString GetDescription() const { return description; }
    void SetDescription(wxString const& text) { description = text; }
    wxFont& GetFont() { return font; }
    // Stores the font, capped at 20 points.
    void SetFont(wxFont const& newFont);

    // Grows the room below the item, up to the tallest item a page holds.
    void IncreaseCanvasHeight();
    void DecreaseCanvasHeight()
    {
        if (height > 50)
            height -= 5;
    }

    // Whether the item stands inside the margins of a page at its own size. Everything the
    // dialogs make does; an item read from a file made elsewhere may not.
    bool FitsPage() const;
    // How much smaller the item is drawn so that it fits inside a page's margins: 1 for an item
    // that fits, less for a larger one, which is drawn whole rather than cut off at the page's edge.
    double GetPageScale() const;
    // The size the item takes on its page: its own, or its own shrunk by the page scale.
    int GetPlacedWidth() const;
    int GetPlacedHeight() const;

    // "n) " at (x, y + 20) in the current font and text colour.
    void DrawQuestionNumber(wxDC& dc, double scale, int x, int y);

    // A new item of the same kind whose record is this item's, byte for byte (made through the
    // record, as saving and opening a document would make it), with the same answer-shown state;
    // NULL when the record does not read back.
    Question* CopyThroughRecord();
    // What an edit confirmed without a change gives: this item itself, so that the page view takes
    // nothing in its place and records no change (no undo step, the document not marked changed).
    Question* ConfirmedUnchanged();

    // Writes the record head; false when the reader would refuse it (sizes beyond
    // kMaxRecordedSize, a font description beyond its limit). The bytes are written either way.
    bool SaveBase(RecordWriter& file);
    bool ReadBase(RecordReader& file);

    // Takes one reference to the item.
    void Hold() { holders.count++; }
    // Gives one reference back; the last one deletes the item. NULL does nothing.
    static void LetGo(Question* item);
    int GetHolderCount() const { return holders.count; }
    // Deletes an item nothing holds: a regenerated or edited item that was made but not put in.
    // An item something holds is left to its holders.
    static void DeleteIfUnheld(Question* item);
    // The items of every kind that exist now.
    static long GetLiveCount() { return Holders::live; }

    // The longest font description a record may hold.
    static constexpr size_t kFontDescriptionLimit = 4096;
    // No item is ever this large nor placed this far off its page; a record that says so is
    // damaged, and its sizes would overflow the layout's arithmetic.
    static constexpr int kMaxRecordedSize = 1000000;
    static bool IsSaneSize(std::int32_t value) { return value >= 0 && value <= kMaxRecordedSize; }
    static bool IsSanePosition(std::int32_t value)
    {
        return value >= -kMaxRecordedSize && value <= kMaxRecordedSize;
    }
    // The font every item starts with: 12 points, sans-serif, normal.
    static wxFont DefaultFont();

protected:
    // Grows the width and height to hold everything the item draws with its answer shown, as the
    // measuring context measures it, with a small margin; a size that holds it already stays.
    void GrowToDrawing();

    int height = 200;
    int width = 200;
    int x = 0;
    int y = 0;
    int pageOn = 1;
    int cellNumber = -1;
    int questionType = QT_QUESTION;
    int questionNumber = 0;
    int leeway = 0;
    bool isSelectable = true;
    bool canRegenerate = true;
    bool doLayout = true;
    bool canDelete = true;
    bool isSelected = false;
    bool showAnswer = false;
    wxString description;
    wxFont font;

private:
    // The holders of one item, and the count of every item alive. A copy of an item is a new
    // item that nothing holds yet.
    struct Holders
    {
        Holders() { ++live; }
        Holders(const Holders&) : Holders() {}
        Holders& operator=(const Holders&) { return *this; }
        ~Holders() { --live; }
        int count = 0;
        static long live;
    };
    Holders holders;

    // The description as read from a file, written back unchanged until the font changes, so a
    // file made on another system keeps its fonts; NULL for an item not read from a record. Items
    // read one after another share it while it stays the same (a sheet read back holds thousands
    // of items, nearly all of one description).
    std::shared_ptr<const std::string> storedFontDescription;
    wxFont fontAsRead;

    wxDECLARE_DYNAMIC_CLASS(Question);
};
