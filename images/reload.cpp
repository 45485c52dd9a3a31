#include "images/Pictures.h"

// Two crossing arrows: the questions change places.
extern const char reload_svg[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
<path d="M2 9h6c7 0 8 14 15 14h2M2 23h6c7 0 8-14 15-14h2" fill="none" stroke="#6a1b9a" stroke-width="3"/>
<path d="M24 3.5l7 5.5-7 5.5zM24 17.5l7 5.5-7 5.5z" fill="#6a1b9a"/>
</svg>)svg";
