#pragma once

// The kind id that begins every question record; the same value is Question::questionType.
enum QuestionType
{
    QT_QUESTION = 1,
    QT_HEADING = 2,
    QT_CROSSWORD = 3,
    QT_WORDSEARCH = 4,
    QT_WORDBANK = 5,
    QT_EQUATIONPUZZLE = 6,
    QT_IMAGE = 7,
    QT_LABEL = 8,
    QT_ARITHMETIC = 9,
    QT_DECIMAL = 10,
    QT_FACTORING = 11,
    QT_FRACTION = 12,
    QT_MIXEDNUMBERS = 13,
    QT_STATISTICS = 14,
    QT_EQUATION = 15,
    QT_GRAPHING = 16,
    QT_CUSTOM = 17,
    QT_TRUEFALSE = 18,
    QT_MULTIPLECHOICE = 19,
    QT_MATCHING = 20,

    QT_FIRST = QT_QUESTION,
    QT_LAST = QT_MATCHING
};

// The project kind of a document; the same number is the topic list's kind and the entry of the
// new-project list.
enum ProjectKind
{
    PROJECT_NONE = -1,
    PROJECT_TEST = 0,
    PROJECT_MATH = 1,
    PROJECT_CROSSWORD = 2,
    PROJECT_WORDSEARCH = 3
};
