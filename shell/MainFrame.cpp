#include "shell/MainFrame.h"

#include "model/Document.h"
#include "shell/DocumentReader.h"
#include "shell/KindFactory.h"

MainFrame::MainFrame(const wxString& title, const wxPoint& pos, const wxSize& size)
    : wxFrame(nullptr, wxID_ANY, title, pos, size)
{
}

MainFrame::~MainFrame()
{
    delete worksheet;
}

bool MainFrame::ReadDocument(const wxString& path)
{
    if (!worksheet)
        return false;
    const bool ok = DocumentReader::ReadFile(path, *worksheet);
    Refresh();
    return ok;
}

Question* MainFrame::ReadQuestion(RecordReader& file, int type)
{
    return KindFactory::Read(file, type);
}
