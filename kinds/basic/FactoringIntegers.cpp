#include "kinds/basic/FactoringIntegers.h"

#include <algorithm>
#include <cstdint>

#include "kinds/basic/FactorTree.h"

int FactoringIntegers::ComputeGCF(int a, int b, int c)
{
    if (c == 0)
    {
        int x = std::max(a, b);
        int y = std::min(a, b);
        while (y != 0)
        {
            // The remainder by -1 is 0; computing it would trap for the smallest int.
            const int r = y == -1 ? 0 : x % y;
            x = y;
            y = r;
        }
        return x;
    }
    // The largest n in [2, smallest] dividing all three. When the smallest is at least 2 all
    // three are positive, and that n is their greatest common factor, found by Euclid's steps
    // instead of counting down from a possibly huge number.
    const int smallest = std::min({a, b, c});
    if (smallest < 2)
        return 1;
    const int g = ComputeGCF(ComputeGCF(a, b, 0), c, 0);
    return g < 2 ? 1 : g;
}

int FactoringIntegers::ComputeLCM(int a, int b, int c)
{
    const int g = ComputeGCF(a, b, 0);
    if (g == 0)
        return 0;
    // The product can pass 32 bits for typed numbers; the quotient is cut back to 32 bits.
    const int lcm = static_cast<int>(static_cast<std::int64_t>(a) * b / g);
    if (c == 0)
        return lcm;
    return ComputeLCM(lcm, c, 0);
}

std::array<int, 2> FactoringIntegers::Get2Factors(int n)
{
    // The smallest factor above 1 is prime and gives the largest proper divisor; searching up to
    // the square root gives the same pair as counting down from n - 1, without freezing on a large
    // typed prime.
    for (int p = 2; n >= 4 && p <= n / p; ++p)
        if (n % p == 0)
            return {n / p, p};
    return {n, 1};
}

FactorTree* FactoringIntegers::PrimeFactorization(int n)
{
    const std::array<int, 2> factors = Get2Factors(n);
    if (factors[0] == 1 || factors[1] == 1)
        return new FactorTree(n, nullptr, nullptr);
    FactorTree* child1 = PrimeFactorization(factors[0]);
    FactorTree* child2 = PrimeFactorization(factors[1]);
    return new FactorTree(n, child1, child2);
}
