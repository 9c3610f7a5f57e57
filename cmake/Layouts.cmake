# A window's layout with this build's texts written in, so that the window
# fills each control once. The .ui beside the window names them @LIKE_THIS@;
# uic reads the copy in the build tree that has them.
function(lurvik_window_layout target layout)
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
