#pragma once

#include <functional>
#include <memory>

class wxProgressDialog;

// The progress dialog a teacher sees while a document is written to PDF, one step a page: hand
// Report() to DocumentBase::ExportToPDF. The dialog goes with this object.
class ExportProgress
{
public:
    ExportProgress();
    ~ExportProgress();
    ExportProgress(const ExportProgress&) = delete;
    ExportProgress& operator=(const ExportProgress&) = delete;

    std::function<void(int done, int total)> Report();

private:
    std::unique_ptr<wxProgressDialog> dialog;
};
