#include "images/Pictures.h"

// A door with an arrow leaving it: quit.
extern const char quit32_svg[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
<path d="M4 3h14v26H4z" fill="#8d6e63" stroke="#4e342e" stroke-width="2" stroke-linejoin="round"/>
<circle cx="14.5" cy="16" r="1.6" fill="#ffd54f"/>
<path d="M16 16h13M24 10.5l5.5 5.5-5.5 5.5" fill="none" stroke="#c62828" stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round"/>
</svg>)svg";
