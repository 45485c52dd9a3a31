#include "images/Pictures.h"

// A page with a red label and an arrow leading out of it.
extern const char exporttopdf_svg[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
<path d="M5 2h13l6 6v22H5z" fill="#fff" stroke="#333" stroke-width="2" stroke-linejoin="round"/>
<path d="M18 2v6h6" fill="none" stroke="#333" stroke-width="2"/>
<rect x="2" y="13" width="15" height="11" rx="1.5" fill="#c62828"/>
<path d="M5 18.5h9" stroke="#fff" stroke-width="2"/>
<path d="M18 18.5h11M25 14l4.5 4.5L25 23" fill="none" stroke="#c62828" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>
</svg>)svg";
