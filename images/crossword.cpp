#include "images/Pictures.h"

// A crossword grid with letters in its white squares, drawn as strokes.
extern const char crossword_svg[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
<rect x="4" y="4" width="56" height="56" fill="#263238"/>
<g fill="#fff">
<rect x="6" y="20" width="12" height="12"/><rect x="20" y="20" width="12" height="12"/><rect x="34" y="20" width="12" height="12"/><rect x="48" y="20" width="10" height="12"/>
<rect x="34" y="6" width="12" height="12"/><rect x="34" y="34" width="12" height="12"/><rect x="34" y="48" width="12" height="10"/>
<rect x="6" y="34" width="12" height="12"/><rect x="6" y="48" width="12" height="10"/>
</g>
<path d="M9.38 22.5L10.69 29.5L12 26L13.31 29.5L14.62 22.5M26 22.5A2.62 3.5 0 1 0 26 29.5A2.62 3.5 0 1 0 26 22.5ZM37.38 29.5V22.5H41.62Q42.62 22.5 42.62 24.25Q42.62 26 41.62 26H37.38M40 26L42.62 29.5M50.38 22.5V29.5H53Q55.62 29.5 55.62 26Q55.62 22.5 53 22.5ZM37.38 15.5L40 8.5L42.62 15.5M38.69 13H41.31M42.62 36.5H37.38V43.5H42.62M37.38 40H41.62M9.38 43.5L12 36.5L14.62 43.5M10.69 41H13.31" fill="none" stroke="#1565c0" stroke-width="1.6" stroke-linecap="round" stroke-linejoin="round"/>
</svg>)svg";
