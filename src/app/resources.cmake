# SPDX-License-Identifier: MIT
# Fonts, icons and images compiled into the app library, reachable as
# qrc:/assets/... (the same relative paths as in the source tree).
set(numbrix_asset_root "${PROJECT_SOURCE_DIR}")

function(numbrix_add_assets name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PATTERNS;OPTIONS")
    set(patterns "")
    foreach(pattern IN LISTS arg_PATTERNS)
        list(APPEND patterns "${numbrix_asset_root}/${pattern}")
    endforeach()
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${numbrix_asset_root}" ${patterns})
    set(paths "")
    foreach(asset IN LISTS files)
        list(APPEND paths "${numbrix_asset_root}/${asset}")
    endforeach()
    qt_add_resources(app "${name}" PREFIX "/" BASE "${numbrix_asset_root}" FILES ${paths}
        OPTIONS ${arg_OPTIONS})
endfunction()

# Fonts stay uncompressed: the font database reads them in place (app_fonts).
numbrix_add_assets(numbrix_fonts PATTERNS "assets/fonts/*.ttf" OPTIONS --no-compress)
numbrix_add_assets(numbrix_images PATTERNS
    "assets/icons/*.svg" "assets/images/png/*.png" "assets/images/svg/*.svg")

# Qt Quick Controls read their style's settings from :/qtquickcontrols2.conf.
qt_add_resources(app numbrix_controls_style PREFIX "/" BASE "${CMAKE_CURRENT_SOURCE_DIR}/main"
    FILES "${CMAKE_CURRENT_SOURCE_DIR}/main/qtquickcontrols2.conf")
