# The layering check, run by CTest as a script:
#   cmake -DSOURCE_DIR=<root> -DLAYERS=<a,b,...> -P CheckLayering.cmake
# LAYERS are the source folders lowest first (the top CMakeLists.txt's
# VELLOMAR_LAYERS, joined by commas); a file belongs to the deepest layer
# folder that holds it, so VellomarMobile/Application/Shell is a layer of its
# own above VellomarMobile/Application. A library's source or header may
# include headers of its own layer and of the layers below it, never of a
# layer above it. The tests under Tests/<layer> are held to their layer's
# place as well, but for the application's and the screens' tests, which
# build the composition root and so stand at the shell's place.
# The folders directly under VellomarMobile/Screens include one another in
# one direction only: no two of them, directly or through others, include
# each other. Inside VellomarMobile/Screens/Details the same holds for the
# classes: a class's header and sources (`Name.h`, `Name.cpp` and the
# parts of it split off for compile cost, `Name+Part.cpp`) are one unit,
# and no two units include each other, directly or through others.
# Fails with one line per include that points upwards and one per cycle.

cmake_policy(SET CMP0057 NEW)
string(REPLACE "," ";" layers "${LAYERS}")
list(FIND layers "VellomarMobile/Application/Shell" shell_rank)

# The rank of the layer a path (from the project root) belongs to, or -1.
function(layering_rank path out)
  set(rank -1)
  set(path_in_layer "${path}")
  if(path MATCHES "^Tests/(.*)$")
    set(path_in_layer "${CMAKE_MATCH_1}")
  endif()
  set(index 0)
  set(matched 0)
  foreach(layer IN LISTS layers)
    string(LENGTH "${layer}/" length)
    string(SUBSTRING "${path_in_layer}" 0 ${length} prefix)
    if(prefix STREQUAL "${layer}/" AND length GREATER matched)
      set(rank ${index})
      set(matched ${length})
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
  if(path MATCHES "^Tests/VellomarMobile/(Screens|Application)/")
    set(rank ${shell_rank})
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

# The include cycles between the folders under VellomarMobile/Screens: each
# folder's set of folders it reaches through includes must leave out itself.
set(screen_folders)
foreach(file IN LISTS files)
  if(NOT file MATCHES "^VellomarMobile/Screens/([^/]+)/")
    continue()
  endif()
  set(folder "${CMAKE_MATCH_1}")
  list(APPEND screen_folders "${folder}")
  file(STRINGS "${SOURCE_DIR}/${file}" includes
       REGEX "^[ \t]*#[ \t]*include[ \t]*\"VellomarMobile/Screens/[^/\"]+/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE ".*\"VellomarMobile/Screens/([^/\"]+)/.*" "\\1" target "${line}")
    if(NOT target STREQUAL folder)
      list(APPEND "reads_${folder}" "${target}")
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES screen_folders)
foreach(folder IN LISTS screen_folders)
  if(reads_${folder})
    list(REMOVE_DUPLICATES reads_${folder})
  endif()
endforeach()
# The names reached from `name` through the lists `<prefix><name as a C
# identifier>`, breadth first, in `out`.
function(reached_from out prefix name)
  string(MAKE_C_IDENTIFIER "${name}" id)
  set(reached ${${prefix}${id}})
  set(queue ${reached})
  while(queue)
    list(POP_FRONT queue next)
    string(MAKE_C_IDENTIFIER "${next}" next_id)
    foreach(further IN LISTS ${prefix}${next_id})
      if(NOT further IN_LIST reached)
        list(APPEND reached "${further}")
        list(APPEND queue "${further}")
      endif()
    endforeach()
  endwhile()
  set(${out} ${reached} PARENT_SCOPE)
endfunction()

foreach(folder IN LISTS screen_folders)
  reached_from(reached reads_ "${folder}")
  if(folder IN_LIST reached)
    message("VellomarMobile/Screens/${folder}: includes reach back to it through ${reads_${folder}}")
    math(EXPR violations "${violations} + 1")
  endif()
endforeach()

# The include cycles between the classes under VellomarMobile/Screens/Details:
# each unit's set of units it reaches through includes must leave out itself.
set(details_units)
foreach(file IN LISTS files)
  if(NOT file MATCHES "^VellomarMobile/Screens/Details/(.+)\\.(h|cpp)$")
    continue()
  endif()
  string(REGEX REPLACE "\\+[^/]*$" "" unit "${CMAKE_MATCH_1}")
  string(MAKE_C_IDENTIFIER "${unit}" unit_id)
  list(APPEND details_units "${unit}")
  file(STRINGS "${SOURCE_DIR}/${file}" includes
       REGEX "^[ \t]*#[ \t]*include[ \t]*\"VellomarMobile/Screens/Details/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE ".*\"VellomarMobile/Screens/Details/([^\"]+)\\.h\".*" "\\1" target "${line}")
    if(NOT target STREQUAL unit)
      list(APPEND "unit_reads_${unit_id}" "${target}")
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES details_units)
foreach(unit IN LISTS details_units)
  reached_from(reached unit_reads_ "${unit}")
  if(unit IN_LIST reached)
    message("VellomarMobile/Screens/Details/${unit}: its includes reach back to it")
    math(EXPR violations "${violations} + 1")
  endif()
endforeach()

list(LENGTH files checked)
if(violations GREATER 0)
  message(FATAL_ERROR "${violations} include(s) point to a layer above the including file or close a cycle")
endif()
message(STATUS "${checked} files include headers of their own layer or below only")
