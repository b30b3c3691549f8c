# SPDX-License-Identifier: GPL-3.0-or-later
# Builds one locale of the C library from its source into a directory of the build, so that the
# tests of the locale's decimal separator run on every machine, whatever locales it has made:
#   cmake -DSOURCE=de_DE -DCHARMAP=UTF-8 -DOUTPUT=<dir>/de_DE.UTF-8 -P build_locale.cmake
# The sources come with Debian's "locales" package. localedef exits with 1 where it only warns,
# so the locale counts as built when its LC_NUMERIC is there.
find_program(LOCALEDEF localedef REQUIRED)
file(REMOVE_RECURSE "${OUTPUT}")
execute_process(COMMAND "${LOCALEDEF}" -c -i "${SOURCE}" -f "${CHARMAP}" "${OUTPUT}"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT EXISTS "${OUTPUT}/LC_NUMERIC")
    message(FATAL_ERROR "localedef could not build ${SOURCE}.${CHARMAP} (${result}): ${out}${err}\n"
                        "Its source is in Debian's \"locales\" package (./dev installs it).")
endif()
