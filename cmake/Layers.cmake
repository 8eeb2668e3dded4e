# The four layers (engine, library, game, app) each find their headers
# through an include root of their own that holds only that layer's folder,
# so that `#include "game/..."` names a header only for a target that links
# the game. Code including a layer above its own fails to compile.
#
# `septet_layer(LAYER)` makes the interface target septet_LAYER_headers:
# the include root ${PROJECT_BINARY_DIR}/include/LAYER with a link LAYER to
# the source folder. Each layer's headers target links the one below it.
function(septet_layer layer)
  set(root ${PROJECT_BINARY_DIR}/include/${layer})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${layer} ${root}/${layer} SYMBOLIC)
  add_library(septet_${layer}_headers INTERFACE)
  target_include_directories(septet_${layer}_headers INTERFACE ${root})
  target_link_libraries(septet_${layer}_headers INTERFACE ${ARGN})
endfunction()

septet_layer(engine)
septet_layer(library septet_engine_headers)
septet_layer(game septet_library_headers)
septet_layer(app septet_game_headers)
# The content tools and the fuzz targets have roots of their own too; they
# reach the layers' headers through the libraries they link.
septet_layer(tools)
septet_layer(fuzz)

# The headers nearly every source of the game's libraries reads, compiled
# once per library: the build spends much of its time parsing them again.
function(septet_common_headers target)
  target_precompile_headers(${target} PRIVATE <functional> <map> <memory> <optional> <string> <string_view> <vector>
                            <engine/core/Context.h> <engine/core/Component.h> <engine/core/Object.h>)
endfunction()
