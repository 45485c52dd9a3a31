#pragma once

// An independent check of generated equations: evaluates each side of the text the generators
// write (whole numbers, one unknown letter, + - / parentheses, and a number or a closing
// parenthesis written before the unknown) exactly, at a value of the unknown.
#include <cstdint>
#include <optional>
#include <string>

namespace LinearEquationCheck
{
struct Rational
{
    std::int64_t top = 0;
    std::int64_t bottom = 1;
    bool operator==(const Rational& other) const { return top == other.top && bottom == other.bottom; }
};

Rational Make(std::int64_t top, std::int64_t bottom);

// Left side minus right side at x = value; empty when the text does not read as one equation
// in this shape, or divides by zero there.
std::optional<Rational> Difference(const std::string& text, char unknown, Rational value);
}
