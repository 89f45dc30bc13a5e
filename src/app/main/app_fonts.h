// SPDX-License-Identifier: MIT
#pragma once

namespace numbrix {

// Adds the bundled Poppins faces to the application's font database and makes
// Poppins the default font. Returns false when a face could not be loaded.
bool loadAppFonts();

}  // namespace numbrix
