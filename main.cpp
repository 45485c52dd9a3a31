#include "shell/WorksheetCreator.h"

wxIMPLEMENT_APP(WorksheetCreator);
