# SPDX-License-Identifier: GPL-3.0-or-later
# One way from a design to every output: neither program builds a pattern, lays one out,
# makes a title block or a plan itself; they ask job/ for all of it. texts/ includes no room
# above it, and io/ none but the core.
#   cmake -DSOURCE_DIR=… -P this
file(GLOB_RECURSE programs RELATIVE ${SOURCE_DIR}
     ${SOURCE_DIR}/cli/*.h ${SOURCE_DIR}/cli/*.cpp ${SOURCE_DIR}/ui/*.h ${SOURCE_DIR}/ui/*.cpp)
list(LENGTH programs count)
message(STATUS "${count} sources of the two programs")
if(count EQUAL 0)
    message(FATAL_ERROR "no sources found under ${SOURCE_DIR}/cli and ${SOURCE_DIR}/ui")
endif()
foreach(path IN LISTS programs)
    file(STRINGS ${SOURCE_DIR}/${path} calls
         REGEX "(core::pattern::BuildPattern|LayOutPattern|[^:]LayOut\\(|TitleBlockLines|PlanOf\\()")
    if(calls)
        message(FATAL_ERROR "${path} builds an output itself: ${calls}")
    endif()
endforeach()


# No include runs back up from the words to the rooms that use them.
file(GLOB_RECURSE words RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/texts/*.h ${SOURCE_DIR}/texts/*.cpp)
foreach(path IN LISTS words)
    file(STRINGS ${SOURCE_DIR}/${path} includes REGEX "^#include \"(writers|cli|job|ui)/")
    if(includes)
        message(FATAL_ERROR "${path} includes a room above texts/: ${includes}")
    endif()
endforeach()

# io/ lies below the words, the design files and the writers: of ours it reads the core only.
file(GLOB_RECURSE io RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/io/*.h ${SOURCE_DIR}/io/*.cpp)
if(NOT io)
    message(FATAL_ERROR "no sources found under ${SOURCE_DIR}/io")
endif()
foreach(path IN LISTS io)
    file(STRINGS ${SOURCE_DIR}/${path} includes REGEX "^#include \"[a-z_]+/")
    list(FILTER includes EXCLUDE REGEX "^#include \"(io|core)/")
    if(includes)
        message(FATAL_ERROR "${path} includes a room above io/: ${includes}")
    endif()
endforeach()
