# Helpers that collect sources by folder, so a new file needs no CMake edit.

# tula_glob_sources(OUT dir...): every .cpp below the given folders.
function(tula_glob_sources out)
  set(files)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()
