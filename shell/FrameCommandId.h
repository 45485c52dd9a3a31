#pragma once

// The command ids of the main window's menus, tools and accelerator.
enum FrameCommandId
{
    ID_ABOUT = 1,
    ID_NEW = 2,
    ID_OPEN = 3,
    ID_SAVE = 4,
    ID_SAVE_AS = 5,
    ID_PRINT_PREVIEW = 6,
    ID_PRINT = 7,
    ID_PRINT_MULTIPLE = 8,
    ID_EXIT = 9,
    ID_CLOSE = 10,
    ID_UNDO = 11,
    ID_REDO = 12,
    ID_DOCUMENT_SPACING = 13,
    ID_INSERT_IMAGE = 14,
    ID_MODIFY_HEADING = 15,
    ID_SHOW_ANSWERS = 16,
    ID_REGENERATE = 17,
    ID_SHUFFLE = 18,
    ID_FULL_SCREEN = 19,
    ID_PREFERENCES = 20,
    ID_EXPORT_PDF = 21,
    ID_HELP = 22,
    ID_CHECK_UPDATES = 24,
    ID_SHOW_PANEL = 25,
    ID_SHOW_TOOLBAR = 26,
    ID_VERTICAL_VIEW = 27,
    // The toolbar's own window id, the source of its tool-enter events.
    ID_TOOLBAR = 28
};
