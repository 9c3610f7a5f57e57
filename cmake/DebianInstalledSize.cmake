# Run by cpack once it has made the .deb (CPACK_POST_BUILD_SCRIPTS). CPack
# fills in Installed-Size from the sizes the file system gives the staged
# files and folders, and a folder's size is the file system's own: 4 KiB on
# ext4, a few bytes on tmpfs. This counts it as dpkg-gencontrol does, each
# file and link its length rounded up to a KiB and anything else one KiB,
# and builds the package anew with dpkg-deb.
function(run)
    execute_process(COMMAND ${ARGV} RESULT_VARIABLE failed ERROR_VARIABLE error)
    if(failed)
        message(FATAL_ERROR "${ARGV}: ${error}")
    endif()
endfunction()

foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    set(tree "${CPACK_TOPLEVEL_DIRECTORY}/installed-size")
    file(REMOVE_RECURSE "${tree}")
    run(dpkg-deb --raw-extract "${deb}" "${tree}")

    file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE "${tree}" "${tree}/*")
    set(kib 1) # the tree's root
    foreach(entry IN LISTS entries)
        if(entry MATCHES "^DEBIAN(/|$)")
            continue()
        endif()
        set(path "${tree}/${entry}")
        if(IS_SYMLINK "${path}")
            file(READ_SYMLINK "${path}" target)
            string(LENGTH "${target}" bytes)
        elseif(IS_DIRECTORY "${path}")
            set(bytes 1)
        else()
            file(SIZE "${path}" bytes)
        endif()
        math(EXPR kib "${kib} + (${bytes} + 1023) / 1024")
    endforeach()

    file(READ "${tree}/DEBIAN/control" control)
    string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${kib}\n" control "${control}")
    file(WRITE "${tree}/DEBIAN/control" "${control}")
    run(dpkg-deb --root-owner-group -Zxz --build "${tree}" "${deb}")
    file(REMOVE_RECURSE "${tree}")
endforeach()
