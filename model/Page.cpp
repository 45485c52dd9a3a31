#include "model/Page.h"

wxIMPLEMENT_DYNAMIC_CLASS(Page, wxObject);
