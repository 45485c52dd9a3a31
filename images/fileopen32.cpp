#include "images/Pictures.h"

// An open folder: an existing project.
extern const char fileopen32_svg[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
<path d="M3 7h9l3 3h12v4H3z" fill="#f9a825" stroke="#8d5a00" stroke-width="1.5" stroke-linejoin="round"/>
<path d="M3 27l4-13h23l-4 13z" fill="#fdd835" stroke="#8d5a00" stroke-width="1.5" stroke-linejoin="round"/>
<path d="M3 7v20" stroke="#8d5a00" stroke-width="1.5"/>
</svg>)svg";
