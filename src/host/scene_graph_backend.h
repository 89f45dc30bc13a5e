// SPDX-License-Identifier: MIT
#pragma once

namespace numbrix::host {

// Picks Qt Quick's software scene graph unless QT_QUICK_BACKEND or
// QSG_RHI_BACKEND asks for another. Must run before the application object.
void chooseSceneGraphBackend();

}  // namespace numbrix::host
