#include "images/Pictures.h"

// A printer with a sheet coming out: one of the system's printers.
extern const char printersavailable_svg[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
<rect x="3" y="13" width="26" height="11" rx="2" fill="#cfd8dc" stroke="#333" stroke-width="2"/>
<path d="M9 13V3h14v10" fill="#fff" stroke="#333" stroke-width="2" stroke-linejoin="round"/>
<rect x="8" y="20" width="16" height="10" fill="#fff" stroke="#333" stroke-width="2"/>
<path d="M11 24h10M11 27h7" stroke="#1f5fa8" stroke-width="2"/>
<circle cx="25" cy="17" r="1.5" fill="#2e7d32"/>
</svg>)svg";
