# SPDX-License-Identifier: MIT
# Fonts, icons and images compiled into the app library, reachable as
# qrc:/assets/... (the same relative paths as in the source tree).
set(numbrix_asset_root "${PROJECT_SOURCE_DIR}")
file(GLOB_RECURSE numbrix_asset_files CONFIGURE_DEPENDS
    RELATIVE "${numbrix_asset_root}"
    "${numbrix_asset_root}/assets/fonts/*.ttf"
    "${numbrix_asset_root}/assets/icons/*.svg"
    "${numbrix_asset_root}/assets/images/png/*.png"
    "${numbrix_asset_root}/assets/images/svg/*.svg")
set(numbrix_asset_paths "")
foreach(asset IN LISTS numbrix_asset_files)
    list(APPEND numbrix_asset_paths "${numbrix_asset_root}/${asset}")
endforeach()
qt_add_resources(app "numbrix_assets"
    PREFIX "/"
    BASE "${numbrix_asset_root}"
    FILES ${numbrix_asset_paths})
