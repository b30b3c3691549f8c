# SPDX-License-Identifier: GPL-3.0-or-later
# The test `window_layers`: cmake -DROOT=<source dir> -P layers.cmake. The window's files stand in
# parts, lowest first; a file includes the headers of its own part and of the parts below it,
# never those of a part above, so no two parts include each other. A new file goes in the part
# whose headers it needs and which needs it.
set(parts
    # what the window needs to behave alike on every desktop; Qt alone
    "platform: platform/"
    # texts, twips, pictures and fonts, the controls' materials
    "materials: twips text texts translation version spoken_text digits screens pictures fonts button_face"
    # the controls, Qt widgets each
    "controls: text_box button label picture_box shape"
    # the message box and the stepped motions, the two seams
    "seams: message_dialog message_box motion"
    # the top-level window: its geometry and life
    "window: window input_gate"
    # what screen readers get of the controls, the window and the message box
    "accessibility: accessibility"
    # the program's window: its table of controls and its handlers
    "form: layout form1"
    # the application and main
    "program: application main")

# The part of window/<name>, as its index in `parts`, in `part`; -1 for none.
function(part_of name)
    set(index 0)
    foreach(entry IN LISTS parts)
        string(REGEX REPLACE "^[a-z]+: " "" members "${entry}")
        separate_arguments(members)
        foreach(member IN LISTS members)
            if((member MATCHES "/$" AND name MATCHES "^${member}") OR name STREQUAL member)
                set(part ${index} PARENT_SCOPE)
                return()
            endif()
        endforeach()
        math(EXPR index "${index} + 1")
    endforeach()
    set(part -1 PARENT_SCOPE)
endfunction()

function(part_name index)
    list(GET parts ${index} entry)
    string(REGEX REPLACE ":.*" "" name "${entry}")
    set(name ${name} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE ${ROOT}/window ${ROOT}/window/*.h ${ROOT}/window/*.cpp
     ${ROOT}/window/*.h.in)
set(faults)
foreach(file IN LISTS files)
    string(REGEX REPLACE "\\.(h|cpp|h\\.in)$" "" name "${file}")
    part_of(${name})
    if(part EQUAL -1)
        list(APPEND faults "window/${file} is in no part: add it to tests/window/layers.cmake")
        continue()
    endif()
    set(own ${part})
    file(STRINGS ${ROOT}/window/${file} includes REGEX "^#include \"window/")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^#include \"window/([^\"]+)\\.h\".*" "\\1" included "${line}")
        part_of(${included})
        if(part EQUAL -1)
            list(APPEND faults "window/${file} includes window/${included}.h, which is in no part")
        elseif(part GREATER own)
            part_name(${own})
            set(from ${name})
            part_name(${part})
            list(APPEND faults
                 "window/${file} (${from}) includes window/${included}.h (${name}), a part above it")
        endif()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n" report)
    message(FATAL_ERROR "${report}")
endif()
message("window_layers: every file includes only its own part and the parts below it")
