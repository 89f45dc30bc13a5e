# SPDX-License-Identifier: MIT
# Cross-builds Windows x86-64 programs with MinGW-w64 (the posix-threads
# flavour, which has std::thread and std::mutex) on Debian. With Qt for Windows
# it is chain-loaded by Qt's own toolchain file (scripts/windows-qt.sh prints
# the options); the built .exe files run under Wine, so ctest and
# gtest_discover_tests can execute them here.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(NUMBRIX_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${NUMBRIX_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${NUMBRIX_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${NUMBRIX_MINGW_PREFIX}-windres)

# Qt's toolchain file puts the Qt for Windows tree in front of this.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${NUMBRIX_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# BOTH: Qt's target packages live in the find root, its host tools' packages
# (QT_HOST_PATH) outside it.
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# The MinGW runtime DLLs (libstdc++, libgcc, winpthread) are shared, as Qt's
# own DLLs use them: one C++ runtime for the whole process. Under Wine the
# emulator (cmake/wine-run.sh.in) puts them on the DLL search path; the
# Windows package copies them beside quantora.exe.
set(NUMBRIX_MINGW_RUNTIME_DIRS "/usr/lib/gcc/${NUMBRIX_MINGW_PREFIX}/12-posix"
    "/usr/${NUMBRIX_MINGW_PREFIX}/lib")

find_program(NUMBRIX_WINE NAMES wine wine64)
if(NUMBRIX_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${NUMBRIX_WINE})
endif()
