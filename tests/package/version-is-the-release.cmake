# The Debian package is of this release: debian/changelog's last entry is the
# release's version, or that version with what Debian adds to it (an epoch, a
# revision such as -1, a binary-only rebuild's +b1, a backport's ~bpo12+1).
# Usage: cmake -DVERSION=RELEASE_VERSION -DCHANGELOG=FILE -P version-is-the-release.cmake
file(STRINGS ${CHANGELOG} entry LIMIT_COUNT 1)
if(NOT entry MATCHES "^[a-z0-9.+-]+ \\(([^)]+)\\)")
    message(FATAL_ERROR "${CHANGELOG}'s first line names no version: ${entry}")
endif()
set(package_version ${CMAKE_MATCH_1})
string(REPLACE "." "\\." release "${VERSION}")
if(NOT package_version MATCHES "^([0-9]+:)?${release}([-+~].*)?$")
    message(FATAL_ERROR "the package's version ${package_version} is not of the release ${VERSION}")
endif()
message(STATUS "the package's version ${package_version} is of the release ${VERSION}")
