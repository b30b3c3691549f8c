# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack after it has written the package: a .deb whose Depends names no Qt library would
# install and then fail to start, which is what CPack silently writes when dpkg-shlibdeps (package
# dpkg-dev) is missing. Such a package is deleted and cpack fails.
find_program(DPKG_DEB dpkg-deb REQUIRED)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.deb$")
        continue()
    endif()
    execute_process(COMMAND ${DPKG_DEB} --field ${package} Depends
                    OUTPUT_VARIABLE depends OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(NOT depends MATCHES "libqt6widgets6")
        file(REMOVE ${package})
        message(FATAL_ERROR "${package}: Depends lists no Qt library (\"${depends}\"); is "
                            "dpkg-shlibdeps installed (apt-get install dpkg-dev)? Package deleted.")
    endif()
    message(STATUS "Depends: ${depends}")
endforeach()
