# SPDX-License-Identifier: GPL-3.0-or-later
# The text espeak-ng is given for a line: every word of pronunciation.tsv replaced by its
# phonemes in espeak-ng's [[...]] notation. Shared by the speech build and its check.

include(${CMAKE_CURRENT_LIST_DIR}/tables.cmake)
set(ZW_PRONUNCIATION_TABLE ${CMAKE_CURRENT_LIST_DIR}/pronunciation.tsv)

# zw_read_pronunciations(): reads pronunciation.tsv beside this file into ZW_PRONOUNCED_WORDS
# and, for each word at index i, ZW_PRONOUNCED_PHONEMES_<i>.
macro(zw_read_pronunciations)
    zw_read_table(${ZW_PRONUNCIATION_TABLE} 2 _zw_rows)
    set(ZW_PRONOUNCED_WORDS)
    set(_zw_index 0)
    foreach(_zw_row IN LISTS _zw_rows)
        string(REGEX MATCH "^([^\t]+)\t(.+)$" _zw_ok "${_zw_row}")
        list(APPEND ZW_PRONOUNCED_WORDS "${CMAKE_MATCH_1}")
        set(ZW_PRONOUNCED_PHONEMES_${_zw_index} "${CMAKE_MATCH_2}")
        math(EXPR _zw_index "${_zw_index} + 1")
    endforeach()
endmacro()

# zw_spoken_text(<out-var> <text>): the text with every listed word, alone or followed by "s",
# given as phonemes. Needs zw_read_pronunciations() first.
function(zw_spoken_text out text)
    set(spoken " ${text} ")
    set(index 0)
    foreach(word IN LISTS ZW_PRONOUNCED_WORDS)
        set(phonemes "${ZW_PRONOUNCED_PHONEMES_${index}}")
        # Twice: a match takes the character after the word with it, so of two words one
        # character apart the second is only found the second time.
        foreach(pass 1 2)
            string(REGEX REPLACE "([^A-Za-z])${word}(s?)([^A-Za-z])" "\\1[[${phonemes}\\2]]\\3"
                spoken "${spoken}")
        endforeach()
        math(EXPR index "${index} + 1")
    endforeach()
    string(STRIP "${spoken}" spoken)
    set(${out} "${spoken}" PARENT_SCOPE)
endfunction()
