# Helpers shared by every layer's build file.

include("${CMAKE_CURRENT_LIST_DIR}/FuzzCoverage.cmake")

# vellomar_unity_sources(<out var> <target> <alone> <sources>...)
# (for a folder that makes its targets itself; vellomar_library and
# vellomar_tests call it)
# With VELLOMAR_UNITY, gives the sources as batches: generated files in the
# build folder that each include a run of the sources. They name each source
# from the project root ("Platform/UI/UIView.cpp", found through the root's
# include path), never by its absolute path, so that a batch reads the same in
# every clone of the tree and the compiler cache serves one clone's objects to
# another. Sources in the list <alone> (relative to the calling folder: those
# given compile definitions of their own) are compiled on their own. Without
# VELLOMAR_UNITY, gives the sources as they are.
function(vellomar_unity_sources out target alone)
  set(sources ${ARGN})
  # The sources of a library that carry no coverage hooks for the fuzz
  # targets in the test build (cmake/FuzzCoverage.cmake) are batched apart
  # from those that do, in every build.
  vellomar_fuzz_coverage_split(${target} covered uncovered uncovered_size uncovered_option
                               ${sources})
  if(NOT VELLOMAR_UNITY)
    if(uncovered AND uncovered_option)
      set_property(SOURCE ${uncovered} APPEND PROPERTY COMPILE_OPTIONS "${uncovered_option}")
    endif()
    set(${out} ${sources} PARENT_SCOPE)
    return()
  endif()
  set(batches)
  foreach(source IN LISTS alone)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE)
    list(REMOVE_ITEM covered "${source}")
    if(source IN_LIST uncovered)
      list(REMOVE_ITEM uncovered "${source}")
      if(uncovered_option)
        set_property(SOURCE "${source}" APPEND PROPERTY COMPILE_OPTIONS "${uncovered_option}")
      endif()
    endif()
    list(APPEND batches "${source}")
  endforeach()
  set(batch_index 0)
  _vellomar_batch_run(batches batch_index ${target} ${VELLOMAR_UNITY_BATCH_SIZE} "" ${covered})
  _vellomar_batch_run(batches batch_index ${target} ${uncovered_size} "${uncovered_option}"
                      ${uncovered})
  set(${out} ${batches} PARENT_SCOPE)
endfunction()

# _vellomar_batch_run(<list var> <index var> <target> <size> <compile option> <sources>...)
# Appends to <list var> the batches of the sources, numbered on from
# <index var>, each given the compile option (if any).
function(_vellomar_batch_run list_var index_var target size option)
  set(sources ${ARGN})
  list(SORT sources)
  set(batches ${${list_var}})
  set(batch_index ${${index_var}})
  # As few batches as <size> allows, of even sizes (63 sources at 20 make
  # four batches of 15 or 16, not three of 20 and one of 3): the largest
  # batch sets the memory a step needs.
  list(LENGTH sources count)
  if(count GREATER 0)
    math(EXPR batch_count "(${count} + ${size} - 1) / ${size}")
    set(first ${batch_index})
    set(position 0)
    set(content "")
    foreach(source IN LISTS sources)
      file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${source}")
      string(APPEND content "#include \"${relative}\"\n")
      math(EXPR position "${position} + 1")
      # Batch i of the run ends after source (i + 1) * count / batch_count.
      math(EXPR batch_end "(${batch_index} - ${first} + 1) * ${count} / ${batch_count}")
      if(position EQUAL batch_end)
        _vellomar_write_batch(batches ${target} ${batch_index} "${content}")
        if(option)
          list(GET batches -1 batch)
          set_property(SOURCE "${batch}" APPEND PROPERTY COMPILE_OPTIONS "${option}")
        endif()
        math(EXPR batch_index "${batch_index} + 1")
        set(content "")
      endif()
    endforeach()
  endif()
  set(${list_var} ${batches} PARENT_SCOPE)
  set(${index_var} ${batch_index} PARENT_SCOPE)
endfunction()

# vellomar_batch_size_cap(<cap>)
# In the calling scope, at most <cap> sources a batch (no cap: the build's
# VELLOMAR_UNITY_BATCH_SIZE), the smaller of the two winning in every build.
# A batch's memory grows with what its sources instantiate: in the heaviest
# folders (publisher chains, view models, the facade) a batch of the build's
# size needs more than the 2 GB a step is allowed (cmake/JobPools.cmake).
macro(vellomar_batch_size_cap cap)
  if(NOT "${cap}" STREQUAL "" AND "${cap}" LESS VELLOMAR_UNITY_BATCH_SIZE)
    set(VELLOMAR_UNITY_BATCH_SIZE ${cap})
  endif()
endmacro()

# Writes one batch (only when its text changed, so nothing rebuilds for
# nothing) and appends it to the list <list var>.
function(_vellomar_write_batch list_var target index content)
  set(file "${CMAKE_CURRENT_BINARY_DIR}/${target}.unity/batch_${index}.cpp")
  file(CONFIGURE OUTPUT "${file}" CONTENT "${content}" @ONLY)
  set(${list_var} ${${list_var}} "${file}" PARENT_SCOPE)
endfunction()

# vellomar_precompile(<target> <headers>...)
# With VELLOMAR_PCH, the target's sources read the headers (named from the
# project root, "Platform/UI/UIView.h", or the standard library's, "<string>")
# from one precompiled header, made once for the target.
function(vellomar_precompile target)
  if(NOT VELLOMAR_PCH OR NOT ARGN)
    return()
  endif()
  set(headers)
  foreach(header IN LISTS ARGN)
    if(header MATCHES "^<")
      list(APPEND headers "${header}")
    else()
      list(APPEND headers "<${header}>")
    endif()
  endforeach()
  target_precompile_headers(${target} PRIVATE ${headers})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # Without the time stamp the compiler cache takes the header.
    target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  endif()
endfunction()

# vellomar_without_fuzz_coverage(<target>)
# A target that no fuzz target runs (a test program, the samples) is compiled
# without libFuzzer's coverage hooks.
function(vellomar_without_fuzz_coverage target)
  if(VELLOMAR_FUZZ_TARGETS)
    target_compile_options(${target} PRIVATE -fno-sanitize=fuzzer-no-link)
  endif()
endfunction()

# vellomar_library(<target> [DEPS <targets or libs>...] [PKG <pkg-config modules>...]
#                  [PUBLIC_PKG <pkg-config modules>...] [ALONE <sources>...]
#                  [BATCH_SIZE <n>] [PCH <headers>...])
# Builds every .cpp under the calling folder into one static library whose
# headers are included from the project root ("Platform/UI/UIView.h"). PKG
# modules are the library's own business: their headers and flags stay
# inside it. PUBLIC_PKG modules are those the library's headers include.
# ALONE sources are compiled apart from the unity batches (give them there
# the compile definitions they alone need). BATCH_SIZE caps the batches of a
# folder whose sources cost the compiler more memory than most (see
# vellomar_batch_size_cap). PCH names the headers to precompile (see
# vellomar_precompile).
function(vellomar_library target)
  cmake_parse_arguments(ARG "" "BATCH_SIZE" "DEPS;PKG;PUBLIC_PKG;ALONE;PCH" ${ARGN})
  vellomar_batch_size_cap("${ARG_BATCH_SIZE}")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    # A header-only start: an interface library until the first source lands.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}")
    if(ARG_DEPS)
      target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    endif()
    return()
  endif()
  vellomar_unity_sources(compiled ${target} "${ARG_ALONE}" ${sources})
  add_library(${target} STATIC ${compiled})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
  foreach(scope IN ITEMS PRIVATE PUBLIC)
    set(modules ${ARG_PKG})
    if(scope STREQUAL "PUBLIC")
      set(modules ${ARG_PUBLIC_PKG})
    endif()
    if(modules)
      find_package(PkgConfig REQUIRED)
      pkg_check_modules(${target}_${scope}_PKG REQUIRED IMPORTED_TARGET ${modules})
      target_link_libraries(${target} ${scope} PkgConfig::${target}_${scope}_PKG)
    endif()
  endforeach()
  if(ARG_DEPS)
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  endif()
  vellomar_precompile(${target} ${ARG_PCH})
endfunction()

# How CTest sees the GoogleTest programs. By default each program is one CTest
# test, run as one process: starting a sanitizer build's program costs a second
# or two, which once per case would cost more than the cases themselves. With
# VELLOMAR_TEST_PER_CASE every case is a CTest test of its own (`ctest -R`
# then picks cases; the programs' own --gtest_filter always does).
option(VELLOMAR_TEST_PER_CASE "Register every GoogleTest case as a CTest test of its own" OFF)

# vellomar_tests(<target> LABEL <label> [LIBS <targets>...] [PROPERTIES <ctest properties>...]
#                [SHARDS <n>] [ALONE <sources>...] [BATCH_SIZE <n>] [PCH <headers>...])
# Builds every .cpp under the calling folder into one GoogleTest program and
# registers its tests with CTest under the given label, so that
# `ctest -L <label>` runs one layer. SHARDS splits a long program's cases
# into that many CTest tests (<target>.<i>of<n>), each the program run on
# its share (GoogleTest's GTEST_TOTAL_SHARDS and GTEST_SHARD_INDEX), that
# CTest runs side by side; each share gets the PROPERTIES. ALONE,
# BATCH_SIZE and PCH as for vellomar_library.
function(vellomar_tests target)
  cmake_parse_arguments(ARG "" "BATCH_SIZE;SHARDS" "LABEL;LIBS;PROPERTIES;ALONE;PCH" ${ARGN})
  vellomar_batch_size_cap("${ARG_BATCH_SIZE}")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  vellomar_unity_sources(compiled ${target} "${ARG_ALONE}" ${sources})
  add_executable(${target} ${compiled})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} TestSupport)
  vellomar_without_fuzz_coverage(${target})
  vellomar_precompile(${target} ${ARG_PCH})
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS 1)
  endif()
  _vellomar_register_tests(${target} "" "" "${ARG_LABEL}" ${ARG_SHARDS} ${ARG_PROPERTIES})
  # The programs labelled "tsan" make the ThreadSanitizer pass (scripts/test.sh
  # --tsan), which builds only them: the target tsan-tests.
  if("tsan" IN_LIST ARG_LABEL)
    if(NOT TARGET tsan-tests)
      add_custom_target(tsan-tests)
    endif()
    add_dependencies(tsan-tests ${target})
  endif()
endfunction()

# vellomar_tests_again(<target> PREFIX <name prefix> FILTER <gtest filter> LABEL <label>
#                      [PROPERTIES <ctest properties>...])
# Runs the cases of a program that match the filter once more, as tests named
# with the prefix: for example under another locale.
function(vellomar_tests_again target)
  cmake_parse_arguments(ARG "" "PREFIX;FILTER" "LABEL;PROPERTIES" ${ARGN})
  _vellomar_register_tests(${target} "${ARG_PREFIX}" "${ARG_FILTER}" "${ARG_LABEL}" 1
                           ${ARG_PROPERTIES})
endfunction()

# How long a GoogleTest program may take before CTest ends it as hung: all
# but the screens' tests take under 20 s in the test build on a busy machine.
# A program that needs longer says so with PROPERTIES TIMEOUT <s>, which
# comes after this default and so wins (the screens' tests: 600 s).
set(VELLOMAR_TEST_TIMEOUT 240 CACHE STRING "Seconds a GoogleTest program may run before it counts as hung")

# Calendar and date code must not depend on the machine's time zone: the
# tests labelled "timezone" are registered twice more, in a zone on each
# side of UTC (TZ), as tests of their own ("NewYork.", "Sydney." before their
# names), so that they run beside the others rather than after them.
set(VELLOMAR_TEST_ZONES "NewYork=America/New_York" "Sydney=Australia/Sydney")

function(_vellomar_register_tests target prefix filter label shards)
  _vellomar_register_test(${target} "${prefix}" "${filter}" "${label}" ${shards} ${ARGN})
  if("timezone" IN_LIST label)
    foreach(zone IN LISTS VELLOMAR_TEST_ZONES)
      string(REPLACE "=" ";" zone "${zone}")
      list(GET zone 0 name)
      list(GET zone 1 tz)
      _vellomar_register_test(${target} "${name}.${prefix}" "${filter}" "${label}" ${shards}
                              ${ARGN} ENVIRONMENT_MODIFICATION "TZ=set:${tz}")
    endforeach()
  endif()
endfunction()

function(_vellomar_register_test target prefix filter label shards)
  set(properties TIMEOUT ${VELLOMAR_TEST_TIMEOUT} ${ARGN})
  if(NOT VELLOMAR_TEST_PER_CASE)
    set(args)
    if(filter)
      list(APPEND args "--gtest_filter=${filter}")
    endif()
    if(shards EQUAL 1)
      add_test(NAME ${prefix}${target} COMMAND ${target} ${args}
        WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}")
      set_tests_properties(${prefix}${target} PROPERTIES LABELS "${label}" ${properties})
      return()
    endif()
    # A share that runs no case fails under CI like any program that runs
    # none (Tests/Support/TestMain.cpp).
    math(EXPR last "${shards} - 1")
    foreach(index RANGE ${last})
      math(EXPR number "${index} + 1")
      set(name ${prefix}${target}.${number}of${shards})
      add_test(NAME ${name} COMMAND ${target} ${args} WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}")
      set_tests_properties(${name} PROPERTIES LABELS "${label}" ${properties})
      set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT
                   "GTEST_TOTAL_SHARDS=${shards}" "GTEST_SHARD_INDEX=${index}")
    endforeach()
    return()
  endif()

  set(list_name ${prefix}${target}_TESTS)
  string(REPLACE "." "_" list_name "${list_name}")
  set(discovery_args)
  if(prefix)
    list(APPEND discovery_args TEST_PREFIX "${prefix}")
  endif()
  if(filter)
    list(APPEND discovery_args TEST_FILTER "${filter}")
  endif()
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    ${discovery_args}
    TEST_LIST ${list_name}
    PROPERTIES ${properties})
  # Test discovery flattens a list of labels into separate properties, so the
  # labels are set on each discovered test once discovery has run.
  set(labels_script "${CMAKE_CURRENT_BINARY_DIR}/${list_name}_labels.cmake")
  file(WRITE "${labels_script}"
    "foreach(test IN LISTS ${list_name})\n"
    "  set_tests_properties(\"\${test}\" PROPERTIES LABELS \"${label}\")\n"
    "endforeach()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${labels_script}")
endfunction()

# Naming: a platform folder Platform/<Name> builds the library Platform<Name>
# with tests Platform<Name>Tests; an app folder VellomarMobile/<Name> builds
# Vellomar<Name> with tests Vellomar<Name>Tests; VellomarAPI builds VellomarAPI.

# The local stand-in service's CTest fixture, for tests that talk to it.
if(EXISTS "${CMAKE_CURRENT_LIST_DIR}/ServiceFixture.cmake")
  include("${CMAKE_CURRENT_LIST_DIR}/ServiceFixture.cmake")
endif()
