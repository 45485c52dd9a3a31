#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct _XDisplay;

// What the windows of a display show, read from outside the programs that own them: the
// top-level windows on the screen and their pixels.
class ScreenLook
{
public:
    struct Shown
    {
        unsigned long id = 0;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    struct Pixels
    {
        int width = 0;
        int height = 0;
        // 0xRRGGBB, row after row.
        std::vector<std::uint32_t> rgb;

        std::uint32_t At(int x, int y) const { return rgb[static_cast<size_t>(y) * static_cast<size_t>(width) + x]; }
    };

    explicit ScreenLook(const std::string& displayName);
    ~ScreenLook();
    ScreenLook(const ScreenLook&) = delete;
    ScreenLook& operator=(const ScreenLook&) = delete;

    bool IsOpen() const { return display != nullptr; }
    // The top-level windows mapped on the screen, bottom first.
    std::vector<Shown> Windows();
    // What the window shows now; empty when it is gone.
    Pixels Grab(const Shown& window);

private:
    _XDisplay* display = nullptr;
};
