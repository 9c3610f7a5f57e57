# `cpack -G DEB` (make package): a Debian package of the installed files.
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/lurvik RENAME copyright)
# Debian wants both compressed at the highest level, with no time stamp.
foreach(file changelog lurvik.1)
    add_custom_command(OUTPUT ${file}.gz
                       COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/data/${file} > ${file}.gz
                       DEPENDS ${PROJECT_SOURCE_DIR}/data/${file})
endforeach()
add_custom_target(compressed_docs ALL DEPENDS changelog.gz lurvik.1.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/lurvik)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/lurvik.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${LURVIK_AUTHOR_PAGE_URL})
# The libraries come from what the binary links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows need a platform plugin and their faces, none of which the
# binary links.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-wine, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-wayland")
# The same Installed-Size on any file system.
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianInstalledSize.cmake)
