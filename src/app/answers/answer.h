// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

#include "app/answers/answer_request.h"

namespace numbrix::answers {

// What the desktop's search shows for a query.
// - A calculation: `text` is the line the standard calculator's history
//   gets for it ("= 40"), `description` the expression as the calculator
//   shows it ("12×3+4").
// - A conversion: `text` is the value and the converted value as the
//   converter's two rows show them, each with its unit's symbol (a currency's
//   code): "5 km = 3.10685596 mi", "100 USD = 86.0000 EUR"; `description`
//   names the tool and the units: "Length: Kilometer to Mile".
struct Answer {
    QString text;
    QString description;

    bool operator==(const Answer&) const = default;
};

// The answer the program's own screens give to the request: computed on a
// fresh controller of the screen (answer_typing.h), which reads and writes a
// store of its own: the units the user's converters remember stay as they
// are. Nothing when the screen cannot show it, and for a result that is no
// number (a conversion reaching infinity).
std::optional<Answer> answerFor(const AnswerRequest& request);

// requestFor, then answerFor.
std::optional<Answer> answerQuery(QStringView query);

}  // namespace numbrix::answers
