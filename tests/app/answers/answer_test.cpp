// SPDX-License-Identifier: MIT
// What the desktop's search answers, as tables of queries.
#include <gtest/gtest.h>

#include "app/answers/answer.h"
#include "support/memory_key_value_store.h"
#include "support/qt_application.h"
#include "support/qt_printers.h"

namespace numbrix::answers {
namespace {

// Runs whole queries through answerQuery() and compares the exact text a user would see. Queries
// with an answer sit in tables that expectAnswers() walks, checking the result and, where given,
// the description; refused queries must give an empty optional. The remaining tests probe the
// length limit and odd characters, and check that answering leaves the shared settings store as it
// was.
class AnswerTest : public test::QtApplicationTest {};

// One row of a table, in UTF-8. A null description means that the row does not check it, not that
// the answer has none.
struct Case {
    const char* query;
    const char* text;
    const char* description;
};

void expectAnswers(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        const std::optional<Answer> answer = answerQuery(QString::fromUtf8(c.query));
        // Records the failure and goes on, so one unanswered query does not hide the results of
        // the rows after it.
        if (!answer) {
            ADD_FAILURE() << "no answer to " << c.query;
            continue;
        }
        // The query is added to the message because a failure is reported at this line, whichever
        // row caused it.
        EXPECT_EQ(answer->text, QString::fromUtf8(c.text)) << c.query;
        if (c.description != nullptr) {
            EXPECT_EQ(answer->description, QString::fromUtf8(c.description)) << c.query;
        }
    }
}

// The standard calculator's history line, and its expression as shown.
TEST_F(AnswerTest, CalculationsAnswerWithTheCalculatorsHistoryLine) {
    // Spacing decides some rows: "555 - 1234" is a subtraction, while "555-1234" is refused
    // further down. Results are those of double arithmetic, hence the tail of 0.1+0.2; the last
    // product is exactly 9999999999800000000001, but its final 1 does not fit in a double.
    // Division by zero is an answer too, not a refusal.
    expectAnswers({
        {"12*3+4", "= 40", "12×3+4"},
        {"12 x 3", "= 36", "12×3"},
        {"12×3", "= 36", "12×3"},
        {"7/2", "= 3.5", "7÷2"},
        {"6 ÷ 2", "= 3", "6÷2"},
        {"2+3*4", "= 14", "2+3×4"},
        {"10 - 2 - 3", "= 5", "10-2-3"},
        {"0.1+0.2", "= 0.30000000000000004", "0.1+0.2"},
        {".5+1", "= 1.5", "0.5+1"},
        {"1+2=", "= 3", "1+2"},
        {"  1 +   2  = ", "= 3", "1+2"},
        {"1/0", "= Infinity", "1÷0"},
        {"0/0", "= NaN", "0÷0"},
        {"1920x1080", "= 2073600", "1920×1080"},
        {"100-37", "= 63", "100-37"},
        {"5-10", "= -5", "5-10"},
        {"2000-1500", "= 500", "2000-1500"},
        {"555 - 1234", "= -679", "555-1234"},
        {"24/7", "= 3.4285714285714284", "24÷7"},
        {"0+7", "= 7", "0+7"},
        {"99999999999*99999999999", "= 9999999999800000000000", nullptr},
    });
}

// The conversions, as the converters' rows show them.
TEST_F(AnswerTest, ConversionsAnswerAsTheConvertersRowsShowThem) {
    // Number formats differ by tool. Data goes in steps of 1024, so one byte is 1/1024 =
    // 0.0009765625 KB, shown as 0.00097656. A year is 365 days: 31536000 s, or 3.1536e+19 ps.
    // Currencies show four decimals and rest on fixed rates: at 0.86 EUR to the dollar, 1 EUR is
    // 1/0.86 = 1.1628 USD, so a changed rate needs new numbers here.
    expectAnswers({
        {"5 km in mi", "5 km = 3.10685596 mi", "Length: Kilometer to Mile"},
        {"5 km to miles", "5 km = 3.10685596 mi", "Length: Kilometer to Mile"},
        {"5km in m", "5 km = 5000 m", nullptr},
        {"5 in in cm", "5 in = 12.7 cm", "Length: Inch to Centimeter"},
        {"3 chi in m", "3 chi = 1 m", nullptr},
        {"1 parsec in meters", "1 pc = 3.085678e+16 m", nullptr},
        {"100000 km in m", "100000 km = 100000000 m", nullptr},
        {"1 kilometre in metres", "1 km = 1000 m", nullptr},
        {"100 °F in C", "100 °F = 37.77777778 °C", "Temperature: Fahrenheit to Celsius"},
        {"100°C in °F", "100 °C = 212 °F", nullptr},
        {"-40 C to F", "-40 °C = -40 °F", nullptr},
        {"123456 K in F", "123456 K = 221,761.13 °F", nullptr},
        {"1000000000 celsius in fahrenheit", "1000000000 °C = 1.80000003e+9 °F", nullptr},
        {"1 GB in MB", "1 GB = 1024 MB", "Data: Gigabyte GB to Megabyte MB"},
        {"1 byte in KB", "1 B = 0.00097656 KB", nullptr},
        {"1 gigabytes in mb", "1 GB = 1024 MB", nullptr},
        {"1 PB in B", "1 PB = 1.13e+15 B", nullptr},
        {"1 m2 in km2", "1 m² = 1.00e-6 km²", "Area: Square Meter to Square Kilometer"},
        {"1 square mile in acres", "1 mi² = 640.00006672 ac", nullptr},
        {"1 lb in kg", "1 lb = 0.45359237 kg", "Mass: Pound to Kilogram"},
        {"1 m3 in mm3", "1 m³ = 1e+9 mm³", nullptr},
        {"1 liter into milliliters", "1 l = 1000 ml", nullptr},
        {"1 knot as km/h", "1 kn = 1.852 km/h", "Speed: Knot to Kilometer per hour"},
        {"60 miles per hour in km/h", "60 mph = 96.56063992 km/h", nullptr},
        {"1 yr in ps", "1 yr = 3.1536e+19 ps", "Time: Year to Picosecond"},
        {"1 µm in mm", "1 μm = 0.001 mm", nullptr},  // the micro sign typed
        {"255 dec in hex", "255 DEC = FF HEX", "Number System: Decimal to Hexadecimal"},
        {"ff hex in bin", "FF HEX = 11111111 BIN", nullptr},
        {"17 octal to decimal", "17 OCT = 15 DEC", nullptr},
        {"100 USD in EUR", "100 USD = 86.0000 EUR", "Currency: United States Dollar to Euro"},
        {"1 eur to usd", "1 EUR = 1.1628 USD", nullptr},
        {"100 BDT in AUD", "100 BDT = 1.5321 AUD", nullptr},
        {"1 AUD in BDT", "1 AUD = 65.2695 BDT", nullptr},
        {"10 € in £", "10 EUR = 8.6047 GBP", nullptr},
        {"2 euros in indian rupees", "2 EUR = 214.3488 INR", nullptr},
        {"0.5 usd to eur", "0.5 USD = 0.4300 EUR", nullptr},
        {".5 km in m", "0.5 km = 500 m", nullptr},
    });
}

// Queries that get nothing: no guess is better than a wrong one.
TEST_F(AnswerTest, AnythingElseGetsNoAnswer) {
    // Many rows are near misses of answered ones. "10-2-3" could be a date or a number with
    // dashes, yet "10 - 2 - 3" gives 5; "007+1" has leading zeros, yet "0+7" is fine; "0x10" is
    // not a product, though "1920x1080" is. "Mb" is refused where "mb" means megabytes. The
    // decimal 10000000000000000000 lies above 9223372036854775807, the largest signed 64-bit
    // value. Loosening the reader for one form can let its neighbours through.
    for (const char* query : {
             "",
             " ",
             "5",
             "3.14",
             "hello",
             "x",
             "km",
             "2024",
             "1+",
             "+1",
             "*3",
             "12*3*",
             "-5+3",  // the calculator cannot hold a leading sign
             "12%",
             "50%+1",
             "(1+2)*3",
             "2^3",
             "5!",
             "sqrt(4)",
             "sin(30)",
             "1e3+1",
             "2e",
             "1,000+1",
             "1 000+1",
             "1..2+3",
             "1.2.3",
             "1.2.3+4",
             "555-1234",
             "555-123-4567",
             "10-2-3",
             "978-3-16-148410-0",
             "2024-01-15",
             "2024-1-15",
             "1/2/2024",
             "15/01/2024",
             "0800-123456",
             "007+1",
             "01+1",
             "0x1F",
             "0x10",
             "10:30",
             "#1+2",
             "1+2?",
             "١+٢",
             "5 km",
             "5 km in",
             "in mi",
             "5 km in kg",
             "5 foo in mi",
             "5 km in mi in km",
             "5 km mi",
             "km in mi",
             "five km in mi",
             "-5 km in mi",
             "5 km in -mi",
             "1 Gb in MB",
             "1 Mb in kb",    // megabits, not bytes
             "100 $ in EUR",  // "$" is the sign of many currencies
             "100 kr in EUR",
             "5 usd in usd",
             "-5 usd in eur",
             "1.5 dec in hex",
             "-1 dec in hex",
             "fg hex in dec",
             "2 bin in dec",
             "1000000000000000000000000000000000000000000000000000000000000000 bin in dec",
             "10000000000000000000 dec in hex",  // beyond 64 bits
             "5 km\tin\tmi x",
             "5 k m in mi",
         }) {
        EXPECT_FALSE(answerQuery(QString::fromUtf8(query)).has_value()) << query;
    }
}

// Covers sheer length, deep nesting and characters that are malformed or invisible. Several would
// read as a plain sum if the odd character were dropped, so the query must be refused, not cleaned
// up.
TEST_F(AnswerTest, HostileQueriesGetNoAnswer) {
    EXPECT_FALSE(answerQuery(QString(100000, u'1')).has_value());
    EXPECT_FALSE(answerQuery(QString(50000, u'1') + u'+' + QString(49999, u'1')).has_value());
    const QString deep = QString(100000, u'(') + u'1' + QString(100000, u')');
    EXPECT_FALSE(answerQuery(deep).has_value());
    // Only 201 characters, so length is not what rules this one out: brackets get no answer at any
    // depth.
    EXPECT_FALSE(answerQuery(QString(100, u'(') + u'1' + QString(100, u')')).has_value());
    // Folding the spaces first would leave "1+1", which has an answer; the length is therefore
    // judged on the query as it came.
    EXPECT_FALSE(answerQuery(QString(257, u' ') + QStringLiteral("1+1"))
                     .has_value());  // the limit counts all
    // Invalid UTF-8 arrives as replacement characters.
    EXPECT_FALSE(answerQuery(QString::fromUtf8("1+\xff\xfe"
                                               "2"))
                     .has_value());
    // 0xC3 opens a two-byte sequence that never ends, so the decoder puts a replacement character
    // where the unit should be.
    EXPECT_FALSE(answerQuery(QString::fromUtf8("5 km in \xc3")).has_value());
    // A high surrogate with no low one after it, built from single QChars because it is not valid
    // text on its own.
    const QChar surrogate[] = {u'1', u'+', QChar(0xD800), u'2'};
    EXPECT_FALSE(answerQuery(QString(surrogate, 4)).has_value());
    const QChar nul[] = {u'1', u'+', QChar(0), u'2'};
    // The explicit length keeps the NUL and the "2" behind it in the string; without it the text
    // would end at "1+".
    EXPECT_FALSE(answerQuery(QString(nul, 4)).has_value());
    EXPECT_FALSE(answerQuery(QStringLiteral("1\u200b+1")).has_value());  // zero-width space
    EXPECT_FALSE(answerQuery(QStringLiteral("\u202e1+1")).has_value());  // right-to-left override
}

TEST_F(AnswerTest, TheLongestQueryIsStillAnswered) {
    // A sum of 128 ones is 255 characters with its operators.
    QStringList ones(128, QStringLiteral("1"));
    EXPECT_EQ(answerQuery(ones.join(u'+'))->text, QStringLiteral("= 128"));
    // One more term adds two characters, a "+" and a "1", so the sum steps from 255 to 257 and a
    // query of 256 is not tried.
    ones.append(QStringLiteral("1"));
    EXPECT_FALSE(answerQuery(ones.join(u'+')).has_value());  // 257 characters
}

// The program answers a query before it opens it, and may then refuse it:
// the answer's converter picks its units in a store of its own.
TEST_F(AnswerTest, AnsweringLeavesTheRememberedUnitsAlone) {
    test::ScopedMemorySettings settings;
    // Seeds a unit that differs from the "km" of the first query, so a converter saving its choice
    // to this store would be noticed.
    settings.store().write(QStringLiteral("length_from"), QStringLiteral("m"));
    // Taken after the seeding, so that the test's own write is not counted against the answers.
    const int writes = settings.store().writeCount();
    for (const char* query : {"5 km in mi", "100 °F in C", "ff hex in dec", "1 GB in MB"}) {
        ASSERT_TRUE(answerQuery(QString::fromUtf8(query)).has_value()) << query;
    }
    // Comparing the values alone would miss a key that was changed and then put back.
    EXPECT_EQ(settings.store().writeCount(), writes);
    // The whole map is compared, so a key added by the temperature, number or data query fails as
    // well as a changed length.
    EXPECT_EQ(settings.store().values(),
              (QHash<QString, QString>{{QStringLiteral("length_from"), QStringLiteral("m")}}));
    // Compares addresses: once the answers are done, the store in use must again be the very one
    // this test installed.
    EXPECT_EQ(&settingsStore(), &settings.store());
}

}  // namespace
}  // namespace numbrix::answers
