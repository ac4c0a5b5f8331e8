# The compiler cache (ccache), shared by every build folder of this tree and
# by every other clone of it on the machine (CI builds a fresh clone in
# another folder): paths under the folder that holds both the sources and the
# build are hashed relative to the build folder, the working directory is not
# hashed, and debug information names the build folder ".". The settings
# travel with the compiler command, so no user configuration is needed.

find_program(CCACHE_PROGRAM ccache)

# The common root of the source and build folders.
set(_vellomar_cache_base "${PROJECT_SOURCE_DIR}")
cmake_path(IS_PREFIX _vellomar_cache_base "${PROJECT_BINARY_DIR}" NORMALIZE _vellomar_inside)
while(NOT _vellomar_inside)
  cmake_path(GET _vellomar_cache_base PARENT_PATH _vellomar_cache_base)
  cmake_path(IS_PREFIX _vellomar_cache_base "${PROJECT_BINARY_DIR}" NORMALIZE _vellomar_inside)
endwhile()

# Objects are the same whichever folder built them.
add_compile_options("-fdebug-prefix-map=${PROJECT_BINARY_DIR}=.")

if(CCACHE_PROGRAM)
  set(_vellomar_cache_env
    "CCACHE_BASEDIR=${_vellomar_cache_base}"
    CCACHE_NOHASHDIR=true
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime)
  # Room for a test build and an app build of both the working tree and a
  # clone; a larger size set by the user stays.
  set(_vellomar_cache_size 8)
  execute_process(COMMAND "${CCACHE_PROGRAM}" --get-config max_size
    OUTPUT_VARIABLE _vellomar_max_size OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(_vellomar_max_size MATCHES "^([0-9.]+) *G")
    set(_vellomar_max_size "${CMAKE_MATCH_1}")
  elseif(_vellomar_max_size MATCHES "^[0-9.]+ *T")
    set(_vellomar_max_size 1024)
  else()
    set(_vellomar_max_size 0)
  endif()
  if(_vellomar_max_size LESS _vellomar_cache_size)
    list(APPEND _vellomar_cache_env "CCACHE_MAXSIZE=${_vellomar_cache_size}G")
  endif()
  set(CMAKE_CXX_COMPILER_LAUNCHER env ${_vellomar_cache_env} "${CCACHE_PROGRAM}")
  set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()
