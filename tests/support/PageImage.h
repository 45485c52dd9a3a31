#pragma once

#include <wx/image.h>

class Document;

// A laid-out page of the document drawn at full size on white, as the page view draws it.
wxImage PageImage(Document& document, int number);
