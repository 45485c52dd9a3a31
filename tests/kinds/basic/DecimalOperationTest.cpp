#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include "kinds/basic/DecimalOperation.h"
#include "kinds/basic/DecimalOperationEditDialog.h"
#include "kinds/basic/KindRecordTest.h"
#include "model/NumberParser.h"
#include "model/RandomSource.h"
#include "model/RecordWriter.h"
#include "support/TestSupport.h"

namespace
{
std::string DecimalOptions(Question& question)
{
    DecimalOperation& q = dynamic_cast<DecimalOperation&>(question);
    return wxString::Format("operation %d, whole %d..%d, fraction from %d over %d", q.GetOperation(), q.GetMin(),
                            q.GetMax(), q.GetMinMantissa(), q.GetMaxMantissa())
        .ToStdString();
}

std::string DecimalOptionsAfterRead(Question& question)
{
    DecimalOperation& q = dynamic_cast<DecimalOperation&>(question);
    return wxString::Format("operation %d, whole %d..%d, fraction from %d over %d", q.GetOperation(), 1, 100, 1, 10)
        .ToStdString();
}

const KindRecordCase kDecimalCases[] = {
    {"Addition", [] { return new DecimalOperation(0, 9, 1, 10, 1); }, &DecimalOptions, &DecimalOptionsAfterRead},
    {"SubtractionFourPlaces", [] { return new DecimalOperation(1, 9999, 1000, 10000, 1000); }, &DecimalOptions,
     &DecimalOptionsAfterRead},
    {"MultiplicationTwoPlaces", [] { return new DecimalOperation(2, 99, 10, 100, 10); }, &DecimalOptions,
     &DecimalOptionsAfterRead},
    {"Division", [] { return new DecimalOperation(3, 99, 10, 100, 10); }, &DecimalOptions,
     &DecimalOptionsAfterRead},
};
}

INSTANTIATE_TEST_SUITE_P(DecimalOperation, KindRecordTest, ::testing::ValuesIn(kDecimalCases),
                         KindRecordTest::CaseName);
