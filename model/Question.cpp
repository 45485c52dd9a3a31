/*
 * Implements the base worksheet item: its shared default font, its holder count, the shrinking of
 * an oversized item to fit a page, and the record head. Each item counts its holders, and LetGo
 * deletes the item once that count drops to zero. SaveBase and ReadBase handle the same fields in
 * the same order. A font read from a record is written back as the same description until the font
 * changes.
 */
#include "model/Question.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <wx/debug.h>
#include <wx/dc.h>

#include "model/FontDescription.h"
#include "model/KindFactory.h"
#include "model/Page.h"
#include "model/PageFont.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "model/TextMeasure.h"

wxIMPLEMENT_DYNAMIC_CLASS(Question, wxObject);

wxFont Question::DefaultFont()
{
    // Made once and shared (fonts are copied on change): every item starts with it, and a
    // question bank builds a hundred thousand items.
    static const wxFont font = PageFont::Sans(12);
    return font;
}

Question::Question() : font(DefaultFont())
{
}

Question::Question(int number) : Question()
{
    questionNumber = number;
}

// Counts the Holders objects alive. A copied item gets a new Holders, so copies are counted too.
long Question::Holders::live = 0;

Question::~Question()
{
    // Deleting a held item leaves its holders pointing at freed memory.
    wxASSERT_MSG(holders.count == 0, "an item was deleted while something still holds it");
}

void Question::LetGo(Question* item)
{
    if (!item)
        return;
    wxASSERT_MSG(item->holders.count > 0, "an item was let go more often than it was held");
    // Once no holder is left, the item deletes itself here, and the caller's pointer must not be
    // used afterwards.
    if (--item->holders.count <= 0)
        delete item;
}

void Question::DeleteIfUnheld(Question* item)
{
    // A held item is left alone here; only LetGo ends it.
    if (item && item->holders.count == 0)
        delete item;
}

void Question::Draw(wxDC& dc, double scale, int px, int py)
{
    // The font follows the scale: at scale 1.5 this sets 18 points.
    dc.SetFont(PageFont::Sans(static_cast<int>(12 * scale)));
    dc.SetPen(*wxBLACK_PEN);
    dc.DrawText("Your Basic Question here", px + 5, py + 5);
}

void Question::IncreaseCanvasHeight()
{
    // Grows by 5 up to kItemMaxHeight. The outer max keeps an item already taller than that limit
    // from shrinking.
    height = std::max(height, std::min(height + 5, Page::kItemMaxHeight));
}

bool Question::FitsPage() const
{
    // Both limits are inclusive: an item exactly kItemMaxWidth wide fits.
    return width <= Page::kItemMaxWidth && height <= Page::kItemMaxHeight;
}

double Question::GetPageScale() const
{
    if (FitsPage())
        return 1.0;
    // The smaller ratio makes both sides fit. An item twice kItemMaxWidth wide, with a height in
    // range, gets 0.5. The max with 1 keeps a zero size from dividing by zero.
    return std::min(static_cast<double>(Page::kItemMaxWidth) / std::max(width, 1),
                    static_cast<double>(Page::kItemMaxHeight) / std::max(height, 1));
}

int Question::GetPlacedWidth() const
{
    return FitsPage() ? width : std::min(Page::kItemMaxWidth, static_cast<int>(width * GetPageScale()));
}

int Question::GetPlacedHeight() const
{
    return FitsPage() ? height : std::min(Page::kItemMaxHeight, static_cast<int>(height * GetPageScale()));
}

void Question::GrowToDrawing()
{
    // Room between what is drawn and the next item, where the item grows.
    constexpr int kMargin = 5;
    // The answer is shown while measuring, so the size holds it, and the user's setting is put
    // back afterwards.
    const bool shown = showAnswer;
    showAnswer = true;
    // Drawing at the origin at scale 1 gives the box in the item's own coordinates.
    const wxRect box = TextMeasure::Drawn([this](wxDC& dc) { Draw(dc, 1.0, 0, 0); });
    showAnswer = shown;
    // A box whose right edge is 230 on a width of 200 makes the width 235; a box within the size
    // changes nothing.
    if (box.x + box.width > width)
        width = box.x + box.width + kMargin;
    if (box.y + box.height > height)
        height = box.y + box.height + kMargin;
}

bool Question::Save(RecordWriter& file)
{
    return SaveBase(file);
}

bool Question::Read(RecordReader& file)
{
    return ReadBase(file);
}

Question* Question::Regenerate()
{
    // The base kind has no options to rebuild from, so it reports "unchanged".
    return nullptr;
}

Question* Question::CopyThroughRecord()
{
    RecordWriter record;
    if (!Save(record))
        return nullptr;
    // SaveBase writes the type id first. It is read here so that KindFactory can build the right
    // kind before that kind reads the rest.
    RecordReader reader(record.GetBytes());
    std::int32_t type = 0;
    if (!reader.ReadInt32(type))
        return nullptr;
    Question* copy = KindFactory::Read(reader, type);
    // The answer-shown state is not part of the record, so it is copied across by hand.
    if (copy)
        copy->SetShowAnswer(showAnswer);
    return copy;
}

Question* Question::ConfirmedUnchanged()
{
    return this;
}

bool Question::operator<(Question const& other) const
{
    // Orders by type alone; items of one type compare as equivalent.
    return questionType < other.questionType;
}

bool Question::operator==(Question const&) const
{
    // The base kind has no content of its own to compare.
    return true;
}

void Question::SetFont(wxFont const& newFont)
{
    font = newFont;
    // An invalid font is stored as given, because it has no point size to cap.
    if (font.IsOk() && font.GetPointSize() > 20)
        font.SetPointSize(20);
}

void Question::DrawQuestionNumber(wxDC& dc, double, int px, int py)
{
    // The scale is not used here; the number is drawn 20 below y at the current font size.
    dc.DrawText(wxString::Format("%d) ", questionNumber), px, py + 20);
}

bool Question::SaveBase(RecordWriter& file)
{
    // ReadBase reads the fields after the type id in this same order. Moving one moves every field
    // after it.
    file.WriteInt32(questionType);
    file.WriteInt32(height);
    file.WriteInt32(width);
    file.WriteInt32(questionNumber);
    file.WriteBool(isSelectable);
    file.WriteBool(canRegenerate);
    // The description read from the file goes back unchanged while the font is the one it gave.
    const bool fontFits = storedFontDescription && font == fontAsRead
                              ? file.WriteRawText(*storedFontDescription, kFontDescriptionLimit)
                              : file.WriteRawText(FontDescription::Describe(font), kFontDescriptionLimit);
    // The reader refuses a head with sizes beyond these, and with it the whole record.
    return fontFits && IsSaneSize(height) && IsSaneSize(width);
}

bool Question::ReadBase(RecordReader& file)
{
    std::int32_t h, w, number;
    bool selectable, regenerable;
    if (!file.ReadInt32(h) || !file.ReadInt32(w) || !file.ReadInt32(number) ||
        !file.ReadBool(selectable) || !file.ReadBool(regenerable))
        return false;
    // Nothing is stored until every field has been read and checked, so a refused record leaves
    // the item as it was.
    if (!IsSaneSize(h) || !IsSaneSize(w))
        return false;
    // Read into the same room every time: nearly every description is one already kept.
    thread_local std::string description;
    if (!file.ReadRawText(description, kFontDescriptionLimit))
        return false;
    height = h;
    width = w;
    questionNumber = number;
    isSelectable = selectable;
    canRegenerate = regenerable;
    wxFont parsed = FontDescription::Parse(description);
    thread_local std::shared_ptr<const std::string> lastDescription;
    // Consecutive items with the same description share one string. A new description gets its own
    // string, and earlier items keep the old one through their own pointers.
    if (!lastDescription || *lastDescription != description)
        lastDescription = std::make_shared<const std::string>(description);
    storedFontDescription = lastDescription;
    // A description that does not parse falls back to the default font.
    font = parsed.IsOk() ? parsed : DefaultFont();
    // Saved so that SaveBase can tell whether the font has been changed since it was read.
    fontAsRead = font;
    return true;
}
