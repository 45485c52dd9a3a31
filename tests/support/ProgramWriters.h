#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>
#include <wx/string.h>

// Every writer of the program, as the program calls it (the document, its PDF, a word list, the
// question bank's append and rewrite, the word database's append), each with what a file it writes
// may have held before, for the tables that try them all on one path.
class ProgramWriters
{
public:
    struct Writer
    {
        const char* name;
        std::vector<unsigned char> old;   // what such a file may hold before
        bool addsInPlace;                 // adds to the file where it is, so it can never replace it
        // Writes the file at path; false with the reason.
        std::function<bool(const wxString& path, wxString& error)> write;
    };

    ProgramWriters();
    ~ProgramWriters();
    ProgramWriters(const ProgramWriters&) = delete;
    ProgramWriters& operator=(const ProgramWriters&) = delete;

    const std::vector<Writer>& All() const { return writers; }

private:
    struct Material;
    std::unique_ptr<Material> material;
    std::vector<Writer> writers;
};
