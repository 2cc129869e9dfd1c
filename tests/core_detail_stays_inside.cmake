# SPDX-License-Identifier: GPL-3.0-or-later
# The headers in core/detail/ declare functions that throw; only the core's own sources may
# include them (core/pattern/detail/ likewise, only the pattern's own sources), never a public
# core header, a window, a writer, the command line, the design files, a test, a benchmark or
# a fuzz target.
#   cmake -DSOURCE_DIR=… -P this
file(GLOB_RECURSE outside RELATIVE ${SOURCE_DIR}
    ${SOURCE_DIR}/ui/*.h ${SOURCE_DIR}/ui/*.cpp ${SOURCE_DIR}/tests/*.h ${SOURCE_DIR}/tests/*.cpp
    ${SOURCE_DIR}/bench/*.cpp ${SOURCE_DIR}/fuzz/*.h ${SOURCE_DIR}/fuzz/*.cpp
    ${SOURCE_DIR}/writers/*.h ${SOURCE_DIR}/writers/*.cpp ${SOURCE_DIR}/cli/*.h
    ${SOURCE_DIR}/cli/*.cpp ${SOURCE_DIR}/files/*.h ${SOURCE_DIR}/files/*.cpp
    ${SOURCE_DIR}/texts/*.h ${SOURCE_DIR}/texts/*.cpp)
file(GLOB public RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/core/*.h ${SOURCE_DIR}/core/pattern/*.h)
list(LENGTH outside outside_count)
list(LENGTH public public_count)
message(STATUS "${outside_count} files outside the core, ${public_count} public core headers")
if(outside_count EQUAL 0 OR public_count EQUAL 0)
    message(FATAL_ERROR "no sources found under ${SOURCE_DIR}")
endif()
foreach(path IN LISTS outside public)
    file(STRINGS ${SOURCE_DIR}/${path} includes REGEX "^#include \"core/(pattern/)?detail/")
    if(includes)
        message(FATAL_ERROR "${path} includes a throwing building block: ${includes}")
    endif()
endforeach()
