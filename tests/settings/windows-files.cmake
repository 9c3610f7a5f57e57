# The build's texts reach what Windows reads as they were given, quotes,
# backslashes, a dollar and a line break included: the version block of
# lurvik.exe (app/lurvik.rc.in) and the installer's (its NSIS template).
# Usage: cmake -DRC=WINDRES -DMAKENSIS=MAKENSIS -DBINARY=FOLDER -P windows-files.cmake
set(top ${CMAKE_CURRENT_LIST_DIR}/../..)
include(${top}/cmake/CLiterals.cmake)
include(${top}/cmake/Release.cmake)
# NSIS would expand a define (${...}) as it compiles, and turn its own
# escapes ($\t, $\n, $$) into what they stand for.
set(text "a \"quoted\" word, C:\\dir\\name, $INSTDIR, \${NSIS_VERSION}, $\\t, $\\n, $$, \\n as typed,\nand a second line")
file(REMOVE_RECURSE ${BINARY})
file(MAKE_DIRECTORY ${BINARY}/staged)
file(WRITE ${BINARY}/expected.txt "${text}")

# expect_text(FILE WHAT): FILE holds the text as Windows keeps it, in UTF-16.
function(expect_text file what)
    execute_process(COMMAND python3 -c "import sys; text = open(sys.argv[1], encoding='utf-8').read(); \
sys.exit(0 if text.encode('utf-16-le') in open(sys.argv[2], 'rb').read() else 1)" ${BINARY}/expected.txt ${file}
                    RESULT_VARIABLE missing)
    if(missing)
        message(FATAL_ERROR "${what} does not hold the credit as given")
    endif()
    message(STATUS "${what} holds the credit as given")
endfunction()

# The program's version block, as the build makes it.
set(CMAKE_CURRENT_SOURCE_DIR ${top}/app)
set(CMAKE_CURRENT_BINARY_DIR ${BINARY})
set(PROJECT_VERSION ${LURVIK_VERSION})
string(REPLACE "." ";" parts ${LURVIK_VERSION})
list(GET parts 0 PROJECT_VERSION_MAJOR)
list(GET parts 1 PROJECT_VERSION_MINOR)
list(GET parts 2 PROJECT_VERSION_PATCH)
set(PROJECT_DESCRIPTION "A pacer for square breathing")
configure_file(${top}/app/lurvik.manifest.in ${BINARY}/lurvik.manifest @ONLY)
lurvik_rc_literal(LURVIK_AUTHOR_CREDIT_RC "${text}")
configure_file(${top}/app/lurvik.rc.in ${BINARY}/lurvik.rc @ONLY)
execute_process(COMMAND ${RC} -O coff ${BINARY}/lurvik.rc ${BINARY}/lurvik.res.o RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "the resource script with the credit did not compile")
endif()
expect_text(${BINARY}/lurvik.res.o "lurvik.exe's version block")

# The installer, as CPack configures its template, with nothing to install.
set(CPACK_TEMPORARY_DIRECTORY ${BINARY}/staged)
set(CPACK_TOPLEVEL_DIRECTORY ${BINARY})
set(CPACK_OUTPUT_FILE_NAME installer.exe)
set(CPACK_PACKAGE_VERSION ${LURVIK_VERSION})
set(CPACK_PACKAGE_VENDOR "${LURVIK_DEVELOPER}")
set(CPACK_RESOURCE_FILE_LICENSE ${top}/LICENSE)
set(CPACK_LURVIK_ICON ${top}/app/lurvik.ico)
set(CPACK_LURVIK_NSIS_INCLUDES ${top}/cmake/windows)
set(CPACK_NSIS_FULL_INSTALL "")
set(CPACK_LURVIK_DELETE_FILES "")
set(CPACK_LURVIK_DELETE_FOLDERS "")
lurvik_nsis_literal(CPACK_LURVIK_COPYRIGHT "${text}")
configure_file(${top}/cmake/windows/NSIS.template.in ${BINARY}/installer.nsi @ONLY)
execute_process(COMMAND ${MAKENSIS} -V2 ${BINARY}/installer.nsi RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "the installer with the credit was not made")
endif()
expect_text(${BINARY}/installer.exe "the installer's version block")
