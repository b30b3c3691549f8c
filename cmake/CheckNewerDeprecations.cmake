# SPDX-License-Identifier: GPL-3.0-or-later
# The test `newer_qt_deprecations`: cmake -DSOURCES=<list file> -DROOT=<source dir> -P this file.
# Qt 6.4 (Debian 12) compiles calls that later versions deprecate without a word, and Debian 13's
# Qt 6.8 then stops the build with warnings as errors; this names such calls on any machine.
# Each entry: the call as written, and what to write instead.
set(deprecated
    "QApplication::setActiveWindow|QWidget::activateWindow(), in the tests Activate() of tests/window/fixture.h")
file(STRINGS ${SOURCES} sources)
set(found)
foreach(source IN LISTS sources)
    file(STRINGS ${source} lines)
    set(number 0)
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        foreach(entry IN LISTS deprecated)
            string(REPLACE "|" ";" entry "${entry}")
            list(GET entry 0 call)
            list(GET entry 1 instead)
            string(FIND "${line}" "${call}(" at)
            if(at GREATER -1)
                file(RELATIVE_PATH where ${ROOT} ${source})
                list(APPEND found "${where}:${number}: ${call}, deprecated since Qt 6.5: use ${instead}")
            endif()
        endforeach()
    endforeach()
endforeach()
if(found)
    list(JOIN found "\n" found)
    message(FATAL_ERROR "${found}")
endif()
message("no call that Qt 6.5 to 6.8 deprecate")
