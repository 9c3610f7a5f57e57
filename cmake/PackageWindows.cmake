# `cpack` (make windows): Lurvik-VERSION-win64.exe, which installs lurvik.exe
# with a Start-menu entry and an uninstaller; our own NSIS template.
install(FILES LICENSE DESTINATION . RENAME LICENSE.txt)
set(CPACK_PACKAGE_NAME lurvik)
set(CPACK_PACKAGE_VENDOR "${LURVIK_DEVELOPER}")
set(CPACK_GENERATOR NSIS)
# include(CPack) changes CPACK_PACKAGE_FILE_NAME, so the tests take this.
set(LURVIK_INSTALLER_NAME "Lurvik-${PROJECT_VERSION}-win64")
set(CPACK_PACKAGE_FILE_NAME ${LURVIK_INSTALLER_NAME})
set(CPACK_PACKAGE_INSTALL_DIRECTORY Lurvik)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_NSIS_EXECUTABLE ${CMAKE_CURRENT_LIST_DIR}/windows/makensis-amd64)
# CPack hands its template only CPACK_ variables.
set(CPACK_LURVIK_ICON ${PROJECT_SOURCE_DIR}/app/lurvik.ico)
lurvik_nsis_literal(CPACK_LURVIK_COPYRIGHT "${LURVIK_AUTHOR_CREDIT}")
set(CPACK_LURVIK_NSIS_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/windows)
# The uninstaller's list of files, the same on any file system.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/windows/UninstallList.cmake)
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/windows)
include(CPack)
