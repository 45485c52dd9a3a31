#pragma once

// The program's own pictures, SVG text drawn on a 32 by 32 grid with strokes heavy enough to
// stay readable when rendered at 16 pixels. The art provider hands them out by name.
extern const char exporttopdf_svg[];
extern const char image_svg[];
extern const char mainicon_svg[];
extern const char modheading_svg[];
extern const char multiprinting_svg[];
extern const char pagespacing_svg[];
extern const char pdfprinter_svg[];
extern const char preferences_svg[];
extern const char printersavailable_svg[];
extern const char printpreview_svg[];
extern const char regenicon_svg[];
extern const char reload_svg[];
extern const char showanswer_svg[];
extern const char update_svg[];
extern const char view_fullscreen_svg[];

// Pictures of the start-up, the start prompt and the New Project dialog, each drawn at the size
// it is shown: the splash 558 by 336, the banner 300 by 64, the prompt's choices 32 by 32 and the
// project kinds 64 by 64.
extern const char splash_svg[];
extern const char welcome_svg[];
extern const char new32_svg[];
extern const char fileopen32_svg[];
extern const char quit32_svg[];
extern const char testquiz_svg[];
extern const char math_svg[];
extern const char crossword_svg[];
extern const char wordsearch_svg[];
