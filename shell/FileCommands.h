#pragma once

#include <wx/string.h>

class MainFrame;

// The File menu's document commands, New, Open, Save, Save As and Close, with the questions they
// ask. The document itself stays the main window's: each command hands it over there.
class FileCommands
{
public:
    explicit FileCommands(MainFrame& frame);

    // The New dialog, and the document it describes made the open one.
    void CreateNewDocument();
    // The Open dialog; the chosen file's path or "".
    wxString PromptForFile();
    // Reads the document file, then closes the open document (asking the save question) and
    // shows the one read. A file that cannot be read is reported and changes nothing; so does a
    // Cancel in the save question. True when the file's document is open.
    bool OpenFile(const wxString& path);
    // Save to the document's file, or through Save As when it has none; true when it is on disk.
    bool SaveOpenDocument();
    bool SaveDocumentAs();
    // Writes the open document; on failure tells the user why, and the document stays unsaved.
    // When the document's own file changed on disk since it was opened or saved, asks first
    // whether to overwrite it, save under another name (Save As) or cancel.
    bool SaveCurrentDocument(const wxString& path, const wxString& name);
    // That question; wxID_YES overwrites, wxID_NO saves under another name, wxID_CANCEL.
    int AskChangedOnDisk(const wxString& path);
    // Asks the save question for an unsaved document; true when no document is open afterwards.
    bool Close();
    // The save question; the button pressed (wxID_YES, wxID_NO or wxID_CANCEL).
    int VerifyClose();
    // The save question on the way out; false when the program is to stay.
    bool MayExit();
    const wxString& GetCurrentPath() const { return currentPath; }

private:
    wxString DefaultFileName() const;
    void ReportShrunkItems(int shrunk);

    MainFrame& frame;
    // Set by Open and Save As, kept across Close.
    wxString currentPath;
};
