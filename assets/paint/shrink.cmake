# SPDX-License-Identifier: GPL-3.0-or-later
# Shrinks every PNG below a folder to at most 256 colours (with their transparency) with
# pngquant, to about 40 % of its size as painted. A picture that would lose too much (pngquant's
# quality below 80 of 100) or grow keeps its full colours.
#
# cmake -DDIR=<folder> -DPNGQUANT=<pngquant> -P shrink.cmake

cmake_minimum_required(VERSION 3.25)

foreach(var DIR PNGQUANT)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "shrink.cmake: ${var} not set")
    endif()
endforeach()

file(GLOB_RECURSE pictures LIST_DIRECTORIES false ${DIR}/*.png)
if(NOT pictures)
    return()
endif()
list(SORT pictures)
# One thread: the libraries are shrunk side by side already, and so the colours chosen never
# depend on how the work was shared out.
set(ENV{OMP_NUM_THREADS} 1)
execute_process(
    COMMAND ${PNGQUANT} --quality 80-100 --skip-if-larger --strip --force --ext .png ${pictures}
    RESULT_VARIABLE status)
# 98: a picture that would have grown, 99: one that would have lost too much; both kept as
# painted.
if(NOT status MATCHES "^(0|98|99)$")
    message(FATAL_ERROR "shrink.cmake: pngquant failed (${status}) in ${DIR}")
endif()
