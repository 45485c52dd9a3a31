/*
 * Exact 64-bit greatest common factor and least common multiple for the fraction answers.
 */
#include "kinds/basic/FractionMath.h"

#include <algorithm>


namespace FractionMath
{
std::int64_t Gcd(std::int64_t a, std::int64_t b)
{
    std::int64_t x = std::max(a, b);
    std::int64_t y = std::min(a, b);
    while (y != 0)
    {
        // Any value modulo -1 is 0; skipping the % avoids the overflow of INT64_MIN % -1.
        const std::int64_t r = y == -1 ? 0 : x % y;
        x = y;
        y = r;
    }
    return x;
}

std::int64_t Lcm(std::int64_t a, std::int64_t b)
{
    const std::int64_t g = Gcd(a, b);
    if (g == 0)
        return 0;
    // Dividing before multiplying keeps the intermediate value no larger than the result.
    return a / g * b;
}
}
