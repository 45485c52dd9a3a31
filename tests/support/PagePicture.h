#pragma once

#include <wx/image.h>

class Page;

// A page as the page view shows it: drawn at the top-left corner on white, full size.
wxImage PagePicture(Page& page);
