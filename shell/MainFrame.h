#pragma once

#include <memory>

#include <wx/frame.h>

#include "model/QuestionType.h"
#include "shell/ChangeRecorder.h"
#include "shell/UndoHistory.h"

class Document;
class FileCommands;
class FrameCommandBars;
class HelpCommands;
class PreferencesDialog;
class PrintingCommands;
class SpacingDialog;
class TopicChooser;
class Viewer;
class WorksheetCommands;
class wxDC;
class wxCloseEvent;
class wxEraseEvent;
class wxIdleEvent;
class wxMenuEvent;
class wxMenuItem;
class wxPaintEvent;
class wxSplitterWindow;

// The program's one window: a splitter with the topic panel above (or beside) the page view, the
// menus, the toolbar and the status bar. It owns the open document. Its commands come from one
// table (FrameCommandTable); the handlers stay short and hand the work on: the File commands to
// FileCommands, Regenerate, Shuffle and Insert Image to WorksheetCommands, the Help menu's to
// HelpCommands. FrameCommandBars builds the menus and the toolbar and enables their commands.
class MainFrame : public wxFrame, public ChangeRecorder
{
public:
    // The path is accepted for the start-up code's sake; the document is opened afterwards.
    MainFrame(const wxString& title, const wxPoint& pos, const wxSize& size, const wxString& path = wxString());
    ~MainFrame() override;

    // Fills the open document from the document file at path; false when the file is missing or
    // damaged.
    bool ReadDocument(const wxString& path);

    Document* GetDocument() const { return worksheet; }
    void SetDocument(Document* document) { worksheet = document; }

    // After every change to the open document: records an undo copy, lays the document out
    // again and hands it to the page view and the topic panel. New and Open call it once on the
    // fresh document to store its first copy.
    void RecordChangeAndShow() override;
    const UndoHistory& GetHistory() const { return history; }

    // The document's life: each answers whether it happened.
    void CreateNewDocument();
    // The Open dialog; the chosen file's path or "".
    wxString PromptForFile();
    // Reads the document file, then closes the open document (asking the save question) and
    // shows the one read. A file that cannot be read is reported and changes nothing; so does a
    // Cancel in the save question. True when the file's document is open.
    bool OpenFile(const wxString& path);
    // Writes the open document; on failure tells the user why, and the document stays unsaved.
    // When the document's own file changed on disk since it was opened or saved, asks first
    // whether to overwrite it, save under another name (Save As) or cancel.
    bool SaveCurrentDocument(const wxString& path, const wxString& name);
    // That question; wxID_YES overwrites, wxID_NO saves under another name, wxID_CANCEL.
    int AskChangedOnDisk(const wxString& path);
    // Asks the save question for an unsaved document; true when no document is open afterwards.
    bool OnClose();
    void CloseCurrentFile();
    // The save question; the button pressed (wxID_YES, wxID_NO or wxID_CANCEL).
    int VerifyClose();
    const wxString& GetCurrentPath() const;
    // A document just made or read: its first undo copy, the views and every command set.
    void ShowFreshDocument();
    // The open document is on disk under name: the history and Save follow.
    void MarkSaved(const wxString& name);

    // Where the updater and the help page are looked for: the program's folder unless a test
    // gives another.
    void SetProgramFolder(const wxString& folder);
    // The help page's file: beside the program as built, or in the installed data folder.
    wxString HelpPagePath() const;

    Viewer* GetViewer() const { return viewer; }
    wxSplitterWindow* GetSplitter() const { return splitter; }
    TopicChooser* GetTopicPanel() const { return topicChooser; }
    // NULL until Preferences is first used.
    PreferencesDialog* GetPreferencesDialog() const { return preferencesDialog; }
    // NULL until Document Spacing is first used; hidden while not in use.
    SpacingDialog* GetSpacingDialog() const { return spacer; }
    bool IsPanelShown() const { return panelShown; }
    bool IsToolbarShown() const { return toolbarShown; }
    bool IsVerticalView() const { return verticalView; }
    // Print, preview and export; also where a preview still open is closed before its document
    // goes (GetPrinting().ClosePreview()).
    PrintingCommands& GetPrinting() const { return *printing; }
    // The menus and the toolbar.
    FrameCommandBars& GetCommandBars() const { return *bars; }

    // Each sets the menu item and, while the toolbar exists, the tool of the same id.
    void EnableGeneralMenus(bool enable);
    void EnableSave(bool enable);
    void EnableUndo(bool enable);
    void EnableRedo(bool enable);
    void DisableActiveDocMenus();
    // These two set the menu item only: the tools stay as they are.
    void EnableShuffle(bool enable);
    void EnableRegen(bool enable);

    // The command handlers, bound through the command table.
    void OnNew(wxCommandEvent& event);
    void OnOpen(wxCommandEvent& event);
    void OnSave(wxCommandEvent& event);
    void OnSaveAs(wxCommandEvent& event);
    void OnCloseAFile(wxCommandEvent& event);
    void OnPrintPreview(wxCommandEvent& event);
    void OnPrint(wxCommandEvent& event);
    void OnMultiPrinting(wxCommandEvent& event);
    void OnExportPDF(wxCommandEvent& event);
    // Several versions of the open document, printed or exported; the document ends as it began.
    void MultiPrinting();
    void OnQuit(wxCommandEvent& event);
    void OnUndo(wxCommandEvent& event);
    void OnRedo(wxCommandEvent& event);
    void OnInsertImage(wxCommandEvent& event);
    void OnShowAnswers(wxCommandEvent& event);
    void OnModifyHeading(wxCommandEvent& event);
    void ShowPageSpacingDialog(wxCommandEvent& event);
    void OnHideToolbar(wxCommandEvent& event);
    void OnHidePanel(wxCommandEvent& event);
    void OnSplitHorizontal(wxCommandEvent& event);
    void RegenerateWorksheet(wxCommandEvent& event);
    void ShuffleWorksheet(wxCommandEvent& event);
    void OnPreferences(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnUpdate(wxCommandEvent& event);
    void OnFullScreen(wxCommandEvent& event);
    // The exit path: close box, File Exit and the start prompt's Quit.
    void OnWindowClose(wxCloseEvent& event);

    // The window's texts in the status bar.
    static const char* const kWelcomeText;
    static const char* const kHelpHintText;

private:
    void OnMenuClose(wxMenuEvent& event);
    void OnLeaveToolBar(wxCommandEvent& event);
    void OnPaint(wxPaintEvent& event);
    void PaintBackground(wxDC& dc);
    void OnEraseBackground(wxEraseEvent& event);
    void OnIdle(wxIdleEvent& event);

    wxMenuItem* MenuItem(int id) const;
    void SplitPanes();
    // Hands the open document to both views and sets the commands from the history.
    void ShowDocument();
    void ShowHistoryStates();
    void MarkAnswersShown(bool shown);
    // The topic panel's width beside the pages, and the panel fitted to it in that view.
    int TopicPaneWidth() const;
    void FitTopicPane();

    Document* worksheet = nullptr;
    UndoHistory history;
    // The history was settled and the blocks it freed are yet to be merged, in an idle moment of
    // their own.
    bool mergeFreedDue = false;
    wxSplitterWindow* splitter = nullptr;
    Viewer* viewer = nullptr;
    TopicChooser* topicChooser = nullptr;
    PreferencesDialog* preferencesDialog = nullptr;
    SpacingDialog* spacer = nullptr;
    bool panelShown = true;
    bool toolbarShown = true;
    bool verticalView = false;
    std::unique_ptr<PrintingCommands> printing;
    std::unique_ptr<FrameCommandBars> bars;
    std::unique_ptr<FileCommands> files;
    std::unique_ptr<HelpCommands> helpCommands;
    std::unique_ptr<WorksheetCommands> worksheetCommands;
};
