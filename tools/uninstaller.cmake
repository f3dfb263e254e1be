# SPDX-License-Identifier: GPL-3.0-or-later
# Run by `cmake --install` after every other install rule: writes <datadir>/uninstall.sh, which
# removes the files of this very install and then the game's own folders once they are empty.
# It names the files relative to its own place, so an installed tree that was moved as a whole
# is still removed where it now lies; the build folder and its install_manifest.txt are not
# needed. Folders the game shares with other programs (bin, share/applications, the manual
# and icon theme folders above the sizes) are left, even when empty.
#
# Expects ZW_INSTALL_DATADIR (relative to the prefix) and ZW_INSTALL_DOCDIR.

set(zw_root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(zw_script_rel "${ZW_INSTALL_DATADIR}/uninstall.sh")

set(zw_files "${zw_script_rel}")
set(zw_dirs)
foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    cmake_path(IS_PREFIX zw_root "${file}" NORMALIZE zw_inside)
    if(NOT zw_inside)
        message(WARNING "uninstall.sh: ${file} lies outside the prefix and is not listed")
        continue()
    endif()
    file(RELATIVE_PATH rel "${zw_root}" "${file}")
    list(APPEND zw_files "${rel}")
    # The folders above the file that belong to the game alone.
    cmake_path(GET rel PARENT_PATH dir)
    while(dir)
        if(dir MATCHES "^(${ZW_INSTALL_DATADIR}|${ZW_INSTALL_DOCDIR}|share/icons/hicolor/[^/]+)(/|$)")
            list(APPEND zw_dirs "${dir}")
        endif()
        cmake_path(GET dir PARENT_PATH dir)
    endwhile()
endforeach()
list(REMOVE_DUPLICATES zw_files)
list(REMOVE_DUPLICATES zw_dirs)
# Deepest first, so a folder is empty by the time its turn comes.
list(SORT zw_dirs ORDER DESCENDING)

# From the script's folder back up to the prefix.
file(RELATIVE_PATH zw_up "/${ZW_INSTALL_DATADIR}" "/")

set(zw_text "#!/bin/sh
# Removes Zwiebeltanz from the prefix that `cmake --install` put it into: the files of that
# install, then the game's own folders once empty. The players' scores and settings in their
# home folders stay.
set -eu
cd \"$(dirname \"$0\")/${zw_up}\"
echo \"removing Zwiebeltanz from $(pwd)\"
")
foreach(file IN LISTS zw_files)
    string(APPEND zw_text "rm -f -- '${file}'\n")
endforeach()
foreach(dir IN LISTS zw_dirs)
    string(APPEND zw_text "rmdir -- '${dir}' 2>/dev/null || true\n")
endforeach()

set(zw_staged "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${zw_script_rel}")
file(WRITE "${zw_staged}" "${zw_text}")
file(CHMOD "${zw_staged}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
message(STATUS "Installing: ${zw_staged}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${zw_staged}")
