// SPDX-License-Identifier: MIT
// The seven factor-based converters, driven through the registry as the
// screens drive them.
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "app/view/menu/converter/linear_converters.h"
#include "app/view/menu/converter/linear_units.h"
#include "support/memory_key_value_store.h"
#include "view/menu/converter/converter_script.h"
#include "view/menu/converter/unit_record_access.h"

namespace numbrix::test {
namespace {

// Drives the converters with short scripts of space-separated steps, then compares the two row
// texts, the units, the signals and the stored settings. A table of scripts covers the arithmetic
// and the number formats; the tests after it cover unit models, defaults, clearing, row changes
// and notifications. Later tests restart the host over the same settings to tell what is
// remembered from what is not. The last one skips the host and works on a controller directly,
// picking units by record.
class LinearConverterTest : public ::testing::Test {
protected:
    // Declared before host, so it is constructed first and destroyed last: the converters that
    // host opens find the in-memory store already in place.
    ScopedMemorySettings settings;
    ConverterHost host;
};

// One script and the two texts it must leave. from: and to: pick units by symbol, row1 and row0
// change the active row, AC clears, < is backspace, and other steps are typed as keys.
struct ScriptCase {
    const char* controller;
    const char* script;
    const char* firstRow;
    const char* secondRow;
};

// GoogleTest finds this overload by argument-dependent lookup; without it a failing case would be
// printed as raw bytes.
void PrintTo(const ScriptCase& c, std::ostream* os) {
    *os << c.controller << " [" << c.script << "]";
}

class LinearConversionTest : public LinearConverterTest,
                             public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(LinearConversionTest, ShowsBothRows) {
    const ScriptCase& c = GetParam();
    TwoRowConverter& converter = host.obtain(c.controller);
    runScript(converter, QString::fromUtf8(c.script));
    EXPECT_EQ(converter.firstRowText().toStdString(), c.firstRow);
    EXPECT_EQ(converter.secondRowText().toStdString(), c.secondRow);
    // The active row always shows the input exactly as typed.
    EXPECT_EQ(converter.activeRow() == 0 ? converter.firstRowText() : converter.secondRowText(),
              converter.input());
}

// Scripts without from: or to: rely on the default units, so changing a default breaks those rows:
// for length, 1 is 1 km and gives 1000 m. A digit typed after row1 converts backwards, 1 m to
// 0.001 km. In "1 row1 <" the shown 1000 becomes the input, backspace leaves 100, and the first
// row turns into 0.1. Cutting 1.000000e-9 to 1.000000e- leaves no number, so the other row shows
// 0.
const ScriptCase kConversions[] = {
    // Length, and the bounds of its plain range.
    {"LengthController", "", "0", "0"},
    {"LengthController", "1", "1", "1000"},
    {"LengthController", "row1 1", "0.001", "1"},
    {"LengthController", "from:pc to:m 1", "1", "3.085678e+16"},
    {"LengthController", "from:\u03bcm to:km 1", "1", "1.000000e-9"},
    {"LengthController", "from:mm to:km 1", "1", "0.000001"},
    {"LengthController", "1 0 0 0 0 0", "100000", "100000000"},
    {"LengthController", "1 0 0 0 0 1", "100001", "1.000010e+8"},
    {"LengthController", "from:chi to:m 3", "3", "1"},
    {"LengthController", "from:chi to:m 1", "1", "0.33333333"},
    {"LengthController", "from:gongli to:km 7", "7", "7"},
    // Area.
    {"AreaController", "from:m\u00b2 to:km\u00b2 1", "1", "1.00e-6"},
    {"AreaController", "from:ha to:km\u00b2 1", "1", "0.01"},
    {"AreaController", "1", "1", "100"},
    {"AreaController", "from:m\u00b2 to:cm\u00b2 0 . 5", "0.5", "5000"},
    {"AreaController", "from:chi\u00b2 to:m\u00b2 1", "1", "0.111"},
    {"AreaController", "from:chi\u00b2 to:m\u00b2 9", "9", "0.999"},
    {"AreaController", "from:gongli\u00b2 to:km\u00b2 3", "3", "3"},
    {"AreaController", "from:\u00b5m\u00b2 to:mm\u00b2 1", "1", "1.00e-6"},
    // Mass and speed.
    {"MassController", "1", "1", "1000"},
    {"MassController", "from:lb to:kg 1", "1", "0.45359237"},
    {"MassController", "from:\u03bcg to:g 1", "1", "0.000001"},
    {"SpeedController", "1", "1", "340.3"},
    {"SpeedController", "from:km/h to:m/s 1", "1", "0.27777778"},
    {"SpeedController", "from:kn to:km/h 1", "1", "1.852"},
    // Volume starts at 1 litre; the first digit replaces it.
    {"VolumeController", "", "1", "1000"},
    {"VolumeController", "5", "5", "5000"},
    {"VolumeController", "from:m\u00b3 to:mm\u00b3 1", "1", "1e+9"},
    {"VolumeController", "from:l to:dm\u00b3 2", "2", "2"},
    // Time.
    {"TimeController", "1", "1", "60"},
    {"TimeController", "from:yr to:ps 1", "1", "3.1536e+19"},
    {"TimeController", "from:ns to:d 1", "1", "1.15740741e-14"},
    {"TimeController", "from:\u03bcs to:s 1", "1", "0.000001"},
    // Data size.
    {"DataController", "1", "1", "0.00097656"},
    {"DataController", "from:PB to:B 1", "1", "1.13e+15"},
    {"DataController", "from:KB to:B 1 0 0 0 0 0", "100000", "1.02e+8"},
    // Typed texts (the typing rule itself is tested in kit/): a
    // fraction converts, a text with two points counts as 0.
    {"LengthController", "1 . 5", "1.5", "1500"},
    {"LengthController", "1 . 5 .", "1.5.", "0"},
    {"LengthController", "1 2 AC", "0", "0"},
    {"LengthController", "1 2 AC 5", "5", "5000"},
    // A row change: the next digit replaces the shown value, backspace edits it.
    {"LengthController", "1 row1 5", "0.005", "5"},
    {"LengthController", "1 row1 <", "0.1", "100"},
    {"LengthController", "1 row1 .", "0", "0."},
    {"LengthController", "from:\u03bcm to:km 1 row1 <", "0", "1.000000e-"},
    {"LengthController", "1 row1 row0 <", "0", "0"},
    // A unit change keeps the typed value and recomputes the other row.
    {"LengthController", "2 to:cm", "2", "200000"},
    {"LengthController", "row1 2 from:m", "2", "2"},
};

INSTANTIATE_TEST_SUITE_P(Linear, LinearConversionTest, ::testing::ValuesIn(kConversions));

// The pickers read each converter's units through its model, in list order.
TEST_F(LinearConverterTest, UnitsReachTheScreensAsAModelOfNamesAndSymbols) {
    for (const char* name : {"AreaController", "LengthController", "MassController",
                             "VolumeController", "SpeedController", "TimeController",
                             "DataController", "TempController", "NumberController"}) {
        TwoRowConverter& converter = host.obtain(name);
        const RecordListModel& units = *converter.unitModel();
        ASSERT_GT(units.count(), 3) << name;
        EXPECT_EQ(units.roleNames().values().size(), 2) << name;
        for (int row : {0, units.count() - 1}) {
            EXPECT_EQ(converter.indexOfSymbol(units.value(row, "symbol").toString()), row) << name;
        }
        EXPECT_EQ(units.value(converter.fromUnitIndex(), "name"), converter.fromUnitName()) << name;
    }
}

TEST_F(LinearConverterTest, HundredsOfDigitsReadAsInfinity) {
    TwoRowConverter& length = host.obtain("LengthController");
    // 400 nines lie far beyond the largest double, about 1.8e308, so the value overflows while the
    // typed text keeps its 400 digits.
    runScript(length, QStringLiteral("9 ").repeated(400));
    EXPECT_EQ(length.input(), QString(400, u'9'));
    EXPECT_EQ(length.secondRowText(), u"Infinity");
}

struct DefaultCase {
    const char* controller;
    const char* fromName;
    const char* fromSymbol;
    const char* toName;
    const char* toSymbol;
};

TEST_F(LinearConverterTest, OpensWithItsDefaultUnitsAndWritesNothing) {
    const DefaultCase cases[] = {
        {"AreaController", "Square Kilometer", "km\u00b2", "Hectare", "ha"},
        {"LengthController", "Kilometer", "km", "Meter", "m"},
        {"MassController", "Kilogram", "kg", "Gram", "g"},
        {"VolumeController", "Liter", "l", "Milliliter", "ml"},
        {"SpeedController", "Mach", "Ma", "Meter per second", "m/s"},
        {"TimeController", "Hour", "h", "Minute", "min"},
        {"DataController", "Byte", "B", "Kilobyte KB", "KB"},
    };
    for (const DefaultCase& c : cases) {
        TwoRowConverter& converter = host.obtain(c.controller);
        EXPECT_EQ(converter.fromUnitName().toStdString(), c.fromName) << c.controller;
        EXPECT_EQ(converter.fromUnitSymbol(), QString::fromUtf8(c.fromSymbol)) << c.controller;
        EXPECT_EQ(converter.toUnitName().toStdString(), c.toName) << c.controller;
        EXPECT_EQ(converter.toUnitSymbol(), QString::fromUtf8(c.toSymbol)) << c.controller;
        EXPECT_EQ(converter.activeRow(), 0);
    }
    // Opening must not store anything. Length and area share the key fromUnit, so a default
    // written on opening would replace the unit picked in the other converter.
    EXPECT_EQ(settings.store().writeCount(), 0);
}

TEST_F(LinearConverterTest, ClearingKeepsUnitsAndActiveRow) {
    TwoRowConverter& length = host.obtain("LengthController");
    runScript(length, QStringLiteral("from:mi row1 4 2 AC"));
    EXPECT_EQ(length.firstRowText(), u"0");
    EXPECT_EQ(length.secondRowText(), u"0");
    EXPECT_EQ(length.input(), u"0");
    EXPECT_EQ(length.activeRow(), 1);
    EXPECT_EQ(length.fromUnitSymbol(), u"mi");
    // Fresh input means the next digit replaces the 0 instead of extending it.
    EXPECT_TRUE(length.freshInput());
}

TEST_F(LinearConverterTest, RowChangeIgnoresTheActiveRowAndUnknownRows) {
    TwoRowConverter& length = host.obtain("LengthController");
    runScript(length, QStringLiteral("1 2"));
    QSignalSpy rowSpy(&length, &TwoRowConverter::activeRowChanged);
    // Row 0 is already active, and 2 and -1 are not rows. Had one of these calls been taken as a
    // row change, the input would be fresh again and the 3 below would replace 12 rather than make
    // 123.
    length.setActiveRow(0);
    length.setActiveRow(2);
    length.setActiveRow(-1);
    EXPECT_EQ(rowSpy.count(), 0);
    EXPECT_FALSE(length.freshInput());  // still extending "12"
    length.addNumber(QStringLiteral("3"));
    EXPECT_EQ(length.input(), u"123");
}

TEST_F(LinearConverterTest, NotifiesOnlyRealChanges) {
    TwoRowConverter& length = host.obtain("LengthController");
    QSignalSpy inputSpy(&length, &TwoRowConverter::inputChanged);
    QSignalSpy firstSpy(&length, &TwoRowConverter::firstRowTextChanged);
    QSignalSpy secondSpy(&length, &TwoRowConverter::secondRowTextChanged);
    QSignalSpy unitSpy(&length, &TwoRowConverter::fromUnitChanged);
    length.addNumber(QStringLiteral("0"));  // "0" stays "0"
    length.backspace();                     // and again
    length.convert();
    EXPECT_EQ(inputSpy.count() + firstSpy.count() + secondSpy.count(), 0);
    length.setFromUnit(QStringLiteral("km"));  // the unit it already has
    EXPECT_EQ(unitSpy.count(), 0);
    // 3 km changes the input, the first row to 3 and the second to 3000; a count of one for each
    // shows that no intermediate text is signalled.
    length.addNumber(QStringLiteral("3"));
    EXPECT_EQ(inputSpy.count(), 1);
    EXPECT_EQ(firstSpy.count(), 1);
    EXPECT_EQ(secondSpy.count(), 1);
}

TEST_F(LinearConverterTest, PickingAUnitRemembersItsSymbol) {
    TwoRowConverter& time = host.obtain("TimeController");
    runScript(time, QStringLiteral("from:\u03bcs to:yr"));
    // The symbol is stored, not the name or the index, and keeps its code point U+03BC. Time has
    // its own pair of keys, apart from the fromUnit and toUnit used by length.
    EXPECT_EQ(settings.store().values().value(QStringLiteral("timeFromUnit")), u"\u03bcs");
    EXPECT_EQ(settings.store().values().value(QStringLiteral("timeToUnit")), u"yr");
    // Picking the unit a row already has writes its key again.
    const int writes = settings.store().writeCount();
    // True means the unit was found, not that it changed.
    EXPECT_TRUE(time.setToUnit(QStringLiteral("yr")));
    EXPECT_EQ(settings.store().writeCount(), writes + 1);
    // An unknown unit changes and writes nothing.
    EXPECT_FALSE(time.setFromUnit(QStringLiteral("km")));
    // An integer picks by list index, and the time list has 10 units, so 99 is past its end.
    EXPECT_FALSE(time.setToUnit(99));
    EXPECT_EQ(settings.store().writeCount(), writes + 1);
    EXPECT_EQ(time.fromUnitSymbol(), u"\u03bcs");
}

TEST_F(LinearConverterTest, UnitsSurviveARestartButValuesDoNot) {
    runScript(host.obtain("VolumeController"), QStringLiteral("from:ft\u00b3 to:cl 3"));
    // The restart drops the converters but not the settings, which belong to the fixture, so the
    // converter obtained next must restore its units from the stored symbols.
    host.restart();
    TwoRowConverter& volume = host.obtain("VolumeController");
    EXPECT_EQ(volume.fromUnitName(), u"Cubic foot");
    EXPECT_EQ(volume.toUnitName(), u"Centiliter");
    EXPECT_EQ(volume.firstRowText(), u"1");  // the start value again
    // 1 cubic foot is 28.316846592 l, or 2831.6846592 cl, shown here with nine significant digits.
    // The 3 typed before the restart would have given about 8495.
    EXPECT_EQ(volume.secondRowText(), u"2831.68466");
}

TEST_F(LinearConverterTest, SharedKeysHoldTheLastPickOfAnyConverter) {
    // Length and area write the same key, so ac replaces mi. After the restart length finds a
    // symbol it does not have and falls back to km, while area recognises its own ac.
    runScript(host.obtain("LengthController"), QStringLiteral("from:mi"));
    runScript(host.obtain("AreaController"), QStringLiteral("from:ac"));
    runScript(host.obtain("MassController"), QStringLiteral("to:oz"));
    host.restart();
    EXPECT_EQ(host.obtain("LengthController").fromUnitSymbol(), u"km");  // default again
    EXPECT_EQ(host.obtain("AreaController").fromUnitSymbol(), u"ac");
    EXPECT_EQ(host.obtain("DataController").fromUnitSymbol(), u"B");
    EXPECT_EQ(host.obtain("MassController").toUnitSymbol(), u"oz");
    EXPECT_EQ(host.obtain("SpeedController").toUnitSymbol(), u"m/s");
}

TEST_F(LinearConverterTest, RememberedTextMatchesOnlyTheConvertersOwnSymbols) {
    // Seeded before the first obtain, since a converter takes up its remembered units when it
    // opens. The area symbol is gongli with a superscript two, so plain gongli is no match there
    // and area keeps its default: the whole symbol must agree, not just its beginning.
    settings.store().write(QStringLiteral("fromUnit"), QStringLiteral("gongli"));
    settings.store().write(QStringLiteral("toUnit"), QStringLiteral("no such unit"));
    EXPECT_EQ(host.obtain("LengthController").fromUnitName(), u"Gongli");
    EXPECT_EQ(host.obtain("LengthController").toUnitName(), u"Meter");
    EXPECT_EQ(host.obtain("AreaController").fromUnitName(), u"Square Kilometer");
}

TEST_F(LinearConverterTest, RecordsPickUnitsFromC_PlusPlus) {
    WithUnitRecords<LengthController, &lengthUnits> length;
    // The controller is made here without the host, so the test itself must call onInit before
    // using its units.
    length.onInit();
    ASSERT_EQ(length.units().size(), 27u);
    EXPECT_TRUE(length.setFromUnit(length.units()[9]));
    EXPECT_EQ(length.fromUnit()->name, u"Mile");
    EXPECT_EQ(length.toUnit()->factor, 1.0);
    LengthUnit altered = length.units()[0];
    altered.factor = 2.0;
    // Records are compared with their factor included: the copy has the right name and symbol, yet
    // indexOf finds no equal and returns -1, which setToUnit refuses.
    EXPECT_FALSE(length.setToUnit(altered));  // not a unit of the list
    EXPECT_EQ(length.toUnit()->symbol, u"m");
    length.addNumber(QStringLiteral("1"));
    // With row 0 active the converted value belongs to the second row, so formatting it by hand
    // must give the very text shown.
    EXPECT_EQ(length.formatResult(length.convertedValue()), length.secondRowText());
    EXPECT_EQ(length.secondRowText(), u"1609.344");
}

}  // namespace
}  // namespace numbrix::test
