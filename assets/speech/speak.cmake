# Speaks every line of one library's table with espeak-ng and writes the
# .qrc that packs the recordings under their resource names.
#
# cmake -DTABLE=<lib.tsv> -DOUT=<folder> -DESPEAK=<espeak-ng> -P speak.cmake
#
# espeak-ng writes 16-bit mono PCM at 22050 Hz, the format the game plays.
# A line is only re-spoken when its text changed since the last run.

cmake_minimum_required(VERSION 3.25)

foreach(var TABLE OUT ESPEAK)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "speak.cmake: ${var} not set")
    endif()
endforeach()

# Olga: the German voice with a female variant, pitched up so she sounds perky,
# and a little slower than espeak's default so her jokes land. The rule
# explanations are slower still.
set(voice de+f3)
set(pitch 62)
set(speed 150)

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

    set(rate ${speed})
    if(lib STREQUAL "Narrations.DLL")
        set(rate 140)
    endif()
    set(wav ${OUT}/${name}.wav)
    set(said ${OUT}/${name}.txt)
    set(previous "")
    if(EXISTS ${said} AND EXISTS ${wav})
        file(READ ${said} previous)
    endif()
    set(request "${voice} ${pitch} ${rate} ${text}")
    if(NOT previous STREQUAL request)
        execute_process(
            COMMAND ${ESPEAK} -v ${voice} -p ${pitch} -s ${rate} -w ${wav} -- "${text}"
            RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "speak.cmake: espeak-ng failed on ${lib}/${name}")
        endif()
        file(WRITE ${said} "${request}")
    endif()
    string(APPEND qrc "    <file alias=\"${name}\">${name}.wav</file>\n")
endforeach()
string(APPEND qrc "  </qresource>\n</RCC>\n")
file(WRITE ${OUT}/speech.qrc "${qrc}")
