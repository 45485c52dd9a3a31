#pragma once

#include <cstdint>
#include <wx/string.h>

// Exact fraction arithmetic in 64 bits and the reading of typed fractions, shared by the
// fraction and mixed-number questions.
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

// "top/bottom" split at the first slash, both parts whole integers that may start with white
// space; trailing white space is ignored.
bool ParseFraction(const wxString& text, Fraction& fraction);
// The same, where an empty text or "0" means 0/1.
bool ParseFractionOrZero(const wxString& text, Fraction& fraction);
}
