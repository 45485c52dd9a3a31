#include <benchmark/benchmark.h>

#include <climits>
#include <memory>

#include "kinds/basic/FactorTree.h"
#include "kinds/basic/FactoringIntegers.h"

// The factor search of a typed number: the largest 32-bit prime is the worst case.
static void BM_TwoFactorsOfLargestPrime(benchmark::State& state)
{
    int n = INT_MAX;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(FactoringIntegers::Get2Factors(n));
    }
}
BENCHMARK(BM_TwoFactorsOfLargestPrime);

// The tree rebuilt at every draw of a factoring question with its answer.
static void BM_FactorTreeOfThreeDigitNumber(benchmark::State& state)
{
    FactoringIntegers question;
    int n = 960;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(n);
        std::unique_ptr<FactorTree> tree(question.PrimeFactorization(n));
        benchmark::DoNotOptimize(tree.get());
    }
}
BENCHMARK(BM_FactorTreeOfThreeDigitNumber);

// The three-number common factor of large read numbers, once a count down from the smallest.
static void BM_CommonFactorOfThreeLargeNumbers(benchmark::State& state)
{
    int a = 2147483646, b = 2147483640, c = 2147483628;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(FactoringIntegers::ComputeGCF(a, b, c));
    }
}
BENCHMARK(BM_CommonFactorOfThreeLargeNumbers);
