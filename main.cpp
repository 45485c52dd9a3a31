#include <vector>

#include <wx/app.h>
#include <wx/strconv.h>

#include "shell/WorksheetCreator.h"

wxIMPLEMENT_APP_NO_MAIN(WorksheetCreator);

int main(int argc, char** argv)
{
    WorksheetCreator::KeepArguments(argc, argv);
    // The toolkit converts its arguments by the locale and drops, with a warning, any it cannot
    // (a file name that is not UTF-8). The document's name is taken from the bytes kept above, so
    // the toolkit is given only what it can convert.
    std::vector<char*> given;
    for (int i = 0; i < argc; ++i)
        if (i == 0 || wxConvLocal.cMB2WC(argv[i]))
            given.push_back(argv[i]);
    int count = static_cast<int>(given.size());
    given.push_back(nullptr);
    return wxEntry(count, given.data());
}
