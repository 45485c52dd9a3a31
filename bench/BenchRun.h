#pragma once

// How the benchmark program was asked to run. "--once" (the test run) measures nothing: it only
// shows that every benchmark runs to its end, so each runs one iteration, and a benchmark that
// repeats inside its iteration (new processes, launches of the program) does so once.
namespace BenchRun
{
// Takes "--once" off the command line, before the benchmark library reads it.
void ReadOnceFlag(int& argc, char** argv);
bool Once();
// How many times to repeat inside an iteration: measured, or 1 under "--once".
int Repeats(int measured);
// How many entries to build for a benchmark of a large file or list: measured, or at most 10,000
// under "--once", where the larger sizes would only repeat the same work for minutes in the
// sanitized test build.
long Size(long measured);
}
