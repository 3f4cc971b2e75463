# A layer is one folder under src/ and one static library, named after the folder with "_" for "/".

add_library(qv_settings INTERFACE)
target_include_directories(qv_settings INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/include)
target_compile_options(qv_settings INTERFACE
  -Wall -Wextra -Wshadow -Wimplicit-fallthrough -Wnon-virtual-dtor -Wno-missing-field-initializers -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # False alarms: the first about std::optional, the second about source files compiled as one unit, the third
  # about assigning to a string, which the optimiser takes for an overlapping copy when files are compiled apart.
  target_compile_options(qv_settings INTERFACE -Wno-maybe-uninitialized -Wno-restrict
    $<$<COMPILE_LANGUAGE:CXX>:-Wno-subobject-linkage>)
endif()

if(WIN32)
  # A fault inside a conversion becomes an exception where it happened, so every instruction that can fault must
  # be able to throw.
  target_compile_options(qv_settings INTERFACE $<$<COMPILE_LANGUAGE:CXX>:-fnon-call-exceptions>)
endif()

function(qv_add_layer folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS;SUBFOLDERS" ${ARGN})
  string(REPLACE "/" "_" target ${folder})
  list(TRANSFORM ARG_SUBFOLDERS REPLACE "(.+)" "${folder}/\\1/*.cpp")
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${ARG_SUBFOLDERS})
  add_library(${target} STATIC ${sources})
  target_link_libraries(${target} PUBLIC qv_settings ${ARG_DEPENDS})
  set_property(GLOBAL APPEND PROPERTY QV_LAYERS ${folder})
endfunction()
