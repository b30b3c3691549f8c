# SPDX-License-Identifier: GPL-3.0-or-later
# One case of the command line (see CMakeLists.txt): runs PROGRAM with ARGUMENTS (separated by
# blanks) and no display, SETTING (VAR=value, or "-") added, and checks its exit status and
# what it printed on stdout and stderr against STATUS, STDOUT and STDERR.
separate_arguments(arguments UNIX_COMMAND "${ARGUMENTS}")
set(environment --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM)
if(NOT SETTING STREQUAL "-")
    list(APPEND environment ${SETTING})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment} ${PROGRAM} ${arguments}
                RESULT_VARIABLE status OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
set(faults)
if(NOT status STREQUAL STATUS)
    list(APPEND faults "exit status ${status}, not ${STATUS}")
endif()
foreach(stream stdout stderr)
    string(TOUPPER ${stream} wanted)
    string(REPLACE "\n" "<NL>" seen "${${stream}}")
    if(${wanted} STREQUAL "")
        if(NOT seen STREQUAL "")
            list(APPEND faults "${stream} should be empty")
        endif()
    elseif(NOT seen MATCHES "${${wanted}}")
        list(APPEND faults "${stream} does not match: ${${wanted}}")
    endif()
endforeach()
if(faults)
    list(JOIN faults "\n  " faults)
    message(FATAL_ERROR "velmora ${ARGUMENTS}:\n  ${faults}\n"
                        "stdout:\n${stdout}\nstderr:\n${stderr}")
endif()
