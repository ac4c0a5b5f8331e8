# Machine-wide memory slots: the job pool (JobPools.cmake) caps one build by
# the memory free when it was configured, but builds started side by side
# each see the same free memory and would together need more. Every compile
# and link step therefore also waits for one of the machine's slots
# (cmake/memory-slot.sh), as many as the machine's memory holds steps of
# VELLOMAR_JOB_MEMORY, 2 GB of it kept back for everything else.

set(VELLOMAR_MEMORY_SLOTS "" CACHE STRING
    "Steps of all builds on the machine at once (empty: from its memory; 0: no limit)")

if(VELLOMAR_MEMORY_SLOTS STREQUAL "")
  cmake_host_system_information(RESULT _vellomar_total QUERY TOTAL_PHYSICAL_MEMORY)
  math(EXPR _vellomar_slots "(${_vellomar_total} - 2048) / ${VELLOMAR_JOB_MEMORY}")
  if(_vellomar_slots LESS 1)
    set(_vellomar_slots 1)
  endif()
else()
  set(_vellomar_slots ${VELLOMAR_MEMORY_SLOTS})
endif()

if(_vellomar_slots GREATER 0)
  set(_vellomar_slot_launcher "${PROJECT_SOURCE_DIR}/cmake/memory-slot.sh" ${_vellomar_slots})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${_vellomar_slot_launcher} ${CMAKE_CXX_COMPILER_LAUNCHER})
  set(CMAKE_C_COMPILER_LAUNCHER ${_vellomar_slot_launcher} ${CMAKE_C_COMPILER_LAUNCHER})
  set(CMAKE_CXX_LINKER_LAUNCHER ${_vellomar_slot_launcher})
  set(CMAKE_C_LINKER_LAUNCHER ${_vellomar_slot_launcher})
  message(STATUS "Memory slots of the machine: ${_vellomar_slots}")
endif()
