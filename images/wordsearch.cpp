#include "images/Pictures.h"

// A square of letters with one word circled.
extern const char wordsearch_svg[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
<rect x="4" y="4" width="56" height="56" rx="4" fill="#fff" stroke="#455a64" stroke-width="3"/>
<rect x="9" y="22" width="46" height="14" rx="7" fill="#fff59d" stroke="#f57f17" stroke-width="2"/>
<g font-family="DejaVu Sans Mono, Courier, monospace" font-size="11" font-weight="bold" fill="#37474f" text-anchor="middle">
<text x="16" y="18">Q</text><text x="27" y="18">Z</text><text x="38" y="18">M</text><text x="49" y="18">K</text>
<text x="16" y="33">F</text><text x="27" y="33">I</text><text x="38" y="33">N</text><text x="49" y="33">D</text>
<text x="16" y="48">J</text><text x="27" y="48">P</text><text x="38" y="48">X</text><text x="49" y="48">T</text>
</g>
</svg>)svg";
