# SPDX-License-Identifier: GPL-3.0-or-later
# Encodes the synthesiser's sounds as Ogg Vorbis: every "<name>.ogg" that the .qrc names is made
# from the "<name>.wav" beside it. sox runs with -R, which fixes the encoder's stream number, so
# the same sound gives the same bytes.
#
# cmake -DQRC=<file.qrc> -DSOX=<sox> -DQUALITY=<-1..10> -P encode.cmake

cmake_minimum_required(VERSION 3.25)

foreach(var QRC SOX QUALITY)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "encode.cmake: ${var} not set")
    endif()
endforeach()

get_filename_component(dir ${QRC} DIRECTORY)
file(STRINGS ${QRC} entries REGEX ">[^<]+\\.ogg<")
foreach(entry IN LISTS entries)
    string(REGEX MATCH ">([^<]+)\\.ogg<" ok "${entry}")
    set(name ${CMAKE_MATCH_1})
    execute_process(COMMAND ${SOX} -R ${dir}/${name}.wav -C ${QUALITY} ${dir}/${name}.ogg
        RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "encode.cmake: sox failed on ${dir}/${name}.wav")
    endif()
endforeach()
