# SPDX-License-Identifier: MIT
# Links the application library's code into a program other than quantora
# (numbrix-cli and the tests). On Linux that is the shared library itself. On
# Windows the program takes the library's objects instead: a program using a
# DLL's functions through auto-import sees their import stubs, not the DLL's
# own addresses, so Qt could never match a signal named there (QSignalSpy,
# connect with a member function) with the signal the DLL emits; and
# data\app.dll is not on a program's DLL search path.
function(numbrix_link_app target)
    if(WIN32)
        target_sources(${target} PRIVATE $<TARGET_OBJECTS:app>)
        target_link_libraries(${target} PRIVATE $<TARGET_PROPERTY:app,LINK_LIBRARIES>)
        target_include_directories(${target} PRIVATE
            $<TARGET_PROPERTY:app,INTERFACE_INCLUDE_DIRECTORIES>)
        # The entry function is then this program's own, not imported.
        target_compile_definitions(${target} PRIVATE NUMBRIX_APP_LIBRARY)
        add_dependencies(${target} app)
    else()
        target_link_libraries(${target} PRIVATE app)
    endif()
endfunction()
