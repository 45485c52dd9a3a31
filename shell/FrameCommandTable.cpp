/*
 * Builds the main window's command table once and answers lookups on it. Each row ties an id to
 * its menu, label, help text, tooltip, pictures, document rule and MainFrame handler.
 * FrameCommandBars walks Rows for the menu bar and for enabling, and ToolOrder with Find for the
 * toolbar. Rows and ToolOrder return references to function-local statics that are never changed
 * afterwards, so references and the row pointers Find returns stay valid for the rest of the
 * program.
 */
#include "shell/FrameCommandTable.h"

#include "images/SlatewiseArtProvider.h"
#include "shell/FrameCommandId.h"
#include "shell/MainFrame.h"

namespace
{
using Art = SlatewiseArtProvider;

// Id 0 and kind wxITEM_SEPARATOR make IsSeparator true. A null tooltip makes HasTool false.
// needsDocument is false and there is no handler, so enabling and Find both pass over these rows.
FrameCommand Separator(FrameMenu menu)
{
    return {0, menu, "", "", wxITEM_SEPARATOR, false, nullptr, wxArtID(), wxArtID(), false, nullptr};
}

// doc and always fill needsDocument: doc rows are enabled only while a document is open. An empty
// art id ("none") as menuPicture means the item shows no picture. A null tooltip means the command
// has no tool.
std::vector<FrameCommand> BuildRows()
{
    const FrameMenu file = FrameMenu::File;
    const FrameMenu edit = FrameMenu::Edit;
    const FrameMenu view = FrameMenu::View;
    const FrameMenu project = FrameMenu::Project;
    const FrameMenu help = FrameMenu::Help;
    const wxItemKind plain = wxITEM_NORMAL;
    const wxItemKind check = wxITEM_CHECK;
    const bool doc = true;
    const bool always = false;
    const wxArtID none;
    // CreateMenu starts a new menu whenever a row's menu differs from the previous row's, so each
    // menu's rows must stay together. If a File row came after the Edit rows, a second File menu
    // would appear. The checked flag matters only for check rows, where CreateMenu applies it;
    // Show Toolbar and Show Panel therefore start ticked.
    return {
        {ID_NEW, file, "  New Project", "Create a new document.", plain, false, "New", wxART_NEW, wxART_NEW,
         always, &MainFrame::OnNew},
        Separator(file),
        {ID_OPEN, file, "  Open", "Open an existing document.", plain, false, "Open", wxART_FILE_OPEN,
         wxART_FILE_OPEN, always, &MainFrame::OnOpen},
        {ID_SAVE, file, "  Save", "Save the document.", plain, false, "Save", wxART_FILE_SAVE, wxART_FILE_SAVE,
         doc, &MainFrame::OnSave},
        {ID_SAVE_AS, file, "  Save As", "Give the document a name.", plain, false, "Save As", wxART_FILE_SAVE_AS,
         wxART_FILE_SAVE_AS, doc, &MainFrame::OnSaveAs},
        {ID_CLOSE, file, "  Close", "Close the current document.", plain, false, "Close", wxART_CLOSE,
         wxART_CLOSE, doc, &MainFrame::OnCloseAFile},
        Separator(file),
        {ID_PRINT_PREVIEW, file, "  Print Preview", "Preview the document.", plain, false, "Print Preview",
         Art::kPrintPreview, Art::kPrintPreview, doc, &MainFrame::OnPrintPreview},
        {ID_PRINT, file, "  Print", "Print.", plain, false, "Print", wxART_PRINT, wxART_PRINT, doc,
         &MainFrame::OnPrint},
        {ID_PRINT_MULTIPLE, file, "  Print Multiple Versions", "Create and print multiple versions of the document.",
         plain, false, nullptr, none, Art::kMultiplePrinting, doc, &MainFrame::OnMultiPrinting},
        Separator(file),
        {ID_EXPORT_PDF, file, "  Export to PDF", "Save the document in Portable Document Format.", plain, false,
         nullptr, none, Art::kExportToPdf, doc, &MainFrame::OnExportPDF},
        Separator(file),
        {ID_EXIT, file, "  Exit", "Exit Slatewise.", plain, false, nullptr, none, wxART_QUIT, always,
         &MainFrame::OnQuit},

        {ID_UNDO, edit, "  Undo", "Undo last action.", plain, false, "Undo", wxART_UNDO, wxART_UNDO, always,
         &MainFrame::OnUndo},
        {ID_REDO, edit, "  Redo", "Redo last action.", plain, false, "Redo", wxART_REDO, wxART_REDO, always,
         &MainFrame::OnRedo},
        Separator(edit),
        {ID_INSERT_IMAGE, edit, " Insert Image", "Insert an image into the document.", plain, false,
         "Insert Image", Art::kImage, Art::kImage, doc, &MainFrame::OnInsertImage},
        {ID_SHOW_ANSWERS, edit, " Show Answers", "Display the answers to each question in the document.", check,
         false, "Show Answers", Art::kShowAnswers, none, doc, &MainFrame::OnShowAnswers},
        Separator(edit),
        {ID_MODIFY_HEADING, edit, "  Modify Heading", "Edit the document heading.", plain, false, nullptr, none,
         Art::kModifyHeading, doc, &MainFrame::OnModifyHeading},
        {ID_DOCUMENT_SPACING, edit, "  Document Spacing", "Set the spacing between questions.", plain, false,
         "Document Spacing", Art::kPageSpacing, Art::kPageSpacing, doc, &MainFrame::ShowPageSpacingDialog},

        {ID_SHOW_TOOLBAR, view, "  Show Toolbar", "Show the toolbar.", check, true, nullptr, none, none, always,
         &MainFrame::OnHideToolbar},
        {ID_SHOW_PANEL, view, "  Show Panel", "Show the panel.", check, true, nullptr, none, none, always,
         &MainFrame::OnHidePanel},
        Separator(view),
        {ID_VERTICAL_VIEW, view, "  Vertical View", "Align the panel vertically.", check, false, nullptr, none,
         none, always, &MainFrame::OnSplitHorizontal},

        {ID_REGENERATE, project, "Regenerate", "Regenerate the questions in the document.", plain, false,
         "Regenerate", Art::kRegenerate, Art::kRegenerate, doc, &MainFrame::RegenerateWorksheet},
        {ID_SHUFFLE, project, "Shuffle", "Reorder the questions in the document.", plain, false, "Shuffle",
         Art::kShuffle, Art::kShuffle, doc, &MainFrame::ShuffleWorksheet},
        Separator(project),
        {ID_PREFERENCES, project, "Preferences", "Set crossword and word search preferences.", plain, false,
         nullptr, none, Art::kPreferences, always, &MainFrame::OnPreferences},

        {ID_HELP, help, "  Help", "Launch the help website.", plain, false, nullptr, none, wxART_HELP, always,
         &MainFrame::OnHelp},
        {ID_ABOUT, help, "  About", "About Slatewise.", plain, false, nullptr, none, wxART_INFORMATION, always,
         &MainFrame::OnAbout},
        Separator(help),
        {ID_CHECK_UPDATES, help, "  Check for Updates", "Get the latest release of Slatewise.", plain, false,
         nullptr, none, Art::kUpdate, always, &MainFrame::OnUpdate},

        {ID_FULL_SCREEN, FrameMenu::None, "", "Maximize the window.", plain, false, "Full Screen", Art::kFullScreen,
         none, always, &MainFrame::OnFullScreen},
    };
}
}

// Built on the first call; C++ initialises the local static once, even if two threads call at the
// same moment.
const std::vector<FrameCommand>& FrameCommandTable::Rows()
{
    static const std::vector<FrameCommand> rows = BuildRows();
    return rows;
}

// Every nonzero id here has a row with a tooltip and a tool picture, which CreateToolBar reads
// through Find without checking for NULL. Print Multiple Versions and Export to PDF have menu
// pictures only, so they appear in the menus but not on the toolbar.
const std::vector<int>& FrameCommandTable::ToolOrder()
{
    static const std::vector<int> order = {
        ID_NEW, 0, ID_OPEN, ID_SAVE, ID_SAVE_AS, ID_CLOSE, ID_PRINT_PREVIEW, ID_PRINT, 0, ID_UNDO, ID_REDO, 0,
        ID_DOCUMENT_SPACING, ID_INSERT_IMAGE, ID_SHOW_ANSWERS, ID_REGENERATE, ID_SHUFFLE, 0, ID_FULL_SCREEN};
    return order;
}

// A linear scan that returns the first row with the id. Separators are skipped, so Find(0) is
// NULL; so is any id without a row, such as ID_TOOLBAR.
const FrameCommand* FrameCommandTable::Find(int id)
{
    for (const FrameCommand& row : Rows())
        if (!row.IsSeparator() && row.id == id)
            return &row;
    return nullptr;
}

// Titles are untranslated UTF-8; callers pass them through the translation lookup. FrameMenu::None
// has no menu and gets "".
const char* FrameCommandTable::MenuTitle(FrameMenu menu)
{
    switch (menu)
    {
    case FrameMenu::File:
        return "File";
    case FrameMenu::Edit:
        return "Edit";
    case FrameMenu::View:
        return "View";
    case FrameMenu::Project:
        return "Project";
    case FrameMenu::Help:
        return "Help";
    case FrameMenu::None:
        break;
    }
    return "";
}
