# SPDX-License-Identifier: GPL-3.0-or-later
# Checks every line of the speech tables as espeak-ng will say it, from its phonemes
# (`espeak-ng -x`, which writes no sound and takes a moment per line):
# - each word of pronunciation.tsv comes out with its phonemes wherever the line has it, also
#   in a form the table does not catch, such as one inside a longer word;
# - no line slips into another language: espeak-ng marks the switch in its phonemes, "(en)";
# - Olga speaks to the players as du and ihr, never as Sie; the narrator, who reads the rules,
#   as Sie, never as du or ihr.
#
# cmake -DESPEAK=<espeak-ng> -P check_speech.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED ESPEAK)
    message(FATAL_ERROR "check_speech.cmake: ESPEAK not set")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/voice.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/pronounce.cmake)
zw_read_pronunciations()

# Polite address in the middle of a sentence; at its start "Sie" may be "she" or "they".
set(formal "[a-zäöüß,] (Sie|Ihnen|Ihr|Ihre|Ihren|Ihrem|Ihrer|Ihres)[ ,.!?:]")
set(familiar "(^|[^A-Za-zÄÖÜäöüß])([Dd]u|[Dd]ich|[Dd]ir|[Dd]ein|[Dd]eine[mnrs]?|[Ee]uch|[Ee]uer|[Ee]ure[mnrs]?)([^A-Za-zÄÖÜäöüß]|$)")

set(problems)
set(checked 0)
file(GLOB tables ${CMAKE_CURRENT_LIST_DIR}/*.tsv)
list(REMOVE_ITEM tables ${CMAKE_CURRENT_LIST_DIR}/pronunciation.tsv)
foreach(table IN LISTS tables)
    get_filename_component(table_name ${table} NAME_WE)
    set(speaker ${ZW_SPEAKER_OF_${table_name}})
    if(NOT speaker)
        list(APPEND problems "${table_name}.tsv: voice.cmake names no speaker for it")
        continue()
    endif()
    zw_read_table(${table} 3 rows)
    foreach(line IN LISTS rows)
        string(REGEX MATCH "^([^\t]+)\t([^\t]+)\t(.+)$" ok "${line}")
        set(where "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
        set(text "${CMAKE_MATCH_3}")
        zw_spoken_text(spoken "${text}")
        execute_process(COMMAND ${ESPEAK} -v ${ZW_VOICE_${speaker}} -x -q -- "${spoken}"
            OUTPUT_VARIABLE phonemes RESULT_VARIABLE failed)
        if(failed)
            list(APPEND problems "${where}: espeak-ng failed")
            continue()
        endif()
        math(EXPR checked "${checked} + 1")
        string(REPLACE "\n" " " phonemes "${phonemes}")
        if(phonemes MATCHES "\\([a-z][a-z-]*\\)")
            list(APPEND problems "${where}: switches language, ${CMAKE_MATCH_0}: ${phonemes}")
        endif()

        string(TOLOWER "${text}" lower)
        set(index 0)
        foreach(word IN LISTS ZW_PRONOUNCED_WORDS)
            string(TOLOWER "${word}" lower_word)
            string(REGEX MATCHALL "${lower_word}" written "${lower}")
            list(LENGTH written written)
            if(written GREATER 0)
                string(REGEX REPLACE "([][.*+?^$()|\\\\])" "\\\\\\1" pattern
                    "${ZW_PRONOUNCED_PHONEMES_${index}}")
                string(REGEX MATCHALL "${pattern}" said "${phonemes}")
                list(LENGTH said said)
                if(said LESS written)
                    list(APPEND problems
                        "${where}: \"${word}\" written ${written}, said as listed ${said} times: ${phonemes}")
                endif()
            endif()
            math(EXPR index "${index} + 1")
        endforeach()

        if(speaker STREQUAL "olga" AND text MATCHES "${formal}")
            list(APPEND problems "${where}: Olga says du and ihr, not \"${CMAKE_MATCH_1}\"")
        elseif(speaker STREQUAL "narrator" AND text MATCHES "${familiar}")
            list(APPEND problems "${where}: the narrator says Sie, not \"${CMAKE_MATCH_2}\"")
        endif()
    endforeach()
endforeach()

if(checked LESS 150)
    list(APPEND problems "only ${checked} lines checked; the tables should hold every spoken line")
endif()
if(problems)
    list(JOIN problems "\n" report)
    message(FATAL_ERROR "${report}")
endif()
message(STATUS "${checked} lines as espeak-ng says them: names as listed, one language each, "
    "du for Olga and Sie for the narrator")
