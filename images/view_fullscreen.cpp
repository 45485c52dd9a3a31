#include "images/Pictures.h"

// A screen with its four corners pushed outward.
extern const char view_fullscreen_svg[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
<rect x="2" y="4" width="28" height="24" rx="2" fill="#e3f2fd" stroke="#37474f" stroke-width="2"/>
<path d="M6.5 14V8.5H12M25.5 14V8.5H20M6.5 18v5.5H12M25.5 18v5.5H20" fill="none" stroke="#1565c0" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>
</svg>)svg";
