# SPDX-License-Identifier: GPL-3.0-or-later
# The test `format` (see Format.cmake): cmake -DCLANG_FORMAT=... -DFOUND=<its major version>
# -DWANTED=<the version the layout is written for> -DSTRICT=ON|OFF -DSOURCES=<list file>
# -DROOT=<source dir> -P CheckFormat.cmake. A line starting "format: skipped:" makes CTest
# report the test as skipped; ./dev test repeats that line after the tests.
if(NOT FOUND STREQUAL WANTED)
    if(CLANG_FORMAT)
        set(found "${CLANG_FORMAT} is clang-format ${FOUND}")
    else()
        set(found "there is no clang-format")
    endif()
    message("format: skipped: the layout is clang-format ${WANTED}'s (Debian 12's), and ${found}; "
            "other versions lay some code out differently")
    return()
endif()

file(STRINGS ${SOURCES} sources)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${sources}
                RESULT_VARIABLE status ERROR_VARIABLE report)
if(status EQUAL 0)
    message("format: every source is laid out as .clang-format says")
    return()
endif()
string(REGEX MATCHALL "[^\n]*: error: code should be clang-formatted" lines "${report}")
set(files)
foreach(line IN LISTS lines)
    string(REGEX REPLACE ":[0-9]+:[0-9]+: error: code should be clang-formatted$" "" file "${line}")
    file(RELATIVE_PATH file ${ROOT} ${file})
    list(APPEND files ${file})
endforeach()
list(REMOVE_DUPLICATES files)
list(JOIN files ", " files)
if(NOT files)
    message(FATAL_ERROR "format: ${CLANG_FORMAT} failed (${status}):\n${report}")
endif()
set(fix "`cmake --build build --target format` lays them out")
if(STRICT)
    message(FATAL_ERROR "format: laid out otherwise than .clang-format says: ${files}; ${fix}\n${report}")
endif()
message("format: skipped: laid out otherwise than .clang-format says: ${files}; ${fix} "
        "(CI fails on this)")
