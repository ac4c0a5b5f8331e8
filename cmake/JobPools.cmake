# The build's parallelism, capped by memory as well as by processors: with
# Ninja, every compile and link step runs in the pool `vellomar_jobs`, as
# large as the processors and the memory available when the build folder is
# configured allow, at VELLOMAR_JOB_MEMORY for each step (the most that one
# step needs: a compile of a unity batch of the test build, or a link of a
# test program). scripts/build.sh configures before every build, so each
# build of the README's commands sizes its pool afresh: a build started beside
# another, which holds memory already, takes fewer jobs.
# `-DVELLOMAR_JOBS=N` fixes the pool instead.

set(VELLOMAR_JOB_MEMORY 2048 CACHE STRING "MiB of memory one compile or link step may need")
set(VELLOMAR_JOBS "" CACHE STRING "Compile and link steps at once (empty: from processors and memory)")

# The memory a build may use, in MiB: what the system reports available
# (MemAvailable), or less where a control group limits this process.
function(_vellomar_available_memory out)
  set(available 0)
  if(EXISTS /proc/meminfo)
    file(STRINGS /proc/meminfo line REGEX "^MemAvailable:")
    if(line MATCHES "([0-9]+) kB")
      math(EXPR available "${CMAKE_MATCH_1} / 1024")
    endif()
  endif()
  if(available EQUAL 0)
    cmake_host_system_information(RESULT available QUERY AVAILABLE_PHYSICAL_MEMORY)
  endif()
  if(EXISTS /sys/fs/cgroup/memory.max AND EXISTS /sys/fs/cgroup/memory.current)
    file(READ /sys/fs/cgroup/memory.max limit)
    file(READ /sys/fs/cgroup/memory.current used)
    if(limit MATCHES "^([0-9]+)" AND used MATCHES "^([0-9]+)")
      string(REGEX MATCH "^[0-9]+" limit "${limit}")
      string(REGEX MATCH "^[0-9]+" used "${used}")
      # In MiB first: the byte counts may not fit CMake's integers.
      string(LENGTH "${limit}" digits)
      if(digits LESS 18)
        math(EXPR left "(${limit} - ${used}) / 1048576")
        if(left LESS available)
          set(available ${left})
        endif()
      endif()
    endif()
  endif()
  set(${out} ${available} PARENT_SCOPE)
endfunction()

# min(processors, memory / per job), at least one.
function(_vellomar_jobs out fixed per_job cores memory)
  if(fixed)
    set(${out} ${fixed} PARENT_SCOPE)
    return()
  endif()
  math(EXPR jobs "${memory} / ${per_job}")
  if(jobs GREATER cores)
    set(jobs ${cores})
  endif()
  if(jobs LESS 1)
    set(jobs 1)
  endif()
  set(${out} ${jobs} PARENT_SCOPE)
endfunction()

if(CMAKE_GENERATOR MATCHES "Ninja")
  cmake_host_system_information(RESULT _vellomar_cores QUERY NUMBER_OF_LOGICAL_CORES)
  _vellomar_available_memory(_vellomar_memory)
  _vellomar_jobs(_vellomar_jobs "${VELLOMAR_JOBS}" ${VELLOMAR_JOB_MEMORY} ${_vellomar_cores}
                 ${_vellomar_memory})
  set_property(GLOBAL APPEND PROPERTY JOB_POOLS vellomar_jobs=${_vellomar_jobs})
  set(CMAKE_JOB_POOL_COMPILE vellomar_jobs)
  set(CMAKE_JOB_POOL_LINK vellomar_jobs)
  message(STATUS "Build jobs: ${_vellomar_jobs} (${_vellomar_cores} processors, "
                 "${_vellomar_memory} MiB available)")
endif()
