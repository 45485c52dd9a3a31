#include "images/Pictures.h"

// A math sheet: the four operation signs.
extern const char math_svg[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
<rect x="6" y="6" width="52" height="52" rx="6" fill="#e3f2fd" stroke="#1565c0" stroke-width="3"/>
<path d="M32 8v48M8 32h48" stroke="#1565c0" stroke-width="2"/>
<path d="M19 13v12M13 19h12" stroke="#c62828" stroke-width="4" stroke-linecap="round"/>
<path d="M39 19h12" stroke="#c62828" stroke-width="4" stroke-linecap="round"/>
<path d="M14.5 40.5l9 9M23.5 40.5l-9 9" stroke="#c62828" stroke-width="4" stroke-linecap="round"/>
<path d="M39 45h12" stroke="#c62828" stroke-width="4" stroke-linecap="round"/>
<circle cx="45" cy="39.5" r="2.4" fill="#c62828"/><circle cx="45" cy="50.5" r="2.4" fill="#c62828"/>
</svg>)svg";
