#include "images/Pictures.h"

// A printer whose sheet is a red-labelled file: printing into one PDF file.
extern const char pdfprinter_svg[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
<rect x="3" y="13" width="26" height="11" rx="2" fill="#cfd8dc" stroke="#333" stroke-width="2"/>
<path d="M9 13V3h11l4 4v6" fill="#fff" stroke="#333" stroke-width="2" stroke-linejoin="round"/>
<rect x="8" y="20" width="16" height="10" fill="#fff" stroke="#333" stroke-width="2"/>
<rect x="10" y="22" width="12" height="6" rx="1" fill="#c62828"/>
</svg>)svg";
