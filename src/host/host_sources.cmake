# SPDX-License-Identifier: MIT
# The sources of quantora for the platform being built: every file here, less
# the POSIX-only ones on Windows (windows/ has their Windows sides), the
# Linux-only ones elsewhere and the other platforms' connectivity source. Shared by
# the host's build and the Windows cross-build's link check, so both see the
# same selection.
function(numbrix_host_sources out_var)
    file(GLOB sources CONFIGURE_DEPENDS "${NUMBRIX_HOST_SOURCE_DIR}/*.cpp"
        "${NUMBRIX_HOST_SOURCE_DIR}/*.h")
    if(WIN32)
        list(FILTER sources EXCLUDE REGEX "_posix\\.cpp$")
    endif()
    # Connectivity: NetworkManager over D-Bus on Linux, Qt's network
    # information elsewhere.
    if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
        list(FILTER sources EXCLUDE REGEX "connectivity_source_qt\\.cpp$")
    else()
        list(FILTER sources EXCLUDE REGEX "_linux\\.cpp$")
    endif()
    set(${out_var} ${sources} PARENT_SCOPE)
endfunction()
set(NUMBRIX_HOST_SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}")
