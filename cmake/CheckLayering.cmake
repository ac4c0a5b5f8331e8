# The layering check, run by CTest as a script:
#   cmake -DSOURCE_DIR=<root> -DLAYERS=<a,b,...> -DSHELL_REGEX=<regex> -P CheckLayering.cmake
# LAYERS are the source folders lowest first (the top CMakeLists.txt's
# VELLOMAR_LAYERS, joined by commas). A library's source or header may include
# headers of its own layer and of the layers below it, never of a layer above
# it. The files of VellomarMobile/Application that match SHELL_REGEX form the
# application shell, a layer of their own just under VellomarMobile/App. The
# tests under Tests/<layer> are held to their layer's place as well, but for
# the screen tests, which build the composition root.
# Fails with one line per include that points upwards.

string(REPLACE "," ";" layers "${LAYERS}")
list(FIND layers "VellomarMobile/App" app_rank)
if(app_rank LESS 0)
  list(LENGTH layers app_rank)
endif()
list(INSERT layers ${app_rank} "VellomarMobile/Application (shell)")

# The rank of the layer a path (from the project root) belongs to, or -1.
function(layering_rank path out)
  set(rank -1)
  set(path_in_layer "${path}")
  if(path MATCHES "^Tests/(.*)$")
    set(path_in_layer "${CMAKE_MATCH_1}")
  endif()
  set(index 0)
  foreach(layer IN LISTS layers)
    string(LENGTH "${layer}/" length)
    string(SUBSTRING "${path_in_layer}" 0 ${length} prefix)
    if(prefix STREQUAL "${layer}/")
      set(rank ${index})
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
  if(path MATCHES "^Tests/VellomarMobile/Screens/")
    # Screen tests drive their screens through the real composition root.
    list(FIND layers "VellomarMobile/Application (shell)" rank)
  endif()
  if(path_in_layer MATCHES "^VellomarMobile/Application/")
    # The application's tests cover both libraries; its shell files sit on top.
    if(path MATCHES "^Tests/" OR "/${path_in_layer}" MATCHES "${SHELL_REGEX}")
      list(FIND layers "VellomarMobile/Application (shell)" rank)
    endif()
  endif()
  set(${out} ${rank} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}"
  "${SOURCE_DIR}/Platform/*.h" "${SOURCE_DIR}/Platform/*.cpp"
  "${SOURCE_DIR}/VellomarAPI/*.h" "${SOURCE_DIR}/VellomarAPI/*.cpp"
  "${SOURCE_DIR}/VellomarMobile/*.h" "${SOURCE_DIR}/VellomarMobile/*.cpp"
  "${SOURCE_DIR}/Tests/*.h" "${SOURCE_DIR}/Tests/*.cpp")

set(violations 0)
foreach(file IN LISTS files)
  layering_rank("${file}" file_rank)
  if(file_rank LESS 0)
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    if(NOT line MATCHES "\"([^\"]+)\"")
      continue()
    endif()
    set(header "${CMAKE_MATCH_1}")
    layering_rank("${header}" header_rank)
    if(header_rank GREATER file_rank)
      list(GET layers ${file_rank} file_layer)
      list(GET layers ${header_rank} header_layer)
      message("${file}: includes ${header}: ${file_layer} is below ${header_layer}")
      math(EXPR violations "${violations} + 1")
    endif()
  endforeach()
endforeach()

list(LENGTH files checked)
if(violations GREATER 0)
  message(FATAL_ERROR "${violations} include(s) point to a layer above the including file")
endif()
message(STATUS "${checked} files include headers of their own layer or below only")
