# Links the cold start's loader peer (LoaderPeer.c) against the shared
# libraries that the app's program names, in its order, so that the dynamic
# loader maps, relocates and initialises the same libraries for both.
#   cmake -DAPP=<program> -DSOURCE=<LoaderPeer.c> -DOUTPUT=<peer>
#         -DCOMPILER=<C compiler> "-DLINK_OPTIONS=<options>"
#         ["-DCOMPILE_OPTIONS=<options>"] -P LinkLoaderPeer.cmake
execute_process(COMMAND readelf --dynamic "${APP}" OUTPUT_VARIABLE dynamic
                COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]\n]+\\]" needed "${dynamic}")
set(libraries)
foreach(entry IN LISTS needed)
  string(REGEX REPLACE ".*\\[([^]]+)\\]" "\\1" library "${entry}")
  list(APPEND libraries "-l:${library}")
endforeach()
if(NOT libraries)
  message(FATAL_ERROR "${APP} names no shared libraries")
endif()
execute_process(
  COMMAND "${COMPILER}" -O2 ${COMPILE_OPTIONS} ${LINK_OPTIONS} -o "${OUTPUT}" "${SOURCE}" -Wl,--no-as-needed
          ${libraries}
  COMMAND_ERROR_IS_FATAL ANY)
