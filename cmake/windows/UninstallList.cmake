# Run by cpack once the files are staged (CPACK_PRE_BUILD_SCRIPTS): the
# uninstaller's Delete and RMDir lines for them, in the order of their names.
# CPack's own lists follow the order the file system lists a folder in,
# which differs between file systems, and with it the installer.
file(GLOB_RECURSE files RELATIVE "${CPACK_TEMPORARY_DIRECTORY}" "${CPACK_TEMPORARY_DIRECTORY}/*")
file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE "${CPACK_TEMPORARY_DIRECTORY}" "${CPACK_TEMPORARY_DIRECTORY}/*")
set(folders ${entries})
list(REMOVE_ITEM folders ${files})
list(SORT files)
# A folder's own folders go before it.
list(SORT folders ORDER DESCENDING)

set(CPACK_LURVIK_DELETE_FILES "")
foreach(file IN LISTS files)
    string(REPLACE "/" "\\" file "${file}")
    string(APPEND CPACK_LURVIK_DELETE_FILES "    Delete \"$INSTDIR\\${file}\"\n")
endforeach()
set(CPACK_LURVIK_DELETE_FOLDERS "")
foreach(folder IN LISTS folders)
    string(REPLACE "/" "\\" folder "${folder}")
    string(APPEND CPACK_LURVIK_DELETE_FOLDERS "    RMDir \"$INSTDIR\\${folder}\"\n")
endforeach()
