// SPDX-License-Identifier: MIT
#pragma once

// The real-number meaning of the operators and functions that do not depend
// on the shape of the tree. Failures throw an evaluation EngineError.
namespace numbrix::expression::real {

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kHalfPi = 1.5707963267948966;
inline constexpr double kE = 2.718281828459045;

// Euclidean remainder in [0, |b|); NaN for b == 0 or infinite a.
double modulo(double a, double b);
// The power rules for a base that needs no rewriting (also the root rule).
double power(double a, double b);
double sine(double x);
double cosine(double x);
double tangent(double x);
double logarithm(double base, double argument);
double ceiling(double x);
double floor(double x);
double sign(double x);
double factorial(double x);

}  // namespace numbrix::expression::real
