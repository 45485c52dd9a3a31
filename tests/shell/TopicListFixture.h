#pragma once

#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/listctrl.h>

#include "model/Document.h"
#include "model/Heading.h"
#include "shell/ChangeRecorder.h"
#include "shell/DocumentInfoPanel.h"
#include "shell/TopicList.h"
#include "tests/shell/FrameDriver.h"

// Stands in for the main window: counts the undo copies asked for, and lays the document out
// as the main window does.
class CountingRecorder : public ChangeRecorder
{
public:
    void RecordChangeAndShow() override
    {
        ++copies;
        if (document)
            document->SetLayout();
    }
    int copies = 0;
    Document* document = nullptr;
};

// A topic list with its info box on the test frame, and documents that live to the end of the
// test.
class TopicListFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        info = new DocumentInfoPanel(wxTheApp->GetTopWindow());
        list = new TopicList(wxTheApp->GetTopWindow(), info, nullptr, &recorder);
    }
    void TearDown() override
    {
        list->Destroy();
        info->Destroy();
        // A document touches its items when it goes: before the items of a derived fixture go.
        documents.clear();
    }

    // A fresh document of a kind, holding only its heading.
    Document* NewDocument(int kind)
    {
        auto* document = new Document("", 1);
        document->SetProjID(kind);
        document->Add(new Heading());
        documents.emplace_back(document);
        return document;
    }

    // A fresh document of a kind, open in the list and laid out by the recorder's changes.
    Document* OpenProject(int kind)
    {
        Document* document = NewDocument(kind);
        list->SetDocument(document);
        list->Set(kind);
        recorder.document = document;
        return document;
    }

    // Activates a row as a double-click or Enter does.
    void Activate(long row) { FrameDriver::ActivateRow(*list, row); }

    // The row of an item label, as the list shows it.
    long RowOf(const char* label)
    {
        for (long i = 0; i < list->GetItemCount(); ++i)
            if (list->GetItemText(i) == "    " + wxString(label))
                return i;
        ADD_FAILURE() << label << " is not in the list";
        return -1;
    }

    CountingRecorder recorder;
    DocumentInfoPanel* info = nullptr;
    TopicList* list = nullptr;
    std::vector<std::unique_ptr<Document>> documents;
};
