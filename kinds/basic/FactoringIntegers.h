#pragma once

#include <array>

#include "model/Question.h"

class FactorTree;

// The prime factoring, greatest common factor and least common multiple question, and the
// integer routines the fraction and algebra kinds share.
class FactoringIntegers : public Question
{
public:
    // Greatest common factor of a and b (c = 0) or of a, b and c. The two-number form keeps
    // the sign Euclid's steps leave (4, -6 gives -2; -4, 6 gives 2): fraction reduction relies
    // on it. The three-number form is the largest n from the smallest of the three down to 2
    // that divides all three, else 1.
    static int ComputeGCF(int a, int b, int c);
    // Least common multiple of a and b (c = 0) or of a, b and c, by a × b / GCF; 0 when the
    // factor is 0 (a and b both 0).
    static int ComputeLCM(int a, int b, int c);
    // {largest proper divisor, smallest prime factor} of n, or {n, 1} for a prime and for every
    // n below 2.
    static std::array<int, 2> Get2Factors(int n);

    // The factor tree of n; the caller owns it. Child 2 of every inner node is a prime leaf.
    FactorTree* PrimeFactorization(int n);
};
