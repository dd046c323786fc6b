#pragma once
// An amount as a mantissa and a count of steps of a power of ten, as the wallet's number texts
// show it: 12,345 in steps of three digits is 12.345 and one step.
//
// Each step compares the amount with the double nearest the exact power, and the mantissa is one
// division by it. Dividing by 1000 again and again drifts: 10^33 would stop at 999.99... after
// ten steps and show as "1000F" instead of "1G".

struct PowerSplit {
    double mantissa = 0;
    int steps = 0;

    // Steps while the amount is at least 10^(digitsPerStep x (steps + 1)), at most maxSteps.
    // Infinity takes every step and stays the mantissa; NaN takes none.
    static PowerSplit Of(double value, int digitsPerStep, int maxSteps);
};
