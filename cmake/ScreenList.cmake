# flumora_screen_list(<header> <list macro> <entry macro>)
# Writes <header>: an #include of every header under src/ui that declares a class
# ("class X : public ...", class templates left out) and a macro <list macro> that expands to
# <entry macro>(X) for each such class. Which of them can be opened as a screen is for the
# includer to decide at compile time (a View, not abstract, default constructible).
function(flumora_screen_list header list_macro entry_macro)
    file(GLOB_RECURSE ui_headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/ui/*.h)
    set(includes "")
    set(entries "")
    foreach(ui_header IN LISTS ui_headers)
        file(READ ${ui_header} text)
        string(REGEX REPLACE "template[ \t]*<[^\n]*>[ \t\r\n]*class[ \t]+[A-Za-z_0-9]+" "" text "${text}")
        string(REGEX MATCHALL "\nclass[ \t]+[A-Za-z_0-9]+[ \t]*(final[ \t]*)?:[ \t]*public" found "${text}")
        if(found)
            file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/src ${ui_header})
            string(APPEND includes "#include \"${rel}\"\n")
            foreach(match IN LISTS found)
                string(REGEX REPLACE "\nclass[ \t]+([A-Za-z_0-9]+).*" "\\1" name "${match}")
                string(APPEND entries " \\\n    ${entry_macro}(${name})")
            endforeach()
        endif()
    endforeach()
    file(CONFIGURE OUTPUT ${header} CONTENT "${includes}\n#define ${list_macro}${entries}\n")
endfunction()
