// SPDX-License-Identifier: MIT
#include "app/view/menu/converter/linear_converters.h"

#include "app/core/controller_factory.h"
#include "app/view/menu/converter/linear_units.h"

namespace numbrix {
namespace {

// Where a converter remembers its two units: the settings keys and the list
// positions it starts with when nothing (of its own) is remembered.
UnitMemory remembered(const char* fromKey, const char* toKey, int defaultFrom, int defaultTo) {
    return {QString::fromLatin1(fromKey), QString::fromLatin1(toKey), defaultFrom, defaultTo};
}

}  // namespace

// One line per converter: its units, where it remembers them, how it writes a
// result and, where it is not "0", what the first row starts with. Length,
// area and data share their keys, as do mass and speed.
#define NUMBRIX_DEFINE_LINEAR_CONVERTER(Name, ...)                                        \
    Name::Name(QObject* parent) : LinearConverter(linearQuantity(__VA_ARGS__), parent) {} \
    NUMBRIX_REGISTER_CONTROLLER(Name)

// clang-format off
NUMBRIX_DEFINE_LINEAR_CONVERTER(AreaController, areaUnits(), remembered("fromUnit", "toUnit", 0, 1), kAreaRule)
NUMBRIX_DEFINE_LINEAR_CONVERTER(DataController, dataUnits(), remembered("fromUnit", "toUnit", 0, 1), kDataRule)
NUMBRIX_DEFINE_LINEAR_CONVERTER(LengthController, lengthUnits(), remembered("fromUnit", "toUnit", 0, 1), kLengthMassSpeedRule)
NUMBRIX_DEFINE_LINEAR_CONVERTER(MassController, massUnits(), remembered("massFromUnit", "massToUnit", 1, 2), kLengthMassSpeedRule)
NUMBRIX_DEFINE_LINEAR_CONVERTER(SpeedController, speedUnits(), remembered("massFromUnit", "massToUnit", 1, 2), kLengthMassSpeedRule)
NUMBRIX_DEFINE_LINEAR_CONVERTER(TimeController, timeUnits(), remembered("timeFromUnit", "timeToUnit", 3, 4), kTimeRule)
NUMBRIX_DEFINE_LINEAR_CONVERTER(VolumeController, volumeUnits(), remembered("volumeFromUnit", "volumeToUnit", 5, 8), kVolumeRule, "1")
// clang-format on

}  // namespace numbrix
