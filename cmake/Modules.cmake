# add_module(<folder> SOURCES <file>... USES <target>...)
#
# Makes a folder a library whose headers are included as "<folder>/Name.h". Each gets an include directory that holds
# nothing but a link to its own folder, so a module that does not name another under USES cannot include it.
function(add_module name)
    cmake_parse_arguments(PARSE_ARGV 1 module "" "" "SOURCES;USES")
    set(includes ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${includes})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${name} ${includes}/${name} SYMBOLIC)

    list(TRANSFORM module_SOURCES PREPEND ${name}/)
    add_library(${name} STATIC ${module_SOURCES})
    target_include_directories(${name} PUBLIC ${includes})
    target_link_libraries(${name} PUBLIC ${module_USES})
endfunction()
