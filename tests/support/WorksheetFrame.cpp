/*
 * Builds a shown main window holding a math worksheet and sends menu commands to it as a menu
 * click would. The constructor creates and shows the frame, fills a document with questions,
 * attaches it to the frame and only then names it. The destructor destroys the frame.
 */
#include "support/WorksheetFrame.h"

#include <wx/event.h>
#include <wx/utils.h>

#include "kinds/basic/Arithmetic.h"
#include "model/Document.h"
#include "shell/MainFrame.h"
#include "shell/WindowTitle.h"

WorksheetFrame::WorksheetFrame(int questions, const wxString& name)
{
    frame = new MainFrame("Slatewise 1.0", wxPoint(25, 25), wxSize(1024, 768));
    frame->Show();
    // Lets the newly shown frame handle its pending events before a document is attached.
    wxYield();
    document = new Document("", 1);
    document->SetProjID(PROJECT_MATH);
    document->AddHeading({"Unit 3", "Math", "Friday, March 6, 2026"});
    for (int i = 0; i < questions; ++i)
        document->Add(new Arithmetic(ArithmeticOptions().Operation(i % 3).Min(10).Max(99)));
    WindowTitle::Follow(*frame, *document);
    frame->SetDocument(document);
    frame->EnableGeneralMenus(true);
    frame->RecordChangeAndShow();
    document->SetName(name);
}

WorksheetFrame::~WorksheetFrame()
{
    frame->Destroy();
    // Destroy defers deleting a top-level window, so yielding gives the event loop a chance to
    // carry it out before the next test.
    wxYield();
}

void WorksheetFrame::Command(int id)
{
    wxCommandEvent event(wxEVT_MENU, id);
    // The frame is the source, so handlers that look at the event object see the window itself.
    event.SetEventObject(frame);
    frame->ProcessWindowEvent(event);
    // A file chooser answered in a test finishes its own work once the dialog is gone.
    wxYield();
}
