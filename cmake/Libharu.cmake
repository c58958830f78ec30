# libharu ships no CMake config: wrap its header and library in an imported target.
find_path(HPDF_INCLUDE_DIR hpdf.h REQUIRED)
find_library(HPDF_LIBRARY NAMES hpdf libhpdf REQUIRED)
add_library(libharu::hpdf UNKNOWN IMPORTED)
set_target_properties(libharu::hpdf PROPERTIES IMPORTED_LOCATION ${HPDF_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES ${HPDF_INCLUDE_DIR})
