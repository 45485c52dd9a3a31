#include "images/Pictures.h"

// The start-up picture: a slate board with a worksheet. The name and version are written on it
// by StartPictures, as the SVG renderer draws no text.
extern const char splash_svg[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="558" height="336" viewBox="0 0 558 336">
<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#1e5aa8"/><stop offset="1" stop-color="#0d2f5e"/></linearGradient></defs>
<rect width="558" height="336" fill="url(#sky)"/>
<rect x="28" y="40" width="210" height="256" rx="6" fill="#8d6e63"/>
<rect x="40" y="52" width="186" height="232" rx="3" fill="#37474f"/>
<path d="M60 90h60M60 120h110M60 150h80M60 180h120M60 210h70" stroke="#eceff1" stroke-width="5" stroke-linecap="round" opacity="0.85"/>
<path d="M150 232l20 20 38-48" fill="none" stroke="#ffd54f" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>
<rect x="166" y="70" width="118" height="152" fill="#fff" transform="rotate(8 225 146)"/>
<g transform="rotate(8 225 146)" stroke="#90a4ae" stroke-width="3" stroke-linecap="round">
<path d="M180 92h90M180 110h70M180 128h84M180 146h60M180 164h88M180 182h66M180 200h78"/>
</g>
</svg>)svg";
