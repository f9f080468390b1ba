# One include folder per layer in the build tree, holding links to only the source folders that layer
# owns: BUILD/include/engine/engine -> SOURCE/engine, BUILD/include/game/app -> SOURCE/app, and so on.
# A target is given its own layer's folder and inherits those of the layers it links, so
# "engine/base/Ref.h" resolves everywhere while an "app/..." include in the engine is not found.
set(TULA_LAYER_ROOT ${CMAKE_BINARY_DIR}/include)

# tula_layer(NAME folder...): makes the layer's include folder afresh and sets TULA_INCLUDE_<NAME>
# to it. Folders that do not exist (yet) get no link.
function(tula_layer name)
  set(dir ${TULA_LAYER_ROOT}/${name})
  tula_remove_links(${dir})
  file(MAKE_DIRECTORY ${dir})
  foreach(folder ${ARGN})
    if(EXISTS ${CMAKE_SOURCE_DIR}/${folder})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${dir}/${folder} SYMBOLIC)
    endif()
  endforeach()
  set(TULA_INCLUDE_${name} ${dir} PARENT_SCOPE)
endfunction()

# Removes the links left in a layer's folder by an earlier configure (the links only, never what
# they point to); anything else there is an error.
function(tula_remove_links dir)
  file(GLOB entries LIST_DIRECTORIES true ${dir}/*)
  foreach(entry ${entries})
    if(NOT IS_SYMLINK ${entry})
      message(FATAL_ERROR "${entry} is not an include link; remove it and configure again")
    endif()
    file(REMOVE ${entry})
  endforeach()
endfunction()

# What each layer may include: its own folders plus those of the layers it links.
tula_layer(engine engine)
tula_layer(game state paint app mediators street dressup games composition)
tula_layer(host host)
tula_layer(tools tools)
tula_layer(tests tests)
