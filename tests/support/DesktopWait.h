#pragma once

#include <functional>

// Waiting for what the screen or the desktop is to show.
namespace DesktopWait
{
// A sanitised program on two busy cores may take seconds to map, paint or answer a key; only what
// never comes takes all of this.
constexpr int kDeadlineMilliseconds = 60000;

// Lets the toolkit run until done says so or the milliseconds have passed; whether done said so.
bool Until(const std::function<bool()>& done, int milliseconds = kDeadlineMilliseconds);
}
