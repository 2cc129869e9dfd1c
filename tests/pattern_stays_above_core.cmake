# SPDX-License-Identifier: GPL-3.0-or-later
# The only arrow between the two runs from the pattern to the core: no source of core/
# outside core/pattern/ includes a header of core/pattern/.
#   cmake -DSOURCE_DIR=… -P this
file(GLOB_RECURSE core RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/core/*.h ${SOURCE_DIR}/core/*.cpp)
list(FILTER core EXCLUDE REGEX "^core/pattern/")
list(LENGTH core count)
message(STATUS "${count} sources of the core outside core/pattern/")
if(count EQUAL 0)
    message(FATAL_ERROR "no sources found under ${SOURCE_DIR}/core")
endif()
foreach(path IN LISTS core)
    file(STRINGS ${SOURCE_DIR}/${path} includes REGEX "^#include \"core/pattern/")
    if(includes)
        message(FATAL_ERROR "${path} includes the pattern: ${includes}")
    endif()
endforeach()
