#include "quiz/QuizTestSupport.h"

#include "kinds/basic/KindRecordTest.h"

namespace QuizTestSupport
{
void ExpectEveryCutShortRecordRefused(Question& question)
{
    const std::vector<unsigned char> bytes = SaveRecord(question);
    for (size_t length = 0; length < bytes.size(); ++length)
    {
        const std::vector<unsigned char> prefix(bytes.begin(), bytes.begin() + static_cast<long>(length));
        EXPECT_EQ(nullptr, ReadRecord(prefix, true)) << "cut to " << length << " of " << bytes.size();
    }
}
}
