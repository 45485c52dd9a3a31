#include "images/Pictures.h"

// A gear wheel.
extern const char preferences_svg[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
<g fill="#546e7a">
<rect x="13" y="1" width="6" height="30" rx="1"/>
<rect x="13" y="1" width="6" height="30" rx="1" transform="rotate(45 16 16)"/>
<rect x="13" y="1" width="6" height="30" rx="1" transform="rotate(90 16 16)"/>
<rect x="13" y="1" width="6" height="30" rx="1" transform="rotate(135 16 16)"/>
<circle cx="16" cy="16" r="11"/>
</g>
<circle cx="16" cy="16" r="4.5" fill="#fff"/>
</svg>)svg";
