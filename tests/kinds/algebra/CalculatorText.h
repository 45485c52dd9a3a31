#pragma once

// An evaluator of calculator-style text, independent of the program's normaliser and tree, for
// checking that what is drawn means what was typed. It reads text as a person typing into a
// graphing calculator would mean it, with this program's rules for writing products:
// - spaces are ignored; an empty pair "()" is nothing, though it parts what stood beside it;
// - precedence from loosest: '=' (each side has its own value), '+' and '-' (left to right),
//   '/' (left to right), products (explicit '*' and side by side), a sign, '^' (right to left);
//   so "1/2x" is 1 over 2x, "a/b/c" is a over b, over c, "-x^2" is minus x squared;
// - operands side by side are multiplied, letters too: "2x", "x(y)", "(x)2", "xy" and "x2" are
//   products, so "xy^2" is x times y squared and "5^xy" is 5 to the x, times y;
// - a run of '=' is one '='; the byte 0x10 of normalised text is a minus.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace CalculatorText
{
// The letters (any character that is not a digit, point, parenthesis or operator) in the text.
std::string Letters(const std::string& text);

// The value of each side of the equation (one value for an expression) with the letters set to
// the given values; empty when the text is not well-formed. A side that divides by zero or takes
// a power outside the real numbers there is not finite.
std::optional<std::vector<double>> Evaluate(const std::string& text, const std::map<char, double>& values);
}
