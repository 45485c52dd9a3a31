#include "images/Pictures.h"

// The start prompt's banner; StartPictures writes the greeting on it.
extern const char welcome_svg[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="64" viewBox="0 0 300 64">
<rect width="300" height="64" rx="8" fill="#1e5aa8"/>
<rect x="10" y="10" width="36" height="44" rx="3" fill="#37474f" stroke="#8d6e63" stroke-width="3"/>
<path d="M17 22h16M17 32h22M17 42h12" stroke="#eceff1" stroke-width="3" stroke-linecap="round"/>
</svg>)svg";
