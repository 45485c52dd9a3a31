#include "images/Pictures.h"

// Two arrows running round: build the questions again.
extern const char regenicon_svg[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
<path d="M26.3 12.2A11 11 0 0 0 5.7 12.2" fill="none" stroke="#2e7d32" stroke-width="3.5" stroke-linecap="round"/>
<path d="M1 10l4.7 7.5 5.3-7z" fill="#2e7d32"/>
<path d="M5.7 19.8A11 11 0 0 0 26.3 19.8" fill="none" stroke="#2e7d32" stroke-width="3.5" stroke-linecap="round"/>
<path d="M31 22l-4.7-7.5-5.3 7z" fill="#2e7d32"/>
</svg>)svg";
