# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a manual of ballonschnitt-muster: the hand-written page PAGE with the OPTIONS
# section that PROGRAM prints (--manual-options, from the same options as --help) in place
# of the line that holds @OPTIONS@, written to OUTPUT. The options are printed in the page's
# LANGUAGE (de or en) whatever the build machine's language, and without a display.
if(NOT LANGUAGE MATCHES "^(de|en)$")
    message(FATAL_ERROR "LANGUAGE must be de or en, not '${LANGUAGE}'")
endif()
set(ENV{LANGUAGE} ${LANGUAGE})
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND ${PROGRAM} --manual-options
                OUTPUT_VARIABLE options
                ERROR_VARIABLE problem
                RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR options STREQUAL "")
    message(FATAL_ERROR "${PROGRAM} --manual-options failed (${status}): ${problem}")
endif()

file(READ ${PAGE} page)
string(FIND "${page}" "@OPTIONS@" marker)
if(marker EQUAL -1)
    message(FATAL_ERROR "${PAGE} has no line with @OPTIONS@")
endif()
# The whole marker line goes: from the line feed before it to the one after it.
string(SUBSTRING "${page}" 0 ${marker} head)
string(FIND "${head}" "\n" line_start REVERSE)
math(EXPR head_length "${line_start} + 1")
string(SUBSTRING "${head}" 0 ${head_length} head)
string(SUBSTRING "${page}" ${marker} -1 tail)
string(FIND "${tail}" "\n" line_end)
math(EXPR tail_start "${line_end} + 1")
string(SUBSTRING "${tail}" ${tail_start} -1 tail)

file(WRITE ${OUTPUT}.new "${head}${options}${tail}")
file(RENAME ${OUTPUT}.new ${OUTPUT})
