# What this release of Lurvik is and who makes it, written here alone: the
# program, its metainfo and man page and the Windows files take them from
# here. debian/ holds the Debian package's own version (a Debian revision, a
# binary-only rebuild's +b1, a backport's ~bpo12+1) and maintainer, none of
# which the program reads.
set(LURVIK_VERSION 1.0.0)
# The day of the release: the metainfo's release and the man page's date.
set(LURVIK_RELEASE_DATE 2026-12-18)
set(LURVIK_DEVELOPER "The Lurvik developers")
# The developer's reverse-DNS id, as AppStream names developers.
set(LURVIK_DEVELOPER_ID "org.lurvik")
set(LURVIK_DEVELOPER_EMAIL "lurvik@example.org")
set(LURVIK_HOMEPAGE "https://example.org/lurvik/projects")

# The man page gives the month: "December 2026".
if(NOT LURVIK_RELEASE_DATE MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-[0-9][0-9]$")
    message(FATAL_ERROR "LURVIK_RELEASE_DATE is not YYYY-MM-DD: ${LURVIK_RELEASE_DATE}")
endif()
set(month_names January February March April May June July August September October November December)
math(EXPR month "${CMAKE_MATCH_2} - 1")
list(GET month_names ${month} month_name)
set(LURVIK_RELEASE_MONTH "${month_name} ${CMAKE_MATCH_1}")
