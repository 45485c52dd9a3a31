#pragma once

// The colour the minimal frame fills itself with, by which the start-up benchmark knows it is on
// the screen.
namespace MinimalFrameColour
{
constexpr unsigned char kRed = 0x2E;
constexpr unsigned char kGreen = 0x7D;
constexpr unsigned char kBlue = 0xB8;
}
