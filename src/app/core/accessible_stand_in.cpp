// SPDX-License-Identifier: MIT
#include "app/core/accessible_stand_in.h"

#include <QtGui/qtguiglobal.h>

namespace numbrix {
namespace {

#if !QT_CONFIG(accessibility)
// At load, before any screen is compiled: the tests build screens without
// the application's entry function.
void registerAccessibleStandIn() {
    qmlRegisterUncreatableType<AccessibleStandIn>(
        "Numbrix", 1, 0, "Accessible",
        QStringLiteral("Accessible is an attached property, as in Qt Quick"));
}
Q_CONSTRUCTOR_FUNCTION(registerAccessibleStandIn)
#endif

}  // namespace
}  // namespace numbrix
