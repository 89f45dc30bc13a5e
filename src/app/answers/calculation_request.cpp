// SPDX-License-Identifier: MIT
// The calculations a desktop search answers (see calculationRequest).
#include <vector>

#include "app/answers/answer_request.h"

namespace numbrix::answers {
namespace {

struct Token {
    bool isNumber;
    QString text;   // a number's characters, or the operator's key label
    QChar written;  // an operator as written ("x", "*", "/", ...)
    bool spaced;    // white space came right before it
};

// The operator key a character stands for, or a null QChar.
QChar operatorKey(QChar c) {
    switch (c.unicode()) {
        case u'+':
            return u'+';
        case u'-':
            return u'-';
        case u'*':
        case u'x':
        case u'\u00d7':
            return u'\u00d7';
        case u'/':
        case u'\u00f7':
            return u'\u00f7';
        default:
            return {};
    }
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Digits with at most one point, at least one digit.
bool isPlainNumber(const QString& text) {
    int points = 0;
    int digits = 0;
    for (const QChar c : text) {
        points += c == u'.' ? 1 : 0;
        digits += isDigit(c) ? 1 : 0;
    }
    return points <= 1 && digits >= 1;
}

std::optional<std::vector<Token>> tokenize(QStringView text) {
    std::vector<Token> tokens;
    bool spaced = false;
    for (const QChar c : text) {
        if (c == u' ') {
            spaced = true;
            continue;
        }
        if (isDigit(c) || c == u'.') {
            if (!tokens.empty() && tokens.back().isNumber) {
                if (spaced) {
                    return std::nullopt;  // "1 000": two numbers side by side
                }
                tokens.back().text.append(c);
            } else {
                tokens.push_back(Token{true, QString(c), {}, spaced});
            }
        } else if (const QChar key = operatorKey(c); !key.isNull()) {
            tokens.push_back(Token{false, QString(key), c, spaced});
        } else {
            return std::nullopt;
        }
        spaced = false;
    }
    return tokens;
}

// Numbers and operators alternate, from a number to a number, with at least
// one operator.
bool isCalculation(const std::vector<Token>& tokens) {
    if (tokens.size() < 3 || tokens.size() % 2 == 0) {
        return false;
    }
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const bool numberWanted = i % 2 == 0;
        if (tokens[i].isNumber != numberWanted) {
            return false;
        }
        if (numberWanted && !isPlainNumber(tokens[i].text)) {
            return false;
        }
    }
    return true;
}

bool hasLeadingZero(const QString& number) {
    return number.size() > 1 && number[0] == u'0' && isDigit(number[1]);
}

// A text of whole numbers joined by one written operator alone, no spaces.
bool isPlainChain(const std::vector<Token>& tokens, QChar written) {
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        if (token.spaced) {
            return false;
        }
        if (token.isNumber ? token.text.contains(u'.') : token.written != written) {
            return false;
        }
    }
    return true;
}

// Texts shaped like a calculation that people type for something else.
bool looksLikeSomethingElse(const std::vector<Token>& tokens) {
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        if (token.isNumber && hasLeadingZero(token.text)) {
            return true;  // dates, codes
        }
        if (!token.isNumber && token.written == u'x' && !token.spaced &&
            tokens[i - 1].text == u"0") {
            return true;  // 0x1F
        }
    }
    const std::size_t groups = tokens.size() / 2 + 1;
    if (isPlainChain(tokens, u'-')) {
        if (groups >= 3) {
            return true;  // 555-123-4567, 978-3-16-148410-0
        }
        const QString& left = tokens[0].text;
        const QString& right = tokens[2].text;
        if (right.size() >= 4 && right.size() > left.size()) {
            return true;  // 555-1234
        }
    }
    return groups >= 3 && isPlainChain(tokens, u'/');  // 1/2/2024
}

}  // namespace

std::optional<CalculationRequest> calculationRequest(QStringView query) {
    QStringView text = query.trimmed();
    if (text.endsWith(u'=')) {
        text = text.chopped(1).trimmed();  // "12*3 =" asks the same
    }
    const std::optional<std::vector<Token>> tokens = tokenize(text);
    if (!tokens || !isCalculation(*tokens) || looksLikeSomethingElse(*tokens)) {
        return std::nullopt;
    }
    CalculationRequest request;
    for (const Token& token : *tokens) {
        if (token.isNumber) {
            for (const QChar c : token.text) {
                request.keys.append(QString(c));
            }
        } else {
            request.keys.append(token.text);
        }
    }
    return request;
}

}  // namespace numbrix::answers
