# Links a cold start's peer (LoaderPeer.c, WindowPeer.c) against the shared
# libraries that the app's program names, in its order: the libraries the app
# maps before its first frame, the start's floor. With LOADED_WHEN_USED
# (comma-separated: the list of cmake/LoadedWhenUsed.cmake) it is linked
# against those the app loads when it first uses them as well, so that the
# dynamic loader maps, relocates and initialises at start every library the
# app uses; -DLOADED_WHEN_USED=NONE makes the floor's peer.
#   cmake -DAPP=<program> -DSOURCE=<LoaderPeer.c> -DOUTPUT=<peer>
#         -DCOMPILER=<C compiler> "-DLINK_OPTIONS=<options>"
#         -DLOADED_WHEN_USED=<file names>|NONE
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
  message(FATAL_ERROR "no libraries loaded when first used given (LOADED_WHEN_USED, or NONE)")
endif()
set(loaded_when_used)
if(NOT LOADED_WHEN_USED STREQUAL "NONE")
  string(REPLACE "," ";" loaded_when_used "${LOADED_WHEN_USED}")
endif()
foreach(library IN LISTS loaded_when_used)
  list(APPEND libraries "-l:${library}")
endforeach()
execute_process(
  COMMAND "${COMPILER}" -O2 ${COMPILE_OPTIONS} ${LINK_OPTIONS} -o "${OUTPUT}" "${SOURCE}" -Wl,--no-as-needed
          ${libraries}
  COMMAND_ERROR_IS_FATAL ANY)
