#pragma once

#include <wx/app.h>
#include <wx/listctrl.h>

#include "model/Document.h"
#include "shell/MainFrame.h"
#include "shell/TopicList.h"
#include "shell/WindowTitle.h"

// Works the main window as the program and the user do, for tests of the whole window.
namespace FrameDriver
{
// The main window at the place and size the program gives it, shown.
inline MainFrame* NewMainFrame()
{
    auto* frame = new MainFrame("Slatewise 1.0", wxPoint(25, 25), wxSize(1024, 768));
    frame->Show();
    wxYield();
    return frame;
}

// Hands a new document to the window as New and Open do; the window owns it from then on.
inline void OpenInFrame(MainFrame& frame, Document* document)
{
    WindowTitle::Follow(frame, *document);
    frame.SetDocument(document);
    frame.EnableGeneralMenus(true);
    frame.RecordChangeAndShow();
}

// A menu command or tool, as the user gives it.
inline void Command(MainFrame& frame, int id)
{
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(&frame);
    frame.ProcessWindowEvent(event);
}

// Activates a row of the topic list as a double-click or Enter does.
inline void ActivateRow(TopicList& list, long row)
{
    wxListEvent event(wxEVT_LIST_ITEM_ACTIVATED, TopicList::ID_LIST);
    event.SetEventObject(&list);
    event.m_itemIndex = row;
    event.m_item.SetId(row);
    event.m_item.SetText(list.GetItemText(row));
    list.ProcessWindowEvent(event);
}
}
