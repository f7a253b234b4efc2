# Holds every #include of the project's sources to the layer table of src/Layers.cmake: a
# file of a layer's folder may include the headers of its own layer and of the layers it
# uses, and a program, tool, test or benchmark those of the layers it names. A wrong-way
# include is an error that names its file and line. Run at configure time (included, then
# ehoardy_check_layer_table) and at every build that changed a source (cmake -P, below).
#
# The table file sets EHOARDY_CHECK_ROOT (the source folder), EHOARDY_CHECK_LAYERS, and per
# view V of EHOARDY_CHECK_VIEWS (a layer, or a target): EHOARDY_CHECK_V_NAME (as the
# messages name it), EHOARDY_CHECK_V_SEES (its layers), EHOARDY_CHECK_V_FOLDER
# (a layer's folder) or EHOARDY_CHECK_V_FILES (a target's sources), and
# EHOARDY_CHECK_V_DIRS (the folders of the source tree on its include path).
#
# cmake -DTABLE=file -P LayerCheck.cmake                       the whole tree
# cmake -DTABLE=file -DPROBE_VIEW=V -DPROBE_AT=src/x/Probe.cpp -DPROBE_INCLUDE=path
#       -P LayerCheck.cmake                                    one include as view V sees it
#       (PROBE_INCLUDE "<a/b.h>" for the angle form, else the quoted form)

cmake_policy(VERSION 3.25)

# One fault, as compilers give theirs (file:line: error: ...), counted for the end.
function(_ehoardy_fault)
    string(CONCAT text ${ARGN})
    message(NOTICE "${text}")
    set_property(GLOBAL APPEND PROPERTY EHOARDY_CHECK_FAULTS "${text}")
endfunction()

# The check's end: a fatal error when any fault was found.
function(_ehoardy_check_end)
    get_property(faults GLOBAL PROPERTY EHOARDY_CHECK_FAULTS)
    list(LENGTH faults count)
    if(count GREATER 0)
        message(FATAL_ERROR "The layer table of src/Layers.cmake: ${count} fault(s), above")
    endif()
endfunction()

# The real file an include names, as the compiler finds it from `file`: beside the file
# (quoted form only), then in the view's include folders; empty for a header of the system.
function(_ehoardy_resolve out file path quoted dirs)
    set(candidates "")
    if(quoted)
        get_filename_component(here ${file} DIRECTORY)
        list(APPEND candidates ${here})
    endif()
    list(APPEND candidates ${dirs})
    foreach(dir IN LISTS candidates)
        if(EXISTS ${dir}/${path} AND NOT IS_DIRECTORY ${dir}/${path})
            get_filename_component(found ${dir}/${path} ABSOLUTE)
            set(${out} ${found} PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(${out} "" PARENT_SCOPE)
endfunction()

# The layer whose folder holds `file`, or empty.
function(_ehoardy_layer_of out file)
    foreach(layer IN LISTS EHOARDY_CHECK_LAYERS)
        string(FIND "${file}" "${EHOARDY_CHECK_ROOT}/src/${layer}/" at)
        if(at EQUAL 0)
            set(${out} ${layer} PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(${out} "" PARENT_SCOPE)
endfunction()

# Checks the include lines of `file` (its lines given, for a probe) as view `view` sees them;
# a project header outside the layers' folders is checked in turn as the same view.
function(_ehoardy_check_lines view file)
    set(lines ${ARGN})
    set(sees ${EHOARDY_CHECK_${view}_SEES})
    set(dirs ${EHOARDY_CHECK_${view}_DIRS})
    _ehoardy_layer_of(own ${file})
    file(RELATIVE_PATH shown ${EHOARDY_CHECK_ROOT} ${file})
    set(number 0)
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
            continue()
        endif()
        set(path ${CMAKE_MATCH_2})
        set(quoted OFF)
        if(CMAKE_MATCH_1 STREQUAL "\"")
            set(quoted ON)
        endif()
        _ehoardy_resolve(target ${file} ${path} ${quoted} "${dirs}")
        if(target STREQUAL "")
            continue()
        endif()
        _ehoardy_layer_of(layer ${target})
        if(layer STREQUAL "")
            if(NOT own STREQUAL "")
                _ehoardy_fault("${shown}:${number}: error: #include \"${path}\" is no layer's "
                               "header: the layer ${own} includes only the layers of src/")
            else()
                get_property(checked GLOBAL PROPERTY EHOARDY_CHECKED_${view})
                if(NOT target IN_LIST checked)
                    set_property(GLOBAL APPEND PROPERTY EHOARDY_CHECKED_${view} ${target})
                    _ehoardy_check_file(${view} ${target})
                endif()
            endif()
        elseif(NOT layer IN_LIST sees)
            string(REPLACE ";" ", " seen "${sees}")
            _ehoardy_fault("${shown}:${number}: error: #include \"${path}\" runs the wrong way: "
                           "${EHOARDY_CHECK_${view}_NAME} may include only ${seen} (src/Layers.cmake)")
        endif()
    endforeach()
endfunction()

function(_ehoardy_check_file view file)
    file(STRINGS ${file} lines)
    _ehoardy_check_lines(${view} ${file} ${lines})
endfunction()

# The whole tree against the table: every file of each layer's folder, every source of the
# other views, and every file of src/ in a layer's folder or among a program's sources.
function(ehoardy_check_layer_table table)
    include(${table})
    set(known "")
    foreach(view IN LISTS EHOARDY_CHECK_VIEWS)
        if(DEFINED EHOARDY_CHECK_${view}_FOLDER)
            file(GLOB_RECURSE files ${EHOARDY_CHECK_${view}_FOLDER}/*.h
                 ${EHOARDY_CHECK_${view}_FOLDER}/*.cpp)
        else()
            set(files ${EHOARDY_CHECK_${view}_FILES})
        endif()
        foreach(file IN LISTS files)
            _ehoardy_check_file(${view} ${file})
        endforeach()
        list(APPEND known ${files})
    endforeach()
    file(GLOB_RECURSE everything ${EHOARDY_CHECK_ROOT}/src/*.h ${EHOARDY_CHECK_ROOT}/src/*.cpp)
    foreach(file IN LISTS everything)
        if(NOT file IN_LIST known)
            file(RELATIVE_PATH shown ${EHOARDY_CHECK_ROOT} ${file})
            _ehoardy_fault("${shown}:1: error: in no layer's folder and among no program's "
                           "sources: give it a place in src/Layers.cmake")
        endif()
    endforeach()
    _ehoardy_check_end()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND DEFINED TABLE)
    if(DEFINED PROBE_VIEW)
        include(${TABLE})
        get_filename_component(at ${PROBE_AT} ABSOLUTE BASE_DIR ${EHOARDY_CHECK_ROOT})
        if(PROBE_INCLUDE MATCHES "^<")
            set(line "#include ${PROBE_INCLUDE}")
        else()
            set(line "#include \"${PROBE_INCLUDE}\"")
        endif()
        _ehoardy_check_lines(${PROBE_VIEW} ${at} ${line})
        _ehoardy_check_end()
    else()
        ehoardy_check_layer_table(${TABLE})
    endif()
endif()
