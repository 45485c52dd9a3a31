#pragma once

class TopicCommands;
struct TopicRow;

// How a topic row looks in the list.
enum TopicRowStyle
{
    TOPIC_ROW_TOPIC,   // bold heading: "Algebra", "Basic Math"
    TOPIC_ROW_GROUP,   // plain heading under a topic: "Equations", "Integers"
    TOPIC_ROW_ITEM     // an activatable row, shown behind four blanks
};

// What activating a row does; it reads its code and preset from the row.
using TopicRoute = void (*)(TopicCommands& commands, TopicRow const& row);

// One row of a topic list: what it shows, and what a double-click on it does.
struct TopicRow
{
    TopicRowStyle style;
    const char* label;
    // Null for headings, and for rows whose question kind is not part of the program yet.
    TopicRoute route;
    // The operation, exercise or equation type the row presets; -1 when it presets none.
    int code;
    // The directions (math rows) or main text (test rows) the row presets; empty when none.
    const char* preset;
};
