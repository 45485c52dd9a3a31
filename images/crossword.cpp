#include "images/Pictures.h"

// A crossword grid with letters in its white squares.
extern const char crossword_svg[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
<rect x="4" y="4" width="56" height="56" fill="#263238"/>
<g fill="#fff">
<rect x="6" y="20" width="12" height="12"/><rect x="20" y="20" width="12" height="12"/><rect x="34" y="20" width="12" height="12"/><rect x="48" y="20" width="10" height="12"/>
<rect x="34" y="6" width="12" height="12"/><rect x="34" y="34" width="12" height="12"/><rect x="34" y="48" width="12" height="10"/>
<rect x="6" y="34" width="12" height="12"/><rect x="6" y="48" width="12" height="10"/>
</g>
<g font-family="DejaVu Sans, Arial, sans-serif" font-size="10" font-weight="bold" fill="#1565c0" text-anchor="middle">
<text x="12" y="30">W</text><text x="26" y="30">O</text><text x="40" y="30">R</text><text x="53" y="30">D</text>
<text x="40" y="16">A</text><text x="40" y="44">E</text><text x="12" y="44">A</text>
</g>
</svg>)svg";
