#pragma once

#include "bench/FreshProcess.h"

class MainFrame;
class wxWindow;

// What a measurement in a new process needs to meet the program as a teacher does: the main
// window started as the program starts it, and clocks for what the process spends.
namespace FreshProgram
{
// The main window built behind the splash and shown, without the splash's pause (which would
// only add idle time).
MainFrame* StartMainWindow();
// Closes the main window and hands back the figures, or none when the part did not go as the
// teacher's work goes: failure says how, on the error output.
FreshProcess::Figures Close(MainFrame* frame, FreshProcess::Figures figures, bool failed, const char* failure);
// Lets the windows idle this long, as they do while the teacher looks and points.
void LetWindowsIdle(long milliseconds);
// The processor time of the whole process (every thread), and the wall clock, in milliseconds.
double ProcessCpuMs();
double RealMs();
// Presses the button with the id inside the window, as a click does.
void PressButton(wxWindow& window, int id);
}
