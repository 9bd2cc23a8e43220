# Run as a script: the include check must refuse every way of reaching a layer that is not allowed, including
# forms that the compiler takes but clang-format would only mend later, and must let the allowed ones pass.
set(layer "${WORK_DIR}/runtime")

function(check line outcome)
    file(REMOVE_RECURSE "${layer}")
    file(WRITE "${layer}/File.hpp" "#pragma once\n\n${line}\n")
    execute_process(
        COMMAND "${CMAKE_COMMAND}" "-DFOLDER=${layer}" "-DALLOWED=runtime|" "-DSTAMP=${WORK_DIR}/stamp"
                -P "${SOURCE_DIR}/cmake/CheckIncludes.cmake"
        RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE message)
    if(outcome STREQUAL "refused" AND (status EQUAL 0 OR NOT message MATCHES "may include only runtime"))
        message(SEND_ERROR "Not refused: ${line}")
    elseif(outcome STREQUAL "allowed" AND NOT status EQUAL 0)
        message(SEND_ERROR "Refused: ${line}\n${message}")
    endif()
endfunction()

check("#include \"framework/system/Config.hpp\"" refused)
check("#  include \"framework/system/Config.hpp\"" refused)
check("    #include \"game/Gmgr.hpp\"" refused)
check("#include\"app/glisk.hpp\"" refused)
check("#include \"../framework/system/Config.hpp\"" refused)
check("#include <SDL2/SDL.h>" refused)
check("#include \"runtime/core/Text.hpp\"" allowed)
check("#include <vector>" allowed)
check("// #include \"game/Gmgr.hpp\" would go the wrong way" allowed)
