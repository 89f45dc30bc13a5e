# SPDX-License-Identifier: MIT
# Cross-builds Windows x86-64 executables with MinGW-w64 (the posix-threads
# flavour, which has std::thread and std::mutex) on Debian. The built .exe files
# run under Wine, so ctest and gtest_discover_tests can execute them here.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(NUMBRIX_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${NUMBRIX_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${NUMBRIX_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${NUMBRIX_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${NUMBRIX_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The MinGW runtime DLLs (libstdc++, libgcc, winpthread) live outside Wine's
# search path; linking them statically makes every .exe self-contained.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

find_program(NUMBRIX_WINE NAMES wine wine64)
if(NUMBRIX_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${NUMBRIX_WINE})
endif()
