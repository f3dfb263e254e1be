# SPDX-License-Identifier: GPL-3.0-or-later
# Speaks every line of one library's table with espeak-ng, brings each to the game's loudness,
# encodes it as Ogg Vorbis and writes the .qrc that packs the recordings under their resource
# names.
#
# cmake -DTABLE=<lib.tsv> -DOUT=<folder> -DSPEAKER=<olga|narrator> -DESPEAK=<espeak-ng>
#       -DSOX=<sox> -DLEVEL=<zwlevel> -DLOUDNESS=<LUFS> -DPEAK=<dBFS> -P speak.cmake
#
# The voices and their treatment come from voice.cmake beside this file, the pronunciation of
# names from pronunciation.tsv. The result is mono Ogg Vorbis at 22050 Hz. A line is only
# re-spoken when its text or its voice changed since the last run, and only levelled and
# encoded anew when the spoken line, the level or the leveller changed. sox runs with -R, which
# fixes the seeds of its dither and the encoder's stream number: the same table gives the same
# bytes.

cmake_minimum_required(VERSION 3.25)

foreach(var TABLE OUT SPEAKER ESPEAK SOX LEVEL LOUDNESS PEAK)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "speak.cmake: ${var} not set")
    endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/voice.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/pronounce.cmake)
zw_read_pronunciations()
if(NOT DEFINED ZW_VOICE_${SPEAKER})
    message(FATAL_ERROR "speak.cmake: voice.cmake has no voice for ${SPEAKER}")
endif()
set(voice ${ZW_VOICE_${SPEAKER}})
set(pitch ${ZW_VOICE_PITCH_${SPEAKER}})
set(rate ${ZW_VOICE_SPEED_${SPEAKER}})
file(SHA1 ${LEVEL} leveller)

# zw_run(<what failed> <command>...): runs the command; its failure stops the build.
function(zw_run what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "speak.cmake: ${what}")
    endif()
endfunction()

# zw_outdated(<var> <file> <request>): whether file is missing or was made for another request
# than the one written beside it (in <file>.txt); that record is made by zw_made().
function(zw_outdated var file request)
    set(previous "")
    if(EXISTS ${file}.txt AND EXISTS ${file})
        file(READ ${file}.txt previous)
    endif()
    if(previous STREQUAL request)
        set(${var} FALSE PARENT_SCOPE)
    else()
        set(${var} TRUE PARENT_SCOPE)
    endif()
endfunction()
function(zw_made file request)
    file(WRITE ${file}.txt "${request}")
endfunction()

file(MAKE_DIRECTORY ${OUT})
zw_read_table(${TABLE} 3 rows)
set(qrc "<RCC>\n  <qresource prefix=\"/\">\n")
set(seen)
foreach(line IN LISTS rows)
    string(REGEX MATCH "^([^\t]+)\t([^\t]+)\t(.+)$" ok "${line}")
    set(lib ${CMAKE_MATCH_1})
    set(name ${CMAKE_MATCH_2})
    set(text "${CMAKE_MATCH_3}")
    if(name IN_LIST seen)
        message(FATAL_ERROR "speak.cmake: ${lib} has two lines called ${name}")
    endif()
    list(APPEND seen ${name})
    zw_spoken_text(spoken "${text}")

    # The spoken and treated line, before levelling.
    set(wav ${OUT}/${name}.wav)
    set(request "${voice} ${pitch} ${rate} ${ZW_VOICE_SOX} ${spoken}")
    zw_outdated(outdated ${wav} "${request}")
    if(outdated)
        set(dry ${OUT}/${name}.dry.wav)
        zw_run("espeak-ng failed on ${lib}/${name}"
            ${ESPEAK} -v ${voice} -p ${pitch} -s ${rate} -w ${dry} -- "${spoken}")
        zw_run("sox failed on ${lib}/${name}" ${SOX} -R ${dry} -c 1 -b 16 ${wav} ${ZW_VOICE_SOX})
        file(REMOVE ${dry})
        zw_made(${wav} "${request}")
    endif()

    # Levelled and encoded.
    set(ogg ${OUT}/${name}.ogg)
    string(APPEND request " | ${LOUDNESS} ${PEAK} ${leveller} ${ZW_VOICE_OGG_QUALITY}")
    zw_outdated(outdated ${ogg} "${request}")
    if(outdated)
        set(levelled ${OUT}/${name}.level.wav)
        zw_run("levelling failed on ${lib}/${name}"
            ${LEVEL} ${wav} ${levelled} ${LOUDNESS} ${PEAK})
        zw_run("encoding failed on ${lib}/${name}"
            ${SOX} -R ${levelled} -C ${ZW_VOICE_OGG_QUALITY} ${ogg})
        file(REMOVE ${levelled})
        zw_made(${ogg} "${request}")
    endif()
    string(APPEND qrc "    <file alias=\"${name}\">${name}.ogg</file>\n")
endforeach()
string(APPEND qrc "  </qresource>\n</RCC>\n")
file(WRITE ${OUT}/speech.qrc "${qrc}")
