#include "images/Pictures.h"

// A page marked with a red check.
extern const char showanswer_svg[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
<path d="M5 2h15l6 6v22H5z" fill="#fff" stroke="#333" stroke-width="2" stroke-linejoin="round"/>
<path d="M20 2v6h6" fill="none" stroke="#333" stroke-width="2"/>
<path d="M9 17l5 5.5 9-11" fill="none" stroke="#d32f2f" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>
</svg>)svg";
