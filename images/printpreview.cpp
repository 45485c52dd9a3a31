#include "images/Pictures.h"

// A page under a magnifying glass.
extern const char printpreview_svg[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
<path d="M5 2h14l6 6v21H5z" fill="#fff" stroke="#333" stroke-width="2" stroke-linejoin="round"/>
<path d="M19 2v6h6" fill="none" stroke="#333" stroke-width="2"/>
<path d="M9 11h10M9 15h7" stroke="#888" stroke-width="2"/>
<circle cx="18" cy="20" r="6" fill="#d6ebff" stroke="#1f5fa8" stroke-width="3"/>
<path d="M22.5 24.5L29 31" stroke="#1f5fa8" stroke-width="4" stroke-linecap="round"/>
</svg>)svg";
