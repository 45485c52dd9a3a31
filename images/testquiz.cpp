#include "images/Pictures.h"

// A test sheet with ticked answer boxes.
extern const char testquiz_svg[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
<rect x="10" y="4" width="44" height="56" rx="3" fill="#fff" stroke="#455a64" stroke-width="3"/>
<rect x="16" y="12" width="9" height="9" fill="none" stroke="#455a64" stroke-width="2"/>
<rect x="16" y="27" width="9" height="9" fill="none" stroke="#455a64" stroke-width="2"/>
<rect x="16" y="42" width="9" height="9" fill="none" stroke="#455a64" stroke-width="2"/>
<path d="M17 16l3 3 6-8M17 46l3 3 6-8" fill="none" stroke="#2e7d32" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M30 16.5h18M30 31.5h14M30 46.5h16" stroke="#90a4ae" stroke-width="3" stroke-linecap="round"/>
</svg>)svg";
