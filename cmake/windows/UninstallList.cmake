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

# nsis_lines(OUT COMMAND PATH...): a line `COMMAND "$INSTDIR\PATH"` a path.
function(nsis_lines out command)
    set(lines "")
    foreach(path IN LISTS ARGN)
        string(REPLACE "/" "\\" path "${path}")
        list(APPEND lines "${command} \"$INSTDIR\\${path}\"")
    endforeach()
    list(JOIN lines "\n    " joined)
    set(${out} "${joined}" PARENT_SCOPE)
endfunction()
nsis_lines(CPACK_LURVIK_DELETE_FILES Delete ${files})
nsis_lines(CPACK_LURVIK_DELETE_FOLDERS RMDir ${folders})
