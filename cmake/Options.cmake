# SPDX-License-Identifier: GPL-3.0-or-later
# Settings shared by every target: the language standard, the warnings, one sanitizer switch.
# Each target links velmora_options.
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()

add_library(velmora_options INTERFACE)
target_compile_features(velmora_options INTERFACE cxx_std_20)
set(CMAKE_CXX_EXTENSIONS OFF)
# Warnings are errors for the builds we run (./dev test and ./dev sanitize turn it on), but not by
# default: another compiler, or a newer one, warns about things ours does not, and someone who
# only wants to build the program should not be stopped by that.
option(VELMORA_WERROR "Treat compiler warnings as errors" OFF)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(velmora_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow)
    if(VELMORA_WERROR)
        target_compile_options(velmora_options INTERFACE -Werror)
    endif()
endif()
target_compile_definitions(velmora_options INTERFACE
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_CAST_FROM_BYTEARRAY
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT QT_NO_KEYWORDS
    # What Qt 6.4 had deprecated is gone from the headers; what later versions deprecate warns.
    # Qt 6.4 reads the older name, 6.5 and later the newer.
    QT_DISABLE_DEPRECATED_UP_TO=0x060400 QT_DISABLE_DEPRECATED_BEFORE=0x060400)
if(VELMORA_SANITIZE)
    target_compile_options(velmora_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(velmora_options INTERFACE -fsanitize=address,undefined)
endif()
