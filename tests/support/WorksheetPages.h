#pragma once

#include <vector>
#include <wx/image.h>

class Document;

namespace TestSupport
{
// Every page of the laid-out document drawn on white at full size, as the page view draws it.
std::vector<wxImage> DrawPages(Document& document);
}
