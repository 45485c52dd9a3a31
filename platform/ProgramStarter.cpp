#include "platform/ProgramStarter.h"

#include <string>

#include <wx/filefn.h>
#include <wx/utils.h>

namespace
{
class SystemProgramStarter : public ProgramStarter
{
public:
    bool Start(const wxString& program, const std::vector<wxString>& arguments, bool wait) override
    {
        if (!wxFileExists(program))
            return false;
        std::vector<std::wstring> words;
        words.push_back(program.ToStdWstring());
        for (const wxString& argument : arguments)
            words.push_back(argument.ToStdWstring());
        std::vector<const wchar_t*> argv;
        for (const std::wstring& word : words)
            argv.push_back(word.c_str());
        argv.push_back(nullptr);
        const long result = wxExecute(argv.data(), wait ? wxEXEC_SYNC : wxEXEC_ASYNC);
        // A synchronous run answers the exit code (-1: not started); an asynchronous one the
        // process id (0: not started).
        return wait ? result != -1 : result != 0;
    }
};

SystemProgramStarter systemStarter;
ProgramStarter* current = &systemStarter;
}

ProgramStarter& ProgramStarter::Current()
{
    return *current;
}

void ProgramStarter::SetForTesting(ProgramStarter* starter)
{
    current = starter ? starter : &systemStarter;
}
