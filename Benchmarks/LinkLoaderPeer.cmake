# Links a cold start's peer (LoaderPeer.c, WindowPeer.c) against the shared
# libraries that the app's program names, in its order, and then those the
# app loads when it first uses them (LOADED_WHEN_USED, comma-separated: the
# list of cmake/LoadedWhenUsed.cmake), so that the dynamic loader maps,
# relocates and initialises at start every library the app uses.
#   cmake -DAPP=<program> -DSOURCE=<LoaderPeer.c> -DOUTPUT=<peer>
#         -DCOMPILER=<C compiler> "-DLINK_OPTIONS=<options>"
#         -DLOADED_WHEN_USED=<file names>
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
if(NOT LOADED_WHEN_USED)
  message(FATAL_ERROR "no libraries loaded when first used given (LOADED_WHEN_USED)")
endif()
string(REPLACE "," ";" loaded_when_used "${LOADED_WHEN_USED}")
foreach(library IN LISTS loaded_when_used)
  list(APPEND libraries "-l:${library}")
endforeach()
execute_process(
  COMMAND "${COMPILER}" -O2 ${COMPILE_OPTIONS} ${LINK_OPTIONS} -o "${OUTPUT}" "${SOURCE}" -Wl,--no-as-needed
          ${libraries}
  COMMAND_ERROR_IS_FATAL ANY)
