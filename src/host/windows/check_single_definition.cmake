# SPDX-License-Identifier: MIT
# cmake -DNM=<nm> -DOBJECT=<object file> -DSYMBOLS=<mangled;...> -P check_single_definition.cmake
# Fails unless each symbol is defined exactly once in the object file.
execute_process(COMMAND "${NM}" --defined-only "${OBJECT}"
    OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NM} could not read ${OBJECT}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
foreach(symbol IN LISTS SYMBOLS)
    set(count 0)
    foreach(line IN LISTS lines)
        if(line MATCHES " [TtWw] ${symbol}$")
            math(EXPR count "${count} + 1")
        endif()
    endforeach()
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "${symbol} is defined ${count} times in the Windows host (expected once)")
    endif()
    message(STATUS "${symbol}: defined once")
endforeach()
