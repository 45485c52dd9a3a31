#include "images/Pictures.h"

// Two question blocks with the space between them measured.
extern const char pagespacing_svg[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
<rect x="2" y="2" width="28" height="8" rx="1" fill="#1f5fa8"/>
<rect x="2" y="22" width="28" height="8" rx="1" fill="#1f5fa8"/>
<path d="M16 12v8" stroke="#333" stroke-width="2"/>
<path d="M12 15l4-4 4 4M12 17l4 4 4-4" fill="none" stroke="#333" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"/>
</svg>)svg";
