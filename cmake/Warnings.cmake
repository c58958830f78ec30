function(flumora_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
endfunction()

# Product code converts no text implicitly: every literal says how it is encoded, no text becomes a
# URL or a byte string by accident, and no signal argument narrows on its way to a slot.
function(flumora_strict target)
    flumora_warnings(${target})
    target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_URL_CAST_FROM_STRING
        QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
endfunction()

# Every source and header below the given folders, so that a new screen or store needs no CMake
# edit (headers are listed so that moc sees a Q_OBJECT class without a .cpp of its own name).
function(flumora_sources out)
    set(files)
    foreach(dir IN LISTS ARGN)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
        list(APPEND files ${found})
    endforeach()
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# Ninja runs moc again only when an input it already knows changed, so a header added since the
# last build would never be seen. When the target's list of sources changes at configure time,
# the moc step's stamp is removed, so that the next build runs it again.
function(flumora_moc_follows_sources target)
    get_target_property(sources ${target} SOURCES)
    list(JOIN sources "\n" content)
    set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
    set(previous "")
    if(EXISTS ${list_file})
        file(READ ${list_file} previous)
    endif()
    if(NOT previous STREQUAL content)
        file(WRITE ${list_file} "${content}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    endif()
endfunction()
