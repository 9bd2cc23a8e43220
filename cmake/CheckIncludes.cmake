# Run as a script: fails when a file under FOLDER includes a project header outside the ALLOWED layers.
# Spaces around the # count too, since the compiler takes "#  include" inside an #if as well.
string(REGEX REPLACE "\\|$" "" ALLOWED "${ALLOWED}")
file(GLOB_RECURSE files "${FOLDER}/*.cpp" "${FOLDER}/*.hpp")
foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*(\"|<SDL)")
    list(FILTER includes EXCLUDE REGEX "^[ \t]*#[ \t]*include[ \t]*\"(${ALLOWED})/")
    if(includes)
        message(FATAL_ERROR "${file}: ${includes}\nThis layer may include only ${ALLOWED}, by their path from src/.")
    endif()
endforeach()
file(TOUCH "${STAMP}")
