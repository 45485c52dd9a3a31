#pragma once

#include <map>
#include <string>
#include <vector>

// Some costs show only in a new process: what the toolkit does the first time (its first dialog,
// fonts read on first use), or memory the allocator was never asked for before. Benchmarks of such
// costs run their measuring part in a new process of this program, started for each measurement.
namespace FreshProcess
{
// A part's figures by name.
using Figures = std::map<std::string, double>;
// A measuring part: runs in the new process, with the toolkit started, and returns its figures;
// an empty result tells the parent the part failed (it says why on stderr).
using Part = Figures (*)(const std::vector<std::string>& arguments);

// Makes a part known by name; used as a static object beside the part.
struct Registration
{
    Registration(const char* name, Part part);
};

// Runs the named part in a new process of this program; its figures, or none with the reason in
// why when the process failed.
Figures Run(const std::string& name, const std::vector<std::string>& arguments, std::string& why);

// Each figure of the named part over several new processes, by the figure's name (after the
// prefix given).
using Series = std::map<std::string, std::vector<double>>;
// Runs the named part in that many new processes, one after another, adding their figures to
// series; false, with the reason in why, when a process failed.
bool RunEach(const std::string& name, const std::vector<std::string>& arguments, int processes, Series& series,
             std::string& why, const std::string& prefix = std::string());

// For the program's main, once the toolkit runs: true when the command line asks for a part; the
// part has then run, printed its figures, and exitCode is what the process returns.
bool RunPartIfAsked(int argc, char** argv, int& exitCode);
}
