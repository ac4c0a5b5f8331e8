# Which sources carry libFuzzer's coverage hooks. The test build made with
# clang compiles every library with them (-fsanitize=fuzzer-no-link), for the
# fuzz targets of Tests/Fuzz that link it; the hooks cost a fifth of a
# batch's compiling and a quarter of its memory. In the libraries named in
# VELLOMAR_FUZZ_SCOPED_LIBRARIES the targets run only a few sources, those of
# VELLOMAR_FUZZED_SOURCES: the unity batches (or, without unity batches, the
# sources) of the others are compiled without the hooks, through an ignore
# list that takes in every file (fuzz-coverage-ignore.txt), and the fuzzed
# sources are batched on their own. The sanitizers stay on everywhere, and
# the target's precompiled header serves both kinds of batch.
# The sources are those whose functions a fuzz target ran (libFuzzer's
# -print_coverage=1 on a run of scripts/fuzz.sh lists them with their files).
# A fuzz target that comes to exercise another source of these libraries
# names it here, or its coverage there stays dark. (The controls, whose
# fuzzed view models would take a batch of their own, and the libraries
# whose fuzzed sources are most of them keep the hooks throughout.)

set(VELLOMAR_FUZZ_SCOPED_LIBRARIES VellomarScreens PlatformDeclarativeUI PlatformWindow)
set(VELLOMAR_FUZZED_SOURCES
  # DocumentFileChecksFuzzer
  VellomarMobile/Screens/Details/Documents/AddDocumentViewModel.cpp
  # TaskEditorFuzzer
  VellomarMobile/Screens/Home/TaskEntry/Task*ViewModel.cpp
  VellomarMobile/Screens/Home/Tasks/TasksViewModel/TaskPrimaryRecordViewModel.cpp)

# Without the hooks a batch needs a quarter less memory, so the batches of
# these libraries' other sources hold more sources than the library's cap
# (BATCH_SIZE of vellomar_library): fewer batches parse and instantiate the
# same headers fewer times.
set(VELLOMAR_UNCOVERED_BATCH_SIZE_VellomarScreens 8)

# vellomar_fuzz_coverage_split(<target> <covered var> <uncovered var> <size var>
#                              <option var> <sources>...)
# (vellomar_unity_sources calls it) Splits the sources into those compiled
# with the hooks and those without, and gives the batch size and the compile
# option for the latter. Only a scoped library has sources without. The
# split and the sizes are the same in every build, so that every build
# batches the same sources together (see VELLOMAR_UNITY_BATCH_SIZE); the
# option is empty in a build without fuzz targets.
function(vellomar_fuzz_coverage_split target covered_var uncovered_var size_var option_var)
  set(covered ${ARGN})
  set(uncovered)
  set(size ${VELLOMAR_UNITY_BATCH_SIZE})
  if(target IN_LIST VELLOMAR_FUZZ_SCOPED_LIBRARIES)
    get_property(fuzzed GLOBAL PROPERTY VELLOMAR_FUZZED_SOURCE_FILES)
    if(NOT fuzzed)
      foreach(pattern IN LISTS VELLOMAR_FUZZED_SOURCES)
        file(GLOB matches "${PROJECT_SOURCE_DIR}/${pattern}")
        list(APPEND fuzzed ${matches})
      endforeach()
      # Never empty, so that the list is made once.
      list(APPEND fuzzed "-")
      set_property(GLOBAL PROPERTY VELLOMAR_FUZZED_SOURCE_FILES ${fuzzed})
    endif()
    set(covered)
    foreach(source IN LISTS ARGN)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE)
      if(source IN_LIST fuzzed)
        list(APPEND covered "${source}")
      else()
        list(APPEND uncovered "${source}")
      endif()
    endforeach()
    if(DEFINED VELLOMAR_UNCOVERED_BATCH_SIZE_${target})
      set(size ${VELLOMAR_UNCOVERED_BATCH_SIZE_${target}})
    endif()
  endif()
  set(${covered_var} ${covered} PARENT_SCOPE)
  set(${uncovered_var} ${uncovered} PARENT_SCOPE)
  set(${size_var} ${size} PARENT_SCOPE)
  set(option)
  if(VELLOMAR_FUZZ_TARGETS)
    set(option "-fsanitize-coverage-ignorelist=${PROJECT_SOURCE_DIR}/cmake/fuzz-coverage-ignore.txt")
  endif()
  set(${option_var} "${option}" PARENT_SCOPE)
endfunction()
