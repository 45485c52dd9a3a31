#include "images/Pictures.h"

// A framed landscape: sky, sun and hills.
extern const char image_svg[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
<rect x="2" y="5" width="28" height="22" rx="2" fill="#bfe3ff" stroke="#2d4f73" stroke-width="2"/>
<circle cx="22" cy="11.5" r="3.5" fill="#f5b800"/>
<path d="M3 26l8-11 6 7 4-4 8 8z" fill="#3f9b3f"/>
</svg>)svg";
