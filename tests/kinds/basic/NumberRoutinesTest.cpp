/*
 * Tests the number routines of FactoringIntegers: greatest common factor of two and of three
 * numbers, least common multiple, the split into two factors, prime factorization trees, and
 * FactorTree ownership. Fixed tables pin signs and edge cases, and brute-force loops over every
 * small input act as oracles for the faster routines. Trees are compared as text shapes and walked
 * by a recursive checker that multiplies their leaves back to the number.
 */
#include <array>
#include <algorithm>
#include <climits>
#include <memory>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "kinds/basic/FactorTree.h"
#include "kinds/basic/FactoringIntegers.h"

namespace
{
struct Triple
{
    // In the two-number tables the third argument is always 0.
    int a, b, c, expected;
};

// The sign follows Euclid's remainder chain. For (4, -6): 4 % -6 = 4, then -6 % 4 = -2, then 4 %
// -2 = 0, which gives -2. Both argument orders must give the same result.
TEST(NumberRoutinesTest, GreatestCommonFactorOfTwoKeepsEuclidsSign)
{
    const Triple cases[] = {
        {12, 18, 0, 6}, {5, 5, 0, 5},   {7, 0, 0, 7},     {9, 0, 0, 9},     {0, 0, 0, 0},
        {1, 9, 0, 1},   {4, -6, 0, -2}, {-4, 6, 0, 2},    {-4, -6, 0, -2},  {0, -5, 0, -5},
        {-5, -5, 0, -5}, {3, -5, 0, 1}, {-3, -5, 0, -1},
    };
    for (const Triple& t : cases)
    {
        EXPECT_EQ(t.expected, FactoringIntegers::ComputeGCF(t.a, t.b, 0)) << t.a << ", " << t.b;
        EXPECT_EQ(t.expected, FactoringIntegers::ComputeGCF(t.b, t.a, 0)) << t.b << ", " << t.a;
    }
}

TEST(NumberRoutinesTest, GreatestCommonFactorOfThree)
{
    // A zero, or any number below 2, among the three gives 1. This follows the count-down
    // definition checked below.
    const Triple cases[] = {
        {12, 18, 30, 6}, {12, 18, 35, 1}, {2, 4, 6, 2},   {1, 4, 6, 1},   {-2, 4, 6, 1},
        {7, 11, 13, 1},  {1, 12, 18, 1},  {0, 12, 18, 1}, {12, 18, -6, 1}, {100, 200, 300, 100},
    };
    for (const Triple& t : cases)
        EXPECT_EQ(t.expected, FactoringIntegers::ComputeGCF(t.a, t.b, t.c))
            << t.a << ", " << t.b << ", " << t.c;
}

// The three-number form is defined as a count down from the smallest number; compare the fast
// form with that definition over every small triple.
TEST(NumberRoutinesTest, GreatestCommonFactorOfThreeMatchesCountingDown)
{
    for (int a = -3; a <= 40; ++a)
        for (int b = -3; b <= 40; ++b)
            for (int c = -3; c <= 40; c += 1)
            {
                // A zero third argument is left out of this comparison. The two-number cases above
                // pass 0 there.
                if (c == 0)
                    continue;
                int expected = 1;
                // The count starts at the smallest of the three. If that is below 2, expected
                // stays 1: for (0, 12, 18) the result is 1, though 6 divides all three.
                for (int n = std::min({a, b, c}); n >= 2; --n)
                    if (a % n == 0 && b % n == 0 && c % n == 0)
                    {
                        expected = n;
                        break;
                    }
                ASSERT_EQ(expected, FactoringIntegers::ComputeGCF(a, b, c))
                    << a << ", " << b << ", " << c;
            }
}

TEST(NumberRoutinesTest, LeastCommonMultiple)
{
    // The result takes its sign as the table shows: (-4, 6) gives -12 but (4, -6) gives 12.
    const Triple cases[] = {
        {4, 6, 0, 12},  {4, -6, 0, 12}, {-4, 6, 0, -12}, {0, 5, 0, 0}, {0, 7, 0, 0},
        {4, 6, 10, 60}, {3, 5, 7, 105}, {12, 18, 0, 36}, {7, 7, 0, 7},
        // No factor to divide by: 0 instead of a crash.
        {0, 0, 0, 0},   {0, 0, 5, 0},
        // The product passes 32 bits, the multiple does not.
        {65536, 65536, 0, 65536}, {99999, 99999, 0, 99999},
    };
    for (const Triple& t : cases)
        EXPECT_EQ(t.expected, FactoringIntegers::ComputeLCM(t.a, t.b, t.c))
            << t.a << ", " << t.b << ", " << t.c;
}

TEST(NumberRoutinesTest, ExtremeArgumentsDoNotTrap)
{
    EXPECT_EQ(-1, FactoringIntegers::ComputeGCF(INT_MIN, -1, 0));
    EXPECT_EQ(INT_MIN, FactoringIntegers::ComputeGCF(INT_MIN, 0, 0));
    EXPECT_EQ(1, FactoringIntegers::ComputeGCF(INT_MAX, INT_MAX - 1, 0));
    EXPECT_EQ(1, FactoringIntegers::ComputeGCF(INT_MIN, -1, -1));
    // These results are not checked; the calls only have to return.
    FactoringIntegers::ComputeLCM(INT_MIN, -1, 0);
    FactoringIntegers::ComputeLCM(INT_MAX, INT_MAX - 1, 3);
    // INT_MIN splits as {n, 1}, like every negative number in the TwoFactors table.
    EXPECT_EQ((std::array<int, 2>{INT_MIN, 1}), FactoringIntegers::Get2Factors(INT_MIN));
    // The largest 32-bit number is prime: found at once, not after two billion divisions.
    EXPECT_EQ((std::array<int, 2>{INT_MAX, 1}), FactoringIntegers::Get2Factors(INT_MAX));
}

TEST(NumberRoutinesTest, TwoFactors)
{
    // The pair is the largest proper divisor and its cofactor: 12 gives {6, 2} and 15 gives {5,
    // 3}. Primes, 0, 1 and negatives give {n, 1}.
    const struct
    {
        int n;
        std::array<int, 2> expected;
    } cases[] = {
        {4, {2, 2}},   {12, {6, 2}}, {60, {30, 2}}, {15, {5, 3}},  {13, {13, 1}}, {2, {2, 1}},
        {1, {1, 1}},   {0, {0, 1}},  {-12, {-12, 1}}, {97, {97, 1}}, {-8, {-8, 1}}, {49, {7, 7}},
        {999, {333, 3}}, {961, {31, 31}}, {2147483646, {1073741823, 2}},
    };
    for (const auto& t : cases)
        EXPECT_EQ(t.expected, FactoringIntegers::Get2Factors(t.n)) << t.n;
}

// The search stops at the square root; it must give the pair the count down from n - 1 gives.
TEST(NumberRoutinesTest, TwoFactorsMatchCountingDown)
{
    for (int n = -20; n <= 5000; ++n)
    {
        std::array<int, 2> expected = {n, 1};
        // The first divisor found counting down from n - 1 is the largest proper divisor. For 60
        // it is 30, paired with 2. For n below 3 the loop does not run, so the pair stays {n, 1}.
        for (int d = n - 1; d >= 2; --d)
            if (n % d == 0)
            {
                expected = {d, n / d};
                break;
            }
        ASSERT_EQ(expected, FactoringIntegers::Get2Factors(n)) << n;
    }
}

// "60(30(15(5,3),2),2)": the tree written as number(child 1, child 2).
std::string Shape(const FactorTree* node)
{
    // "-" marks a missing child. Only a node with exactly one child would show it.
    if (!node)
        return "-";
    std::string text = std::to_string(node->GetNumber());
    if (node->GetChild1() || node->GetChild2())
        text += "(" + Shape(node->GetChild1()) + "," + Shape(node->GetChild2()) + ")";
    return text;
}

TEST(NumberRoutinesTest, PrimeFactorizationTrees)
{
    const struct
    {
        int n;
        const char* shape;
    } cases[] = {
        {60, "60(30(15(5,3),2),2)"},
        {12, "12(6(3,2),2)"},
        {64, "64(32(16(8(4(2,2),2),2),2),2)"},
        {97, "97"}, {2, "2"}, {1, "1"}, {0, "0"}, {-12, "-12"},
    };
    FactoringIntegers question;
    for (const auto& t : cases)
    {
        std::unique_ptr<FactorTree> tree(question.PrimeFactorization(t.n));
        EXPECT_EQ(t.shape, Shape(tree.get())) << t.n;
    }
}

// Oracle over every number up to 5000: the leaves multiply back to the number, are all prime,
// and every inner node has a prime leaf as child 2 and both children.
void CheckTree(const FactorTree* node, long long& product, int& leaves)
{
    // A node must have both children or neither.
    ASSERT_EQ(node->GetChild1() == nullptr, node->GetChild2() == nullptr);
    if (!node->GetChild1())
    {
        product *= node->GetNumber();
        ++leaves;
        // Trial division up to the square root checks that the leaf is prime. The next check rules
        // out 0 and 1 as leaves.
        for (long long d = 2; d * d <= node->GetNumber(); ++d)
            ASSERT_NE(0, node->GetNumber() % d) << node->GetNumber() << " is no prime";
        ASSERT_GE(node->GetNumber(), 2);
        return;
    }
    // Child 2 is always a leaf. The product is taken in long long so that checking large numbers
    // cannot overflow.
    ASSERT_EQ(nullptr, node->GetChild2()->GetChild1());
    ASSERT_EQ(static_cast<long long>(node->GetNumber()),
              static_cast<long long>(node->GetChild1()->GetNumber()) * node->GetChild2()->GetNumber());
    CheckTree(node->GetChild1(), product, leaves);
    CheckTree(node->GetChild2(), product, leaves);
}

TEST(NumberRoutinesTest, FactorTreesMultiplyBackToPrimes)
{
    FactoringIntegers question;
    for (int n = 2; n <= 5000; ++n)
    {
        std::unique_ptr<FactorTree> tree(question.PrimeFactorization(n));
        long long product = 1;
        int leaves = 0;
        CheckTree(tree.get(), product, leaves);
        ASSERT_EQ(n, product);
    }
    // 2147483646 = 2 * 1073741823, one below INT_MAX, checks a tree at the top of the int range.
    std::unique_ptr<FactorTree> big(question.PrimeFactorization(2147483646));
    long long product = 1;
    int leaves = 0;
    CheckTree(big.get(), product, leaves);
    EXPECT_EQ(2147483646, product);
}

// Counts the nodes it frees, to show deleting the root frees each node once.
int freed = 0;
struct CountedTree : FactorTree
{
    CountedTree(int n, FactorTree* a, FactorTree* b) : FactorTree(n, a, b) {}
    // This destructor overrides FactorTree's, so deleting through a FactorTree pointer, as a
    // parent does with its children, still counts each node.
    ~CountedTree() override { ++freed; }
};

TEST(NumberRoutinesTest, DeletingTheRootFreesEveryNodeOnce)
{
    freed = 0;
    auto* root = new CountedTree(
        12, new CountedTree(6, new CountedTree(3, nullptr, nullptr), new CountedTree(2, nullptr, nullptr)),
        new CountedTree(2, nullptr, nullptr));
    delete root;
    // The tree above has five nodes, so deleting the root must free exactly five.
    EXPECT_EQ(5, freed);

    // The setters replace the pointer only.
    freed = 0;
    CountedTree kept(5, nullptr, nullptr);
    {
        CountedTree node(10, new CountedTree(2, nullptr, nullptr), nullptr);
        FactorTree* old = node.GetChild1();
        // SetChild1 replaces the pointer only. The old child stays alive until deleted by hand.
        node.SetChild1(nullptr);
        EXPECT_EQ(0, freed);
        delete old;
        EXPECT_EQ(1, freed);
    }
    // Leaving the block frees node itself, the second count. Its child 1 is already null by then.
    EXPECT_EQ(2, freed);
}
}
