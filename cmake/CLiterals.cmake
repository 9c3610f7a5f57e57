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

# lurvik_rc_literal(OUT VALUE): VALUE written as the inside of a string in a
# Windows resource script, where a quote is doubled and a backslash escapes.
function(lurvik_rc_literal out value)
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REPLACE "\"" "\"\"" value "${value}")
    string(REPLACE "\n" "\\n" value "${value}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# lurvik_nsis_literal(OUT VALUE): VALUE written as the inside of a quoted
# string of an NSIS version key, which makensis reads as it compiles. Every $
# is written as the character's code, ${U+24}, which makensis puts in as it
# is: $$ stays two there, and a $ as typed would start a define (${...}) or
# an escape ($\t). Then $\" is a quote and $\n a line break.
function(lurvik_nsis_literal out value)
    string(REPLACE "$" "\${U+24}" value "${value}")
    string(REPLACE "\"" "$\\\"" value "${value}")
    string(REPLACE "\n" "$\\n" value "${value}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()
