# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack on the package's staged files: Debian keeps the programs of its games section in
# /usr/games, which is on every user's path. The program finds its data by the same relative
# path from there as from /usr/bin.
set(usr ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
if(NOT EXISTS ${usr}/bin/zwiebeltanz)
    message(FATAL_ERROR "games-folder.cmake: no staged ${usr}/bin/zwiebeltanz")
endif()
file(MAKE_DIRECTORY ${usr}/games)
file(RENAME ${usr}/bin/zwiebeltanz ${usr}/games/zwiebeltanz)
file(GLOB left ${usr}/bin/*)
if(NOT left)
    file(REMOVE_RECURSE ${usr}/bin)
endif()
