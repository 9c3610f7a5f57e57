# lurvik_c_literals(NAME...): sets NAME_LITERAL to the value of NAME written
# as the inside of a C string literal, so that whatever text a build setting
# holds (quotes, backslashes) reaches the program as it is.
function(lurvik_c_literals)
    foreach(name IN LISTS ARGN)
        string(REPLACE "\\" "\\\\" value "${${name}}")
        string(REPLACE "\"" "\\\"" value "${value}")
        string(REPLACE "\n" "\\n" value "${value}")
        set(${name}_LITERAL "${value}" PARENT_SCOPE)
    endforeach()
endfunction()
