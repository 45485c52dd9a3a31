#pragma once

#include <wx/object.h>

// One Letter page of a laid-out document, 816 by 1056 page pixels.
class Page : public wxObject
{
public:
    static constexpr int kWidth = 816;
    static constexpr int kHeight = 1056;
    static constexpr int kMargin = 25;

    Page() = default;
    explicit Page(int number) : pageNumber(number) {}

    int GetPageNumber() const { return pageNumber; }

private:
    int pageNumber = 1;

    wxDECLARE_DYNAMIC_CLASS(Page);
};
