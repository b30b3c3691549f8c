# SPDX-License-Identifier: GPL-3.0-or-later
# The layout of the sources is what clang-format 14 (Debian 12) makes of .clang-format; a newer
# clang-format lays some code out differently (requires-clauses, a lambda in the middle of a call).
#   cmake --build build --target format   lays the sources out, with clang-format 14 only
#   the test `format`                     checks them, with clang-format 14 only
# With another clang-format, or none, the test is skipped and says why. A source laid out
# differently fails the test only in CI (VELMORA_FORMAT_STRICT, which ./dev test turns on when
# CI=true); elsewhere the test is skipped and names the files, so that a user's build and tests
# never fail on the place of a line break.
option(VELMORA_FORMAT_STRICT "A source that clang-format 14 lays out differently fails the test format" OFF)
set(velmora_format_version 14)
find_program(CLANG_FORMAT NAMES clang-format-${velmora_format_version} clang-format)
set(clang_format_version "")
if(CLANG_FORMAT)
    execute_process(COMMAND ${CLANG_FORMAT} --version OUTPUT_VARIABLE version_text ERROR_QUIET)
    if(version_text MATCHES "version ([0-9]+)")
        set(clang_format_version ${CMAKE_MATCH_1})
    endif()
endif()

file(GLOB_RECURSE velmora_sources CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/calc/*.cpp ${PROJECT_SOURCE_DIR}/calc/*.h
    ${PROJECT_SOURCE_DIR}/messages/*.cpp ${PROJECT_SOURCE_DIR}/messages/*.h
    ${PROJECT_SOURCE_DIR}/window/*.cpp ${PROJECT_SOURCE_DIR}/window/*.h
    ${PROJECT_SOURCE_DIR}/stand_ins/*.cpp ${PROJECT_SOURCE_DIR}/stand_ins/*.h
    ${PROJECT_SOURCE_DIR}/assets/*.cpp ${PROJECT_SOURCE_DIR}/assets/*.h
    ${PROJECT_SOURCE_DIR}/tools/*.cpp ${PROJECT_SOURCE_DIR}/tools/*.h
    ${PROJECT_SOURCE_DIR}/tests/*.cpp ${PROJECT_SOURCE_DIR}/tests/*.h
    ${PROJECT_SOURCE_DIR}/bench/*.cpp ${PROJECT_SOURCE_DIR}/bench/*.h
    ${PROJECT_SOURCE_DIR}/fuzz/*.cpp)

if(clang_format_version STREQUAL velmora_format_version)
    add_custom_target(format COMMAND ${CLANG_FORMAT} -i ${velmora_sources} VERBATIM)
    message(STATUS "Format check: ${CLANG_FORMAT} (clang-format ${clang_format_version})")
else()
    if(CLANG_FORMAT)
        set(velmora_format_missing "${CLANG_FORMAT} is clang-format ${clang_format_version}")
    else()
        set(velmora_format_missing "there is no clang-format")
    endif()
    add_custom_target(format
        COMMAND ${CMAKE_COMMAND} -E echo
                "format: the layout is clang-format ${velmora_format_version}'s, and ${velmora_format_missing}"
        COMMAND ${CMAKE_COMMAND} -E false VERBATIM)
    message(STATUS "Format check: skipped, the layout is clang-format ${velmora_format_version}'s and ${velmora_format_missing}")
endif()

if(BUILD_TESTING)
    set(list_file ${CMAKE_CURRENT_BINARY_DIR}/format-sources.txt)
    string(REPLACE ";" "\n" sources_text "${velmora_sources}")
    file(WRITE ${list_file} "${sources_text}\n")
    add_test(NAME format
        COMMAND ${CMAKE_COMMAND} -DCLANG_FORMAT=${CLANG_FORMAT} -DFOUND=${clang_format_version}
                -DWANTED=${velmora_format_version} -DSTRICT=${VELMORA_FORMAT_STRICT}
                -DSOURCES=${list_file} -DROOT=${PROJECT_SOURCE_DIR}
                -P ${CMAKE_CURRENT_LIST_DIR}/CheckFormat.cmake)
    set_tests_properties(format PROPERTIES SKIP_REGULAR_EXPRESSION "format: skipped:")
    add_test(NAME newer_qt_deprecations
        COMMAND ${CMAKE_COMMAND} -DSOURCES=${list_file} -DROOT=${PROJECT_SOURCE_DIR}
                -P ${CMAKE_CURRENT_LIST_DIR}/CheckNewerDeprecations.cmake)
endif()
