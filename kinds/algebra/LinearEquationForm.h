#pragma once

// How a graphing question states its line, stored as a 32-bit integer in its record.
enum LinearEquationForm
{
    FORM_GIVEN = 1,            // "slope = ..., y-intercept = ...", no equation
    FORM_STANDARD = 2,         // P x + Q y = S
    FORM_SLOPE_INTERCEPT = 3   // y = m x + b
};
