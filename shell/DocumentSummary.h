#pragma once

// What the information box beside the topic list shows of the open document, set by name so
// that the counts cannot trade places unseen:
//   DocumentSummary().Kind(kind).Questions(12).Pages(2).Version(1)
// A field left at -1 shows nothing, as with no document open.
struct DocumentSummary
{
    int kind = -1;
    // Questions, or words of a word puzzle.
    int questions = -1;
    int pages = -1;
    int version = -1;

    DocumentSummary& Kind(int value) { kind = value; return *this; }
    DocumentSummary& Questions(int value) { questions = value; return *this; }
    DocumentSummary& Pages(int value) { pages = value; return *this; }
    DocumentSummary& Version(int value) { version = value; return *this; }
};
