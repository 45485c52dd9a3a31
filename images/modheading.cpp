#include "images/Pictures.h"

// A page whose heading bar is being written with a pencil.
extern const char modheading_svg[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
<rect x="3" y="2" width="20" height="27" fill="#fff" stroke="#333" stroke-width="2"/>
<rect x="6" y="5" width="14" height="6" fill="#1f5fa8"/>
<path d="M7 16h12M7 21h7" stroke="#888" stroke-width="2"/>
<path d="M14 30l1.5-6.5 11-11 5 5-11 11z" fill="#f2b33d" stroke="#6b4a10" stroke-width="1.5" stroke-linejoin="round"/>
<path d="M14 30l1.5-6.5 5 5z" fill="#333"/>
</svg>)svg";
