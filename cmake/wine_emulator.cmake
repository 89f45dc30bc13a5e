# SPDX-License-Identifier: MIT
# The emulator of the cross-built Windows programs: wine through
# wine-run.sh (see cmake/wine/), which needs the wine_environment launcher.
# Included before any program target is made, as a target takes the emulator
# when it is created.
add_executable(wine_environment "${CMAKE_CURRENT_LIST_DIR}/wine/wine_environment.cpp")
target_compile_definitions(wine_environment PRIVATE UNICODE _UNICODE)
target_link_options(wine_environment PRIVATE -municode -static)
set_target_properties(wine_environment PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/wine" CROSSCOMPILING_EMULATOR "")

set(NUMBRIX_WINE_LAUNCHER "Z:${CMAKE_BINARY_DIR}/wine/wine_environment.exe")
string(REPLACE "/" "\\\\" NUMBRIX_WINE_LAUNCHER "${NUMBRIX_WINE_LAUNCHER}")
# The app library's folder too: the tests link data/app.dll, which Linux finds
# by their run path.
set(wine_dll_dirs "${CMAKE_BINARY_DIR}/data" ${NUMBRIX_MINGW_RUNTIME_DIRS})
if(QT6_INSTALL_PREFIX AND QT6_INSTALL_BINS)
    list(PREPEND wine_dll_dirs "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
endif()
set(NUMBRIX_WINE_DLL_PATH "")
foreach(dir IN LISTS wine_dll_dirs)
    string(REPLACE "/" "\\\\" dir "Z:${dir}")
    string(APPEND NUMBRIX_WINE_DLL_PATH "${dir};")
endforeach()
string(REGEX REPLACE ";$" "" NUMBRIX_WINE_DLL_PATH "${NUMBRIX_WINE_DLL_PATH}")
configure_file("${CMAKE_CURRENT_LIST_DIR}/wine/wine-run.sh.in" "${CMAKE_BINARY_DIR}/wine/wine-run.sh"
    @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_BINARY_DIR}/wine/wine-run.sh")

# Every program target below a folder runs through the launcher: it is built
# first. Called once at the end of the top-level CMakeLists.txt.
function(numbrix_programs_need_wine_launcher dir)
    get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE" AND NOT target STREQUAL "wine_environment")
            add_dependencies(${target} wine_environment)
        endif()
    endforeach()
    get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
    foreach(subdir IN LISTS subdirs)
        numbrix_programs_need_wine_launcher("${subdir}")
    endforeach()
endfunction()
