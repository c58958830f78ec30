# Each layer's target sees only its own folders and those of the layers it links. The folders of a
# layer are linked into an include folder of its own under the build tree, so that an include of a
# header from a layer above finds no file and fails to compile.
#   flumora_layer_includes(target path...)   paths of folders or headers, relative to src/
function(flumora_layer_includes target)
    set(root ${CMAKE_BINARY_DIR}/layers/${target})
    foreach(path IN LISTS ARGN)
        get_filename_component(parent ${root}/${path} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${path} ${root}/${path} SYMBOLIC)
    endforeach()
    target_include_directories(${target} PUBLIC ${root})
endfunction()
