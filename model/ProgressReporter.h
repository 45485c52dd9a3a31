#pragma once

// Hears how far a long piece of work has come: writing a PDF, generating a crossword,
// regenerating, printing. The work reports (0, total) as it starts and (done, total) as it goes
// on; it is handed one by whoever asked for the work, for that work alone. What a report does
// (a bar on the screen, a line in a test) is the reporter's own business: the work never waits
// for it nor asks anything back.
class ProgressReporter
{
public:
    virtual ~ProgressReporter() = default;

    virtual void Report(int done, int total) = 0;

protected:
    ProgressReporter() = default;
    ProgressReporter(const ProgressReporter&) = default;
    ProgressReporter& operator=(const ProgressReporter&) = default;
};
