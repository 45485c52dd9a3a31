#pragma once

#include <cstdint>

// Exact fraction arithmetic in 64 bits, shared by the fraction and mixed-number questions.
namespace FractionMath
{
struct Fraction
{
    int top = 0;
    int bottom = 1;
};

// Greatest common factor with the sign rule of FactoringIntegers::ComputeGCF (the last non-zero
// value of Euclid's steps from the larger to the smaller), in 64 bits; never 0 unless both are 0.
std::int64_t Gcd(std::int64_t a, std::int64_t b);
// Least common multiple by a / gcd * b; 0 when both are 0.
std::int64_t Lcm(std::int64_t a, std::int64_t b);
}
