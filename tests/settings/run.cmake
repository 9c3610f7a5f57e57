# Builds the project beside this file in BINARY and runs its check, under
# EMULATOR where that names one (the program is another architecture's).
foreach(step "-S;${CMAKE_CURRENT_LIST_DIR};-B;${BINARY};-DCMAKE_CXX_COMPILER=${CXX}" "--build;${BINARY}")
    execute_process(COMMAND ${CMAKE_COMMAND} ${step} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "cmake ${step} failed")
    endif()
endforeach()
execute_process(COMMAND ${EMULATOR} ${BINARY}/check RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "the settings did not reach the program as given")
endif()
