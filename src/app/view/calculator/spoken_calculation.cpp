// SPDX-License-Identifier: MIT
#include "app/view/calculator/spoken_calculation.h"

#include <QStringList>

#include <array>
#include <utility>

namespace numbrix {
namespace {

// Turns calculator display text into words for a screen reader. spokenExpression walks the text
// once from the left and cuts it into number runs, letter runs and single characters; small
// helpers turn each piece into words, and the pieces are joined with spaces. The other public
// functions build on it and add only fixed words around or instead of its result. Nothing is kept
// between calls.
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Collects digits and points without checking the number's form, so "1.2.3" is one run and is read
// as written.
bool isNumberChar(QChar c) {
    return isDigit(c) || c == u'.';
}

// ASCII letters only: "π" has to reach symbolWord instead of joining a letter run.
bool isLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The word for a one-character symbol of the display, or null for none.
QString symbolWord(QChar c) {
    switch (c.unicode()) {
        case u'+':
            return QStringLiteral("plus");
        case u'-':
        case u'−':
            return QStringLiteral("minus");
        case u'×':
        case u'*':
            return QStringLiteral("times");
        case u'÷':
        case u'/':
            return QStringLiteral("divided by");
        case u'^':
            return QStringLiteral("to the power of");
        case u'%':
            return QStringLiteral("percent");
        case u'!':
            return QStringLiteral("factorial");
        case u'(':
            return QStringLiteral("open parenthesis");
        case u')':
            return QStringLiteral("close parenthesis");
        case u'π':
            return QStringLiteral("pi");
        case u'√':
            return QStringLiteral("square root");
        default:
            // A null string, which spokenExpression detects with isNull() to keep the character
            // itself or skip a space.
            return {};
    }
}

// The names the scientific keys insert, as their keys are called.
constexpr std::array<std::pair<const char16_t*, const char16_t*>, 9> kFunctionNames{{
    {u"asin", u"inverse sine"},
    {u"acos", u"inverse cosine"},
    {u"atan", u"inverse tangent"},
    {u"sin", u"sine"},
    {u"cos", u"cosine"},
    {u"tan", u"tangent"},
    {u"sqrt", u"square root"},
    {u"log", u"common logarithm"},
    {u"ln", u"natural logarithm"},
}};

QString functionWord(QStringView letters) {
    for (const auto& [name, word] : kFunctionNames) {
        // Compares the whole run, so "asin" is not taken for "sin" and the order of the table does
        // not matter.
        if (letters == QStringView(name)) {
            return QString::fromUtf16(word);
        }
    }
    return letters.toString();  // "e", "Infinity", "NaN": read as written
}

// Length of the exponent part ("e+20", "e-7") at `at`, or 0 when none is there.
qsizetype exponentLength(QStringView text, qsizetype at) {
    if (at >= text.size() || (text[at] != u'e' && text[at] != u'E')) {
        return 0;
    }
    qsizetype pos = at + 1;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
        ++pos;
    }
    const qsizetype digits = pos;
    while (pos < text.size() && isDigit(text[pos])) {
        ++pos;
    }
    // An "e" without digits does not count: "2e+" gives 0, and the "e" is then read as a letter.
    // For "5e+20" with `at` 1, pos ends at 5 and the length is 4.
    return pos == digits ? 0 : pos - at;
}

// "1.5" and the exponent part "e-7": "1.5 times 10 to the power of minus 7".
QString spokenExponentNumber(QStringView mantissa, QStringView exponent) {
    // Drops the "e". The caller passes only a part that exponentLength accepted, so at least one
    // digit remains after the sign.
    QStringView power = exponent.sliced(1);
    QString sign;
    if (power.startsWith(u'+')) {
        power = power.sliced(1);
    } else if (power.startsWith(u'-')) {
        power = power.sliced(1);
        sign = QStringLiteral("minus ");
    }
    return mantissa.toString() + QStringLiteral(" times 10 to the power of ") + sign +
           power.toString();
}

}  // namespace

QString spokenExpression(QStringView expression) {
    QStringList words;
    qsizetype pos = 0;
    while (pos < expression.size()) {
        const QChar c = expression[pos];
        if (isNumberChar(c)) {
            qsizetype end = pos;
            while (end < expression.size() && isNumberChar(expression[end])) {
                ++end;
            }
            // Checked before the letter branch can see the "e". In "1.5e+20×3" the digits end at
            // 3, the exponent part is 4 long, and scanning resumes at 7, the "×".
            const qsizetype exponent = exponentLength(expression, end);
            words.append(exponent == 0 ? expression.sliced(pos, end - pos).toString()
                                       : spokenExponentNumber(expression.sliced(pos, end - pos),
                                                              expression.sliced(end, exponent)));
            pos = end + exponent;
        } else if (isLetter(c)) {
            qsizetype end = pos;
            while (end < expression.size() && isLetter(expression[end])) {
                ++end;
            }
            words.append(functionWord(expression.sliced(pos, end - pos)));
            pos = end;
        } else {
            const QString word = symbolWord(c);
            if (!word.isNull()) {
                words.append(word);
            } else if (!c.isSpace()) {
                // A character without a word is kept as it stands; spaces only separate and add
                // nothing.
                words.append(QString(c));
            }
            ++pos;
        }
    }
    return words.join(u' ');
}

QString spokenValue(QStringView value) {
    // Must come before spokenExpression, whose letter branch would return "NaN" as written, as it
    // does for "Infinity".
    if (value == u"NaN") {
        return QStringLiteral("not a number");
    }
    return spokenExpression(value);
}

QString spokenCalculation(QStringView expression, QStringView value) {
    return spokenExpression(expression) + QStringLiteral(" equals ") + spokenValue(value);
}

QString resultAnnouncement(QStringView value) {
    if (value == u"Error") {
        return QStringLiteral("Error");
    }
    return QStringLiteral("equals ") + spokenValue(value);
}

}  // namespace numbrix
