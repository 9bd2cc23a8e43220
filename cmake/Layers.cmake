# glisk_layer(<name> [USES <layers>] [PUBLIC <libraries>] [PRIVATE <libraries>])
# Makes the library glisk_<name> from src/<name>/. The build fails when a file there includes a layer
# that USES does not list.
function(glisk_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "USES;PUBLIC;PRIVATE")
    set(folder "${PROJECT_SOURCE_DIR}/src/${name}")
    file(GLOB_RECURSE files CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.hpp")

    set(stamp "${PROJECT_BINARY_DIR}/${name}.includes-checked")
    list(JOIN layer_USES "|" allowed)
    add_custom_command(OUTPUT "${stamp}"
        COMMAND "${CMAKE_COMMAND}" "-DFOLDER=${folder}" "-DALLOWED=${name}|${allowed}" "-DSTAMP=${stamp}"
                -P "${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake"
        DEPENDS ${files} "${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake"
        COMMENT "Checking the includes of ${name}"
        VERBATIM)

    add_library(glisk_${name} STATIC ${files} "${stamp}")
    set_target_properties(glisk_${name} PROPERTIES LINKER_LANGUAGE CXX)
    list(TRANSFORM layer_USES PREPEND glisk_)
    target_include_directories(glisk_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(glisk_${name} PUBLIC ${layer_USES} ${layer_PUBLIC} PRIVATE ${layer_PRIVATE})
endfunction()
