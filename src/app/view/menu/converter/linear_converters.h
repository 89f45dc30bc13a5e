// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>

#include "app/view/menu/converter/linear_converter.h"

// The seven factor-based converters: one LinearConverter each, over its
// quantity's table (linear_converters.cpp). Each is a class of its own only so
// that the registry, the screens and the logs know it by name
// ("MassController"); all behaviour is LinearConverter's.
#define NUMBRIX_LINEAR_CONVERTER(Name)                           \
    class Name : public numbrix::LinearConverter {               \
        Q_OBJECT                                                 \
        QML_ELEMENT                                              \
        QML_UNCREATABLE("Obtained from the controller registry") \
                                                                 \
    public:                                                      \
        explicit Name(QObject* parent = nullptr);                \
    };

namespace numbrix {

NUMBRIX_LINEAR_CONVERTER(AreaController)
NUMBRIX_LINEAR_CONVERTER(DataController)
NUMBRIX_LINEAR_CONVERTER(LengthController)
NUMBRIX_LINEAR_CONVERTER(MassController)
NUMBRIX_LINEAR_CONVERTER(SpeedController)
NUMBRIX_LINEAR_CONVERTER(TimeController)
NUMBRIX_LINEAR_CONVERTER(VolumeController)

}  // namespace numbrix
