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
      get_filename_component(parent ${dir}/${folder} DIRECTORY)
      file(MAKE_DIRECTORY ${parent})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${dir}/${folder} SYMBOLIC)
    endif()
  endforeach()
  set(TULA_INCLUDE_${name} ${dir} PARENT_SCOPE)
endfunction()

# Removes the links left in a layer's folder by an earlier configure (the links only, never what
# they point to, and the emptied folders that held nested links); anything else there is an error.
function(tula_remove_links dir)
  file(GLOB entries LIST_DIRECTORIES true ${dir}/*)
  foreach(entry ${entries})
    if(IS_SYMLINK ${entry})
      file(REMOVE ${entry})
    elseif(IS_DIRECTORY ${entry})
      # The parent of a nested folder's link (games/ for games/physics).
      tula_remove_links(${entry})
      file(REMOVE ${entry})
    else()
      message(FATAL_ERROR "${entry} is not an include link; remove it and configure again")
    endif()
  endforeach()
endfunction()

# What each layer may include: its own folders plus those of the layers it links.
tula_layer(engine engine)
# The game's own layers, bottom to top; each sees its own folders and the layers below it (the house
# folders each their own, so one house cannot include another). Outside the game all of them are seen.
tula_layer(game_state state)
tula_layer(game_paint paint)
tula_layer(game_shell app)
tula_layer(game_mediators mediators)
tula_layer(game_street street)
tula_layer(game_dressup dressup)
tula_layer(game_physics games/physics)
tula_layer(game_casual games/casual)
tula_layer(game_composition composition)
tula_layer(host host)
tula_layer(tools tools)
tula_layer(tests tests)
