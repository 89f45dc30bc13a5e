// SPDX-License-Identifier: MIT
#pragma once

namespace numbrix {

// Adds the bundled Poppins faces to the application's font database and makes
// Poppins the default font. Returns false when a face could not be loaded.
// Called before any text is built: windows are not told of the new faces.
bool loadAppFonts();

}  // namespace numbrix
