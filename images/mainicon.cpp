#include "images/Pictures.h"

// The program: a school slate in its wooden frame, with chalk sums and a check.
extern const char mainicon_svg[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
<rect x="1" y="3" width="30" height="26" rx="3" fill="#a0522d"/>
<rect x="4" y="6" width="24" height="20" rx="1" fill="#2f4f3f"/>
<path d="M7.5 12h6M10.5 9v6M17 12h6M8 20l3 3 6.5-7" fill="none" stroke="#f4f4ea" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"/>
</svg>)svg";
