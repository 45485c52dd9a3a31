#include "images/Pictures.h"

// Three pages stacked: several printed versions.
extern const char multiprinting_svg[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
<rect x="12" y="2" width="17" height="20" fill="#fff" stroke="#333" stroke-width="2"/>
<rect x="8" y="6" width="17" height="20" fill="#fff" stroke="#333" stroke-width="2"/>
<rect x="3" y="10" width="18" height="20" fill="#fff" stroke="#333" stroke-width="2"/>
<path d="M7 16h10M7 20h10M7 24h6" stroke="#1f5fa8" stroke-width="2"/>
</svg>)svg";
