# SPDX-License-Identifier: GPL-3.0-or-later
# Speaks every line of one library's table with espeak-ng and writes the
# .qrc that packs the recordings under their resource names.
#
# cmake -DTABLE=<lib.tsv> -DOUT=<folder> -DESPEAK=<espeak-ng> -DSOX=<sox> -P speak.cmake
#
# The voice and its treatment come from voice.cmake beside this file. The
# result is 16-bit mono PCM at 22050 Hz, the format the game plays. A line is
# only re-spoken when its text or the voice changed since the last run.

cmake_minimum_required(VERSION 3.25)

foreach(var TABLE OUT ESPEAK SOX)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "speak.cmake: ${var} not set")
    endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/voice.cmake)

file(MAKE_DIRECTORY ${OUT})
file(STRINGS ${TABLE} lines ENCODING UTF-8)
set(qrc "<RCC>\n  <qresource prefix=\"/\">\n")
set(seen)
foreach(line IN LISTS lines)
    string(REGEX MATCH "^([^\t]+)\t([^\t]+)\t(.+)$" ok "${line}")
    if(NOT ok)
        message(FATAL_ERROR "speak.cmake: malformed line: ${line}")
    endif()
    set(lib ${CMAKE_MATCH_1})
    set(name ${CMAKE_MATCH_2})
    set(text "${CMAKE_MATCH_3}")
    if(name IN_LIST seen)
        message(FATAL_ERROR "speak.cmake: ${lib} has two lines called ${name}")
    endif()
    list(APPEND seen ${name})

    set(rate ${ZW_VOICE_SPEED})
    if(lib STREQUAL "Narrations.DLL")
        set(rate ${ZW_VOICE_SPEED_NARRATION})
    endif()
    set(spoken "${text}")
    foreach(pair IN LISTS ZW_VOICE_RESPELL)
        string(REGEX MATCH "^([^=]+)=(.+)$" ok "${pair}")
        string(REPLACE "${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}" spoken "${spoken}")
    endforeach()
    set(wav ${OUT}/${name}.wav)
    set(said ${OUT}/${name}.txt)
    set(previous "")
    if(EXISTS ${said} AND EXISTS ${wav})
        file(READ ${said} previous)
    endif()
    set(request "${ZW_VOICE} ${ZW_VOICE_PITCH} ${rate} ${ZW_VOICE_SOX} ${spoken}")
    if(NOT previous STREQUAL request)
        set(dry ${OUT}/${name}.dry.wav)
        execute_process(
            COMMAND ${ESPEAK} -v ${ZW_VOICE} -p ${ZW_VOICE_PITCH} -s ${rate} -w ${dry} -- "${spoken}"
            RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "speak.cmake: espeak-ng failed on ${lib}/${name}")
        endif()
        execute_process(
            COMMAND ${SOX} ${dry} -c 1 -b 16 ${wav} ${ZW_VOICE_SOX}
            RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "speak.cmake: sox failed on ${lib}/${name}")
        endif()
        file(REMOVE ${dry})
        file(WRITE ${said} "${request}")
    endif()
    string(APPEND qrc "    <file alias=\"${name}\">${name}.wav</file>\n")
endforeach()
string(APPEND qrc "  </qresource>\n</RCC>\n")
file(WRITE ${OUT}/speech.qrc "${qrc}")
