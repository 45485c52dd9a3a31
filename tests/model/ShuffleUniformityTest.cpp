// Printing several versions shuffles the worksheet again for each version: every order of a group
// of questions must come as often as chance says, the original order included.
#include <algorithm>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "model/Document.h"
#include "model/RandomSource.h"
#include "tests/model/ItemDoubles.h"

namespace
{
constexpr int kItems = 5;
constexpr int kOrders = 120;   // 5!
constexpr int kShuffles = 2000;
// The chi-square value with 119 degrees of freedom that chance exceeds once in a thousand runs.
constexpr double kChiSquareLimit = 172.5;

// The version order as the original index of each question, 0 to 4.
std::vector<int> OrderOf(const Document& document, const std::vector<Question*>& original)
{
    std::vector<int> order;
    for (int i = 2; i <= document.GetNumItems(); ++i)
        order.push_back(static_cast<int>(std::find(original.begin(), original.end(), document.GetQuestion(i)) -
                                         original.begin()));
    return order;
}
}

// A biased swap (an exchange with an entry below k only, never with itself) reaches a fifth of
// the orders and never gives a version in the original order; every test passed with it.
TEST(ShuffleUniformityTest, EveryOrderOfFiveQuestionsComesAsOftenAsChanceSays)
{
    ItemDoubles::Pool pool;
    Document document("quiz.swd", 1);
    document.AddHeading({"Assignment", "Math", "today"});
    std::vector<Question*> original;
    for (int i = 0; i < kItems; ++i)
    {
        original.push_back(pool.Make<ItemDoubles::Item>(pool, 17, 200, 200));
        document.Add(original.back());
    }

    RandomSource::Seed(20240513);
    std::map<std::vector<int>, int> seen;
    for (int version = 0; version < kShuffles; ++version)
    {
        document.Shuffle();
        const std::vector<int> order = OrderOf(document, original);
        ASSERT_TRUE(std::is_permutation(order.begin(), order.end(), std::vector<int>{0, 1, 2, 3, 4}.begin()));
        ++seen[order];
    }

    const double expected = static_cast<double>(kShuffles) / kOrders;
    double chiSquare = 0;
    std::vector<int> order{0, 1, 2, 3, 4};
    do
    {
        const double difference = seen[order] - expected;
        chiSquare += difference * difference / expected;
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(static_cast<size_t>(kOrders), seen.size()) << "every order comes";
    EXPECT_LT(chiSquare, kChiSquareLimit);
    const int unchanged = seen[{0, 1, 2, 3, 4}];
    EXPECT_GT(unchanged, 0) << "a version in the original order comes as often as any other";
}
