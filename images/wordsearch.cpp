#include "images/Pictures.h"

// A square of letters, drawn as strokes, with one word circled.
extern const char wordsearch_svg[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
<rect x="4" y="4" width="56" height="56" rx="4" fill="#fff" stroke="#455a64" stroke-width="3"/>
<rect x="9" y="22" width="46" height="14" rx="7" fill="#fff59d" stroke="#f57f17" stroke-width="2"/>
<path d="M13 10H19L13 18H19M24 10H30M27 10V18M35 18V10L38 14L41 10V18M46 10V18M52 10L46 14L52 18M19 25H13V33M13 29H18M27 25V33M25 25H29M25 33H29M35 33V25L41 33V25M46 25V33H49Q52 33 52 29Q52 25 49 25ZM13 40V48M19 40V48M13 44H19M24 40L27 48L30 40M35 40L41 48M41 40L35 48M46 40V48H52" fill="none" stroke="#37474f" stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round"/>
</svg>)svg";
