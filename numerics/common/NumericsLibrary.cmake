# Each numerical library is built twice over the same objects: a shared library that
# exports only its public entry points, and an object library that its tests (and the
# benchmark) link directly so they can reach the internal routines.
#
# numerics_add_library(<name> SOURCES <files...> [COMMON <names...>] [TESTS <files...>])
# COMMON names sources of numerics/common (without ".cpp") that the library carries.
function(numerics_add_library name)
  cmake_parse_arguments(L "" "" "SOURCES;COMMON;TESTS" ${ARGN})
  set(sources ${L_SOURCES})
  foreach(common IN LISTS L_COMMON)
    list(APPEND sources ${PROJECT_SOURCE_DIR}/numerics/common/${common}.cpp)
  endforeach()

  add_library(${name}_objects OBJECT ${sources})
  set_target_properties(${name}_objects PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    POSITION_INDEPENDENT_CODE ON
    AUTOMOC OFF)
  target_include_directories(${name}_objects PUBLIC ${PROJECT_SOURCE_DIR})

  add_library(${name} SHARED)
  target_link_libraries(${name} PRIVATE ${name}_objects)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)

  if(L_TESTS)
    plexa_add_test(${name}_tests SOURCES ${L_TESTS}
      LIBS ${name}_objects plexa_testsupport ${CMAKE_DL_LIBS})
    # The export test opens the built shared library by file name, as the program does.
    target_compile_definitions(${name}_tests PRIVATE
      NUMERICS_LIBRARY_FILE="$<TARGET_FILE:${name}>")
    add_dependencies(${name}_tests ${name})
  endif()
endfunction()
