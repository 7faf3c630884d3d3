# plexa_headers(<target> <folder>...)
# A target's headers are reachable only through the targets that link it. Each target gets an
# include root of its own in the build tree holding links to just its folders, so
# #include "app/modelling/..." compiles only where plexa_modelling is linked, and a computing
# library that includes a header of a layer above it (or of the windows) fails to compile.
function(plexa_headers target)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  foreach(folder IN LISTS ARGN)
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT EXISTS ${root}/${folder})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    endif()
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
