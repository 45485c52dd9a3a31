#include "images/Pictures.h"

// A blank sheet with a star: a new project.
extern const char new32_svg[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
<path d="M6 3h14l6 6v20H6z" fill="#fff" stroke="#455a64" stroke-width="2" stroke-linejoin="round"/>
<path d="M20 3v6h6" fill="none" stroke="#455a64" stroke-width="2" stroke-linejoin="round"/>
<path d="M15 13l1.8 3.9 4.2.5-3.1 2.9.8 4.2-3.7-2.1-3.7 2.1.8-4.2-3.1-2.9 4.2-.5z" fill="#fbc02d" stroke="#f57f17" stroke-width="1"/>
</svg>)svg";
