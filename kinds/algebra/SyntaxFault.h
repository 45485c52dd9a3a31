#pragma once

// Why calculator-style text was refused, so the editor can name the rule that refused it.
enum class SyntaxFault
{
    None,
    // Nothing but spaces, or nothing left once empty parentheses went.
    Empty,
    // Longer than Expression::kMaxTypedLength characters, spaces not counted.
    TooLong,
    // A ')' with no '(' open before it.
    UnmatchedClosing,
    // A '(' still open at the end.
    UnclosedOpening,
    // A '/' at the end, or followed directly by an operator.
    DivisionWithoutDivisor,
    // "**": a power or a product, not guessed at.
    DoubledTimes,
    // An '=' inside parentheses.
    EqualsInParentheses,
    // A point that is not part of one number ("x.", "1.2.3").
    MisplacedPoint,
    // An operator or a sign without a number or letter on one side.
    MissingOperand
};
