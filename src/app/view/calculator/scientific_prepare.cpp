// SPDX-License-Identifier: MIT
#include "app/view/calculator/scientific_prepare.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "app/view/calculator/call_scanner.h"
#include "app/view/calculator/scientific_format.h"
#include "app/view/calculator/standard_engine_text.h"
#include "expression/engine_error.h"
#include "expression/evaluate_text.h"

namespace numbrix {
namespace {

// Rewrites a scientific expression into text for the engine by replacing one kind of construct
// after another with its value. Each step in prepareExpression reads the text the previous step
// produced, so an inner result can become a plain argument of a later step. Call arguments go
// through evaluateInner, which turns an engine error into NaN, while a PreparationError from the
// factorial step leaves prepareExpression and ends the rewriting. No state is kept between calls.
constexpr double kPi = 3.141592653589793;
constexpr double kLn10 = 2.302585092994046;
// 170! is about 7.26e306 and still fits a double; 171! does not. The limit also bounds the
// multiplication loop for huge arguments.
constexpr std::int64_t kFirstInfiniteFactorial = 171;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string factorialText(std::string_view digits) {
    std::int64_t n = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // The whole run must be consumed. A 20-digit run such as 99999999999999999999 overflows 64
    // bits and throws, while a long run that fits yields "Infinity".
    if (error != std::errc() || end != digits.data() + digits.size()) {
        throw PreparationError("factorial argument out of range");
    }
    if (n >= kFirstInfiniteFactorial) {
        return "Infinity";
    }
    double product = 1.0;
    // 0 and 1 skip the loop and give 1; 5 gives 2*3*4*5 = 120.
    for (std::int64_t i = 2; i <= n; ++i) {
        product *= static_cast<double>(i);
    }
    return substitutedValueText(product);
}

// The replacement of a square root, logarithm or inverse call: NaN when the
// argument is outside the function's domain.
std::string domainValue(bool inDomain, double value) {
    return inDomain ? substitutedValueText(value) : std::string("NaN");
}

double toDegreesIf(bool isDegree, double radians) {
    return isDegree ? radians * 180.0 / kPi : radians;
}

double toRadiansIf(bool isDegree, double x) {
    return isDegree ? x * kPi / 180.0 : x;
}

// Rounding hides the error of an inexact pi: the sine of 180 degrees computes to about 1.2e-16 and
// becomes 0.
std::string trigValue(double r) {
    return substitutedValueText(sanitizeValue(r));
}

// asin and acos are defined on [-1, 1] only; NaN passes through as "NaN".
std::string inverseValue(double x, double (*function)(double), bool isDegree) {
    // Both comparisons are false for NaN, so it reaches the function and stays NaN. In degrees,
    // 0.5 through asin gives 30.000000000000004, which trigValue rounds to 30.
    if (x < -1.0 || x > 1.0) {
        return "NaN";
    }
    return trigValue(toDegreesIf(isDegree, function(x)));
}

}  // namespace

double evaluateInner(std::string_view text) {
    try {
        return expression::evaluateText(replaceAll(replaceAll(text, "×", "*"), "÷", "/"));
    } catch (const expression::EngineError&) {
        return std::numeric_limits<double>::quiet_NaN();
    }
}

std::string solveFactorial(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Other bytes are copied singly, so multi-byte UTF-8 characters and a "!" after a
        // parenthesis pass through unchanged.
        if (!isDigit(text[pos])) {
            out.push_back(text[pos++]);
            continue;
        }
        std::size_t end = pos;
        while (end < text.size() && isDigit(text[end])) {
            ++end;
        }
        if (end < text.size() && text[end] == '!') {
            if (end + 1 < text.size() && text[end + 1] == '!') {
                throw PreparationError("repeated factorial of digits");
            }
            // Digits after a decimal point are a fraction, not a whole
            // number: written back, the factorial's digits would join the
            // point into a valid-looking number ("2.25!" as 2.155...).
            if (pos > 0 && text[pos - 1] == '.') {
                throw PreparationError("factorial of the digits after a decimal point");
            }
            out += factorialText(text.substr(pos, end - pos));
            // Skips the "!" as well, so "3!+4" becomes "6+4".
            pos = end + 1;
        } else {
            out.append(text.substr(pos, end - pos));
            pos = end;
        }
    }
    return out;
}

std::string solveTrigFunctions(std::string_view text, bool isDegree) {
    // The inverse calls go first because "asin" contains "sin". One that stays because its
    // argument has parentheses is protected from the later passes by their true flag.
    std::string out = replaceSimpleCalls(text, "asin", false, [&](std::string_view arg) {
        return inverseValue(
            evaluateInner(arg), [](double x) { return std::asin(x); }, isDegree);
    });
    out = replaceSimpleCalls(out, "acos", false, [&](std::string_view arg) {
        return inverseValue(
            evaluateInner(arg), [](double x) { return std::acos(x); }, isDegree);
    });
    out = replaceSimpleCalls(out, "atan", false, [&](std::string_view arg) {
        return trigValue(toDegreesIf(isDegree, std::atan(evaluateInner(arg))));
    });
    out = replaceSimpleCalls(out, "sin", true, [&](std::string_view arg) {
        return trigValue(std::sin(toRadiansIf(isDegree, evaluateInner(arg))));
    });
    out = replaceSimpleCalls(out, "cos", true, [&](std::string_view arg) {
        return trigValue(std::cos(toRadiansIf(isDegree, evaluateInner(arg))));
    });
    return replaceSimpleCalls(out, "tan", true, [&](std::string_view arg) {
        return trigValue(std::tan(toRadiansIf(isDegree, evaluateInner(arg))));
    });
}

std::string prepareExpression(std::string_view text, bool isDegree) {
    std::string out = replaceAll(replaceAll(text, "×", "*"), "÷", "/");
    out = replaceAll(out, "π", "3.141592653589793");
    out = replaceAll(out, "e", "2.718281828459045");
    // Factorials precede the calls so that arguments are free of "!": "sqrt(3!+3)" becomes
    // "sqrt(6+3)" and then 3. As the constants are already digits, "π!" is refused as a factorial
    // after a decimal point.
    out = solveFactorial(out);
    out = replaceSimpleCalls(out, "sqrt", false, [](std::string_view arg) {
        const double x = evaluateInner(arg);
        // The root is computed before the domain check, but for a negative x its result is
        // discarded and "NaN" is written.
        return domainValue(!std::isnan(x) && x >= 0.0, std::sqrt(x));
    });
    // Runs after the square roots, so "log(sqrt(16))" arrives here as "log(4)". Zero is outside
    // the domain and gives "NaN", not minus infinity.
    out = replaceSimpleCalls(out, "log", false, [](std::string_view arg) {
        const double x = evaluateInner(arg);
        return domainValue(!std::isnan(x) && x > 0.0, std::log(x) / kLn10);
    });
    out = replaceSimpleCalls(out, "ln", false, [](std::string_view arg) {
        const double x = evaluateInner(arg);
        return domainValue(!std::isnan(x) && x > 0.0, std::log(x));
    });
    return solveTrigFunctions(out, isDegree);
}

}  // namespace numbrix
