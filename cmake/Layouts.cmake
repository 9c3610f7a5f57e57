# A window's layout with this build's texts written in, so that the window
# fills each control once. The .ui beside the window names them @LIKE_THIS@;
# uic reads the copy in the build tree that has them. uic sets a window's size
# alone, so its place in the layout reaches the code as LURVIK_LAYOUT_X and
# LURVIK_LAYOUT_Y.
function(lurvik_window_layout target layout)
    file(READ "${layout}" ui)
    if(NOT ui MATCHES "<rect><x>([0-9]+)</x><y>([0-9]+)</y>")
        message(FATAL_ERROR "${layout} gives its window no place")
    endif()
    target_compile_definitions(${target} PRIVATE LURVIK_LAYOUT_X=${CMAKE_MATCH_1} LURVIK_LAYOUT_Y=${CMAKE_MATCH_2})
    foreach(text FORUM_URL AUTHOR_CREDIT AUTHOR_EMAIL)
        string(REPLACE "&" "&amp;" value "${LURVIK_${text}}")
        string(REPLACE "<" "&lt;" value "${value}")
        set(${text} "${value}")
    endforeach()
    get_filename_component(name "${layout}" NAME)
    set(filled "${CMAKE_CURRENT_BINARY_DIR}/layouts/${name}")
    configure_file("${layout}" "${filled}" @ONLY)
    qt_wrap_ui(header "${filled}")
    target_sources(${target} PRIVATE "${layout}" ${header})
    target_include_directories(${target} PRIVATE "${CMAKE_CURRENT_BINARY_DIR}")
    set_target_properties(${target} PROPERTIES AUTOUIC OFF)
endfunction()
