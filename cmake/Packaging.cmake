# The installed files as a package: a .deb on Linux (make package), an
# installer on Windows (make windows).
set(CPACK_PACKAGE_NAME lurvik)
set(CPACK_PACKAGE_VENDOR "The Lurvik developers")
set(CPACK_PACKAGE_CONTACT "The Lurvik developers <${LURVIK_AUTHOR_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pacer for a square-breathing exercise")
set(CPACK_PACKAGE_DESCRIPTION
    "Lurvik leads you through a square-breathing exercise: a deep inhale, a hold,
a full exhale and a hold after the exhale, each as many seconds as you set,
counting each phase's seconds down and the cycles completed.")
if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/PackageWindows.cmake)
else()
    include(${CMAKE_CURRENT_LIST_DIR}/PackageDebian.cmake)
endif()
include(CPack)
