#include "images/Pictures.h"

// A round badge with a downward arrow: fetch the newest release.
extern const char update_svg[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
<circle cx="16" cy="16" r="14.5" fill="#1e88e5"/>
<path d="M16 7v13M10.5 14.5l5.5 5.5 5.5-5.5" fill="none" stroke="#fff" stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M9.5 24.5h13" stroke="#fff" stroke-width="3" stroke-linecap="round"/>
</svg>)svg";
