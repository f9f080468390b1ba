# The game library: every screen, service and activity, one layer per folder group. Each folder's
# sources see only the include folders of their own layer and of the layers below it, so an upward
# include (the shell including a house, one house another) is not found; tools/check_layers.py holds
# the same table. Whatever links the library (the host, tests, benchmarks, the paint demo) sees all.
#   state  <-  paint
#   state  <-  shell (app)  <-  mediators  <-  street | dressup | games/physics | games/casual  <-  composition
set(TULA_GAME_LAYERS state paint app mediators street dressup games/physics games/casual composition)
set(TULA_SEES_state ${TULA_INCLUDE_game_state})
set(TULA_SEES_paint ${TULA_INCLUDE_game_paint} ${TULA_SEES_state})
set(TULA_SEES_app ${TULA_INCLUDE_game_shell} ${TULA_SEES_state})
set(TULA_SEES_mediators ${TULA_INCLUDE_game_mediators} ${TULA_SEES_app})
set(TULA_SEES_street ${TULA_INCLUDE_game_street} ${TULA_SEES_mediators})
set(TULA_SEES_dressup ${TULA_INCLUDE_game_dressup} ${TULA_SEES_mediators})
set(TULA_SEES_games/physics ${TULA_INCLUDE_game_physics} ${TULA_SEES_mediators})
set(TULA_SEES_games/casual ${TULA_INCLUDE_game_casual} ${TULA_SEES_mediators})
set(TULA_SEES_composition ${TULA_INCLUDE_game_composition} ${TULA_INCLUDE_game_street} ${TULA_INCLUDE_game_dressup}
    ${TULA_INCLUDE_game_physics} ${TULA_INCLUDE_game_casual} ${TULA_SEES_mediators})

# tula_add_game_library(BOX2D): the library, linking the engine and the given Box2D (a target or an
# archive), so the desktop and the browser builds make it from one description.
function(tula_add_game_library box2d)
  set(sources "")
  foreach(folder ${TULA_GAME_LAYERS})
    tula_glob_sources(folder_sources ${folder})
    set_source_files_properties(${folder_sources} PROPERTIES INCLUDE_DIRECTORIES "${TULA_SEES_${folder}}")
    list(APPEND sources ${folder_sources})
  endforeach()
  add_library(tulagala_game STATIC ${sources})
  target_include_directories(tulagala_game INTERFACE ${TULA_SEES_composition} ${TULA_INCLUDE_game_paint})
  target_link_libraries(tulagala_game PUBLIC tulagala_engine ${box2d})
endfunction()
