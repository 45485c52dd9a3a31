/*
 * Opens a connection to an X display, lists the viewable top-level windows under its root and
 * copies a window's pixels into 0xRRGGBB values. The constructor installs an error handler that
 * ignores every X error, so a window that vanishes between Windows and Grab makes Grab return
 * empty Pixels instead of ending the process. Windows and Grab use the display as the constructor
 * left it, so callers check IsOpen before them, as StartUp does.
 */
#include "bench/ScreenLook.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace
{
// A window that went away between two requests is no error of ours.
int IgnoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

// One colour channel of a pixel, scaled to 0..255.
std::uint32_t Channel(unsigned long value, unsigned long mask)
{
    // A zero mask would leave no bit for the trailing-zero count below, whose result is undefined
    // for zero.
    if (mask == 0)
        return 0;
    // The shift moves the channel down to bit 0, and top is the channel's largest value. For a
    // 16-bit red mask 0xF800: shift is 11, top is 31, and a channel value of 16 scales to
    // 16*255/31 = 131.
    const int shift = __builtin_ctzl(mask);
    const unsigned long top = mask >> shift;
    return static_cast<std::uint32_t>(((value & mask) >> shift) * 255 / top);
}
}

ScreenLook::ScreenLook(const std::string& displayName)
{
    display = XOpenDisplay(displayName.c_str());
    if (display)
        XSetErrorHandler(IgnoreErrors);
}

ScreenLook::~ScreenLook()
{
    if (display)
        XCloseDisplay(display);
}

std::vector<ScreenLook::Shown> ScreenLook::Windows()
{
    std::vector<Shown> shown;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // XQueryTree gives the children in stacking order, bottom first; it fails only on a bad
    // window, and then the list stays empty.
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return shown;
    for (unsigned int i = 0; i < count; ++i)
    {
        XWindowAttributes attributes;
        // Unmapped windows and InputOnly windows have no pixels to grab, so they are left out.
        if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable ||
            attributes.c_class != InputOutput)
            continue;
        shown.push_back({children[i], attributes.x, attributes.y, attributes.width, attributes.height});
    }
    // Xlib allocated the children list, and it must be released with XFree.
    if (children)
        XFree(children);
    return shown;
}

ScreenLook::Pixels ScreenLook::Grab(const Shown& window)
{
    Pixels pixels;
    // This grabs the whole window from its origin. It returns null when the window is gone or not
    // viewable, and with the ignoring handler that shows up as empty Pixels.
    XImage* image = XGetImage(display, window.id, 0, 0, static_cast<unsigned>(window.width),
                              static_cast<unsigned>(window.height), AllPlanes, ZPixmap);
    if (!image)
        return pixels;
    pixels.width = image->width;
    pixels.height = image->height;
    // The width and height are multiplied as size_t so that a large window cannot overflow int.
    pixels.rgb.resize(static_cast<size_t>(image->width) * static_cast<size_t>(image->height));
    // Xvfb's 24-bit screens keep a pixel in 32 bits as 0x00RRGGBB: read directly; any other layout
    // goes through the masks.
    const bool direct = image->bits_per_pixel == 32 && image->red_mask == 0xFF0000 && image->green_mask == 0xFF00 &&
                        image->blue_mask == 0xFF && image->byte_order == LSBFirst;
    for (int y = 0; y < image->height; ++y)
    {
        // Rows start bytes_per_line apart, which can exceed width*4 because of padding. The uint32
        // view of a row is read only in the direct case.
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(image->data + static_cast<long>(y) * image->bytes_per_line);
        for (int x = 0; x < image->width; ++x)
        {
            std::uint32_t rgb;
            if (direct)
                rgb = row[x] & 0xFFFFFF;
            else
            {
                const unsigned long value = XGetPixel(image, x, y);
                rgb = (Channel(value, image->red_mask) << 16) | (Channel(value, image->green_mask) << 8) |
                      Channel(value, image->blue_mask);
            }
            // Pixels are stored row after row, the same indexing as Pixels::At.
            pixels.rgb[static_cast<size_t>(y) * static_cast<size_t>(image->width) + x] = rgb;
        }
    }
    // The image is freed only after every pixel has been copied out of it.
    XDestroyImage(image);
    return pixels;
}
