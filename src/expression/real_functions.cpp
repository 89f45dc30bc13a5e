// SPDX-License-Identifier: MIT
#include "expression/real_functions.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "expression/engine_error.h"

namespace numbrix::expression::real {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// From 2^63 on a double is integral and cannot be held in a 64-bit integer.
constexpr double kInt64Limit = 9223372036854775808.0;
// 171! and beyond overflow a double.
constexpr double kFirstInfiniteFactorial = 171.0;

bool isWhole(double quotient) {
    return std::isfinite(quotient) && modulo(quotient, 1.0) == 0.0;
}

// Through a 64-bit integer as the calculators have always done it, so that
// ceil(-0.5) is +0; values too large for that are integral already.
double roundedThroughInteger(double rounded) {
    if (std::fabs(rounded) >= kInt64Limit) {
        return rounded;
    }
    return static_cast<double>(static_cast<std::int64_t>(rounded));
}

void requireFinite(double x, const char* description) {
    if (!std::isfinite(x)) {
        throw EngineError(ErrorKind::Evaluation, {}, description);
    }
}

}  // namespace

double modulo(double a, double b) {
    const double r = std::fmod(a, b);  // exact; NaN for b == 0 or infinite a
    if (r == 0.0) {
        return 0.0;
    }
    return r < 0.0 ? r + std::fabs(b) : r;
}

double power(double a, double b) {
    if (b == 0.0) {
        return 1.0;
    }
    if (b == 1.0) {
        return a;
    }
    if (b == 2.0) {
        return a * a;
    }
    if (b == 3.0) {
        return a * a * a;
    }
    if (std::isnan(a)) {
        return a;
    }
    if (a == 1.0) {
        return 1.0;
    }
    if (std::isnan(b)) {
        return b;
    }
    if (b == 0.5 && a != -kInfinity) {
        return a == 0.0 ? 0.0 : std::sqrt(a);
    }
    return std::pow(a, b);
}

double sine(double x) {
    return isWhole(std::fabs(x / kPi)) ? 0.0 : std::sin(x);
}

double cosine(double x) {
    return isWhole(std::fabs((x - kHalfPi) / kPi)) ? 0.0 : std::cos(x);
}

double tangent(double x) {
    return isWhole(std::fabs(x / kPi)) ? 0.0 : std::tan(x);
}

double logarithm(double base, double argument) {
    return std::log(argument) / std::log(base);
}

double ceiling(double x) {
    requireFinite(x, "ceil of a value that is not finite");
    return roundedThroughInteger(std::ceil(x));
}

double floor(double x) {
    requireFinite(x, "floor of a value that is not finite");
    return roundedThroughInteger(std::floor(x));
}

double sign(double x) {
    if (x == 0.0) {
        return 0.0;
    }
    return x < 0.0 ? -1.0 : 1.0;
}

double factorial(double x) {
    if (x < 0.0) {
        throw EngineError(ErrorKind::Evaluation, "Negative values not supported.", {}, "Factorial");
    }
    if (x == kInfinity) {
        throw EngineError(ErrorKind::Evaluation, "Infinity not supported.", {}, "Factorial");
    }
    if (std::isnan(x)) {
        throw EngineError(ErrorKind::Evaluation, {}, "factorial of NaN");
    }
    const double n = std::round(x);  // halves away from zero
    if (n >= kFirstInfiniteFactorial) {
        return kInfinity;
    }
    double product = 1.0;
    for (double i = 2.0; i <= n; i += 1.0) {
        product *= i;
    }
    return product;
}

}  // namespace numbrix::expression::real
