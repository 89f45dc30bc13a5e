// SPDX-License-Identifier: MIT
#include "app/view/calculator/scientific_controllers.h"

#include <array>
#include <cmath>
#include <exception>
#include <utility>

#include "app/core/controller_factory.h"
#include "app/core/set_if_changed.h"
#include "app/view/calculator/finite_number_text.h"
#include "app/view/calculator/key_labels.h"
#include "app/view/calculator/last_character.h"
#include "app/view/calculator/plain_exponent_numbers.h"
#include "app/view/calculator/scientific_format.h"
#include "app/view/calculator/scientific_prepare.h"
#include "expression/evaluate_text.h"
#include "numeric/number_text.h"

namespace numbrix {

// Turns key labels into edits of one expression text and evaluates that text for the live preview
// and for "=". Most keys end in an append or a replacement followed by calculateLive(), while
// calculate() also records the calculation and makes its value the new expression. resultSpan_
// marks where a continued result stands in the text, so every edit that moves or cuts into that
// place has to shift or drop it. An evaluation that throws blanks the preview, but shows "Error"
// after "=".
NUMBRIX_REGISTER_CONTROLLER(ScientificControllers)

namespace {

// Function keys and the call text each inserts.
constexpr std::array<std::pair<const char16_t*, const char16_t*>, 8> kFunctionKeys{{
    {u"sin", u"sin("},
    {u"cos", u"cos("},
    {u"tan", u"tan("},
    {u"sin⁻¹", u"asin("},
    {u"cos⁻¹", u"acos("},
    {u"tan⁻¹", u"atan("},
    {u"ln", u"ln("},
    {u"lg", u"log("},
}};

// Call texts that one backspace removes whole, longest names first so "asin("
// goes before "sin(".
constexpr std::array<const char16_t*, 9> kCallEndings{
    u"asin(", u"acos(", u"atan(", u"sin(", u"cos(", u"tan(", u"sqrt(", u"log(", u"ln("};

}  // namespace

void ScientificControllers::onButtonClick(const QString& label) {
    if (label == u"2nd") {
        setIsSecondFunction(!isSecondFunction_);
        return;
    }
    if (label == u"deg") {
        // This label toggles the unit both ways. The preview is computed again because the same
        // text, such as "sin(30)", has another value in the other unit.
        setIsDegree(!isDegree_);
        calculateLive();
        return;
    }
    if (label == u"AC" || label == u"C") {
        if (label == u"AC") {
            historyList().clear();
        }
        clearExpression();
        setResult({});
        setResultShown(false);
        return;
    }
    if (label == u"⌫") {
        backspace();
        calculateLive();
        return;
    }
    if (label == u"=") {
        calculate();
        return;
    }
    for (const auto& [key, inserted] : kFunctionKeys) {
        if (label == QStringView(key)) {
            applyFunctionKey(QString::fromUtf16(inserted));
            return;
        }
    }
    if (label == u"xʸ") {
        appendToExpression(QStringLiteral("^"));
        return;
    }
    if (label == u"√x" || label == u"π" || label == u"e" || label == u"x!") {
        appendToExpression(label == u"√x"   ? QStringLiteral("sqrt(")
                           : label == u"x!" ? QStringLiteral("!")
                                            : label);
        calculateLive();
        return;
    }
    if (label == u"1/x") {
        wrapInReciprocal();
        calculateLive();
        return;
    }
    typeLabel(label);
}

void ScientificControllers::applyFunctionKey(const QString& inserted) {
    // A function key does not continue from a shown result: with 36 on display, "sin" gives "sin("
    // and not "36sin(".
    if (resultShown()) {
        replaceExpression(inserted);
        setResultShown(false);
    } else {
        appendToExpression(inserted);
    }
    calculateLive();
}

void ScientificControllers::wrapInReciprocal() {
    if (expression().isEmpty()) {
        replaceExpression(QStringLiteral("(1/0)"));
        return;
    }
    const QString prefix = QStringLiteral("(1/(");
    setExpression(prefix + expression() + QStringLiteral("))"));
    // The text moved right by the prefix, so the span must follow: a result that began at 0 now
    // begins at 4, after "(1/(".
    if (resultSpan_) {
        resultSpan_->begin += prefix.size();
    }
}

void ScientificControllers::typeLabel(const QString& label) {
    const bool isOp = isOperatorLabel(label);
    if (resultShown()) {
        // An operator carries on from the result, so 36 and then "+" gives "36+"; a digit starts
        // afresh.
        if (isOp) {
            continueFromResult(result());
        } else {
            clearExpression();
        }
        setResultShown(false);
    }
    // Read only now, because the branch above may have replaced the expression.
    const QChar last = expression().isEmpty() ? QChar() : expression().back();
    if (label == u".") {
        // A point with no digit before it gets a zero: "2+" becomes "2+0.".
        if (expression().isEmpty() || isOperator(last) || last == u'(') {
            appendToExpression(QStringLiteral("0."));
        } else if (currentNumberHasPoint()) {
            return;  // a second point: no change, no preview
        } else {
            appendToExpression(label);
        }
        calculateLive();
    } else if (isOp || label == u"%") {
        if (expression().isEmpty()) {
            return;
        }
        // A second operator replaces the first: "36+" and then "×" gives "36×". The edit starts at
        // index 2, where the span of "36" ends, so the span survives.
        if (isOperator(last)) {
            forgetResultSpanFrom(expression().size() - 1);
            editExpressionEnd(1, label);
        } else {
            appendToExpression(label);
        }
    } else {
        appendToExpression(label);
        calculateLive();
    }
}

// When the preview is deferred nothing is evaluated here; previewAfterRun() shows it for the
// newest noted length instead.
void ScientificControllers::calculateLive() {
    if (deferLivePreview()) {
        return;
    }
    showPreviewOf(expression());
}

// The list must not be empty, and its last length must not exceed the expression's, since back()
// and first() do not allow for either.
void ScientificControllers::previewAfterRun(const std::vector<qsizetype>& notedLengths) {
    // Each preview replaces the last one whole: the newest noted decides.
    showPreviewOf(QStringView(expression()).first(notedLengths.back()));
}

void ScientificControllers::showPreviewOf(QStringView text) {
    if (text.isEmpty()) {
        setResult({});
        return;
    }
    // Text that is still being typed may not evaluate yet, so a failure only empties the preview.
    try {
        setResult(QString::fromStdString(formatResult(evaluate(text))));
    } catch (const std::exception&) {
        setResult({});
    }
}

void ScientificControllers::calculate() {
    if (expression().isEmpty()) {
        return;
    }
    QString value;
    try {
        value = QString::fromStdString(formatResult(evaluateExpression()));
    } catch (const std::exception&) {
        // The expression stays as typed and nothing enters the history.
        setResult(QStringLiteral("Error"));
        setResultShown(true);
        return;
    }
    std::optional<ContinuedResultSpan> continued;
    // Saved before continueFromResult() below, which replaces the span with one for the new value.
    if (resultSpan_) {
        continued = ContinuedResultSpan{resultSpan_->begin, resultSpan_->length};
    }
    historyList().appendCalculation(expression(), value, continued);
    setResult(value);
    // The value becomes the expression: "12×3" turns into "36" with the span 0, length 2, ready
    // for an operator to follow.
    continueFromResult(value);
    setResultShown(true);
}

// Returns false, with nothing changed, when the value cannot be placed at the end of the
// expression.
bool ScientificControllers::enterValue(const QString& value) {
    if (resultShown() || expression().isEmpty()) {
        continueFromResult(value);
        setResultShown(false);
    } else if (const QChar last = expression().back(); isOperator(last) || last == u'(') {
        // The sign is set aside for the test, so "-5" after "2×" goes in as plain text, while
        // "1.5e+20" needs the span.
        if (!isTypableNumberText(value.startsWith(u'-') ? value.mid(1) : value)) {
            // Exponent form: read as one number only in the one result span.
            if (resultSpan_) {
                return false;
            }
            // Set before the append, while the size is still the value's start: "1.5e+20" after
            // "2×" gets begin 2 and length 7.
            resultSpan_ = ResultSpan{expression().size(), value.size()};
        }
        appendToExpression(value);
    } else if (isTypableNumberText(value)) {
        // Each character follows the rules of a typed key, including the one on a second point.
        // typeLabel() updates the preview itself, hence the early return.
        for (QChar digit : value) {
            typeLabel(QString(digit));
        }
        return true;
    } else {
        return false;
    }
    calculateLive();
    return true;
}

void ScientificControllers::restoreExpression(const HistoryCalculation& calculation) {
    replaceExpression(calculation.expression);
    // Has to follow replaceExpression(), which drops whatever span was there.
    if (calculation.continuedResult) {
        resultSpan_ =
            ResultSpan{calculation.continuedResult->begin, calculation.continuedResult->length};
    }
    setResultShown(false);
    calculateLive();
}

void ScientificControllers::backspace() {
    if (expression().isEmpty()) {
        return;
    }
    qsizetype cut = lastCharacterLength(expression());
    for (const char16_t* ending : kCallEndings) {
        if (expression().endsWith(QStringView(ending))) {
            cut = QStringView(ending).size();
            break;
        }
    }
    const qsizetype keep = expression().size() - cut;
    // With "36×2" and a span over "36", removing the "2" keeps 3 characters and the span; once a
    // cut leaves only "3", the span goes, as the number is no longer the result.
    forgetResultSpanFrom(keep);
    setExpression(expression().first(keep));
}

double ScientificControllers::evaluateExpression() const {
    return evaluate(expression());
}

// The continued result is expanded first, then the text is prepared for the angle unit and
// evaluated. Exceptions pass through to calculate() and showPreviewOf(), which catch them.
double ScientificControllers::evaluate(QStringView text) const {
    return expression::evaluateText(prepareExpression(engineSource(text), isDegree_));
}

// With the span over "1e+12", "1e+12×2" becomes "1000000000000×2". A span that reaches past the
// end of a shortened text is ignored, which also keeps the slices below in range.
std::string ScientificControllers::engineSource(QStringView text) const {
    if (!resultSpan_ || resultSpan_->begin + resultSpan_->length > text.size()) {
        return text.toString().toStdString();
    }
    const auto [begin, length] = *resultSpan_;
    return text.first(begin).toString().toStdString() +
           plainDecimalOf(text.sliced(begin, length).toString().toStdString()) +
           text.sliced(begin + length).toString().toStdString();
}

void ScientificControllers::clearExpression() {
    replaceExpression({});
}

void ScientificControllers::appendToExpression(const QString& text) {
    editExpressionEnd(0, text);
}

void ScientificControllers::replaceExpression(const QString& text) {
    resultSpan_.reset();
    setExpression(text);
}

void ScientificControllers::continueFromResult(const QString& text) {
    replaceExpression(text);
    // Only finite numbers get a span, so "Infinity" stays ordinary text.
    if (isFiniteNumberText(text)) {
        resultSpan_ = ResultSpan{0, text.size()};
    }
}

void ScientificControllers::forgetResultSpanFrom(qsizetype editedIndex) {
    // Strictly less: an edit that starts right at the span's end leaves the result whole.
    if (resultSpan_ && editedIndex < resultSpan_->begin + resultSpan_->length) {
        resultSpan_.reset();
    }
}

QString ScientificControllers::angleLabel() const {
    return angleKeyLabel(isDegree_);
}

QString ScientificControllers::sineLabel() const {
    return trigonometricKeyLabel(QStringLiteral("sin"), isSecondFunction_);
}

QString ScientificControllers::cosineLabel() const {
    return trigonometricKeyLabel(QStringLiteral("cos"), isSecondFunction_);
}

QString ScientificControllers::tangentLabel() const {
    return trigonometricKeyLabel(QStringLiteral("tan"), isSecondFunction_);
}

// The trigonometric keys send what they show, so with the second functions on, "sin" is sent as
// "sin⁻¹" and onButtonClick() inserts "asin(".
QString ScientificControllers::sentLabel(const QString& key) const {
    if (key == u"sin") {
        return sineLabel();
    }
    if (key == u"cos") {
        return cosineLabel();
    }
    if (key == u"tan") {
        return tangentLabel();
    }
    return Calculator::sentLabel(key);
}

// Counting "^" here lets a following operator replace it, so "2^" and then "+" gives "2+", and
// makes a point after it start with "0.".
bool ScientificControllers::isOperator(QChar c) const {
    return Calculator::isOperator(c) || c == u'^';
}

void ScientificControllers::setIsDegree(bool degree) {
    setIfChanged(*this, isDegree_, degree, &ScientificControllers::isDegreeChanged);
}

void ScientificControllers::setIsSecondFunction(bool second) {
    setIfChanged(*this, isSecondFunction_, second, &ScientificControllers::isSecondFunctionChanged);
}

}  // namespace numbrix
