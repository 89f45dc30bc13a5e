# SPDX-License-Identifier: MIT
# Install step: writes a D-Bus service file from its template, with Exec the
# executable's path under the prefix being installed to (the package's /usr,
# or any `cmake --install --prefix`). A path with spaces is quoted, as the
# bus reads Exec like a shell does.
#   numbrix_service_template  the template (.service.in)
#   numbrix_service_file      the file's name under share/dbus-1/services
#   numbrix_service_exec      the executable, relative to the prefix
set(exec "${CMAKE_INSTALL_PREFIX}/${numbrix_service_exec}")
if(exec MATCHES "[ \t\"'\\\\]")
    string(REPLACE "\\" "\\\\" exec "${exec}")
    string(REPLACE "\"" "\\\"" exec "${exec}")
    set(exec "\"${exec}\"")
endif()
file(READ "${numbrix_service_template}" content)
string(REPLACE "@NUMBRIX_SEARCH_PROVIDER_EXEC@" "${exec}" content "${content}")
set(dir "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/dbus-1/services")
file(MAKE_DIRECTORY "${dir}")
file(WRITE "${dir}/${numbrix_service_file}" "${content}")
message(STATUS "Installing: ${dir}/${numbrix_service_file}")
