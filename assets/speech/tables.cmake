# SPDX-License-Identifier: GPL-3.0-or-later
# zw_read_table(<file> <fields> <out-var>): the rows of one of the tab-separated tables beside
# this file, without the comment lines (starting with #) and the empty ones. A row with another
# number of fields, or an empty one, stops with an error naming it. The texts hold no semicolon,
# which would split a row in CMake's lists.
function(zw_read_table file fields out)
    file(STRINGS ${file} lines ENCODING UTF-8)
    set(rows)
    foreach(line IN LISTS lines)
        if(line MATCHES "^#" OR line STREQUAL "")
            continue()
        endif()
        string(REGEX MATCHALL "\t" tabs "${line}")
        list(LENGTH tabs count)
        math(EXPR count "${count} + 1")
        if(NOT count EQUAL fields OR line MATCHES "^\t|\t\t|\t$")
            message(FATAL_ERROR "${file}: expected ${fields} fields separated by tabs: ${line}")
        endif()
        list(APPEND rows "${line}")
    endforeach()
    set(${out} "${rows}" PARENT_SCOPE)
endfunction()
