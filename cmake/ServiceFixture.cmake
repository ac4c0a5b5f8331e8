# The local stand-in for the CRM service as the CTest fixture "service".
#
# Tests that talk to the service call vellomar_service_tests(); CTest then
# starts the stand-in before them (test ServiceStandIn.Start) and stops it after
# them (ServiceStandIn.Stop). The tests find it through the environment:
#   VELLOMAR_SERVICE_HOST      API host, "127.0.0.1:<port>"
#   VELLOMAR_SERVICE_CA        CA file to verify its TLS certificate against
#   VELLOMAR_SERVICE_USER      user name of the signed-in recruiter of the sample data
#   VELLOMAR_SERVICE_PASSWORD  that user's password
# Admin and fault endpoints are described in Tools/service/README.md.

find_program(VELLOMAR_NODE NAMES node nodejs DOC "Node.js, which runs the CRM stand-in")

# Each build folder gets its own default port, so two of them can run their
# service tests at the same time.
string(MD5 _vellomar_service_hash "${CMAKE_BINARY_DIR}")
string(SUBSTRING "${_vellomar_service_hash}" 0 4 _vellomar_service_hash)
math(EXPR _vellomar_service_port "20000 + (0x${_vellomar_service_hash} % 20000)")
set(VELLOMAR_SERVICE_PORT "${_vellomar_service_port}" CACHE STRING "Port of the CRM stand-in that the service tests start")

cmake_path(SET VELLOMAR_SERVICE_SCRIPT NORMALIZE "${CMAKE_CURRENT_LIST_DIR}/../Tools/service/stand-in.js")
set(VELLOMAR_SERVICE_DIR "${CMAKE_BINARY_DIR}/service-stand-in")
set(VELLOMAR_SERVICE_HOST "127.0.0.1:${VELLOMAR_SERVICE_PORT}")
set(VELLOMAR_SERVICE_CA "${VELLOMAR_SERVICE_DIR}/ca.pem")
# The sample data's signed-in recruiter, for tests that run a stand-in of
# their own (the window flows).
set(VELLOMAR_SERVICE_ACCOUNT_ENVIRONMENT
  "VELLOMAR_SERVICE_USER=set:olivia.bennett@harbourfinch.example"
  "VELLOMAR_SERVICE_PASSWORD=set:Harbour-Finch-2024")
set(VELLOMAR_SERVICE_ENVIRONMENT
  "VELLOMAR_SERVICE_HOST=set:${VELLOMAR_SERVICE_HOST}"
  "VELLOMAR_SERVICE_CA=set:${VELLOMAR_SERVICE_CA}"
  ${VELLOMAR_SERVICE_ACCOUNT_ENVIRONMENT})

# Defines the fixture's setup and cleanup tests once.
function(_vellomar_service_fixture)
  get_property(defined GLOBAL PROPERTY VELLOMAR_SERVICE_FIXTURE_DEFINED)
  if(defined)
    return()
  endif()
  set_property(GLOBAL PROPERTY VELLOMAR_SERVICE_FIXTURE_DEFINED TRUE)

  if(VELLOMAR_NODE)
    add_test(NAME ServiceStandIn.Start
      COMMAND "${VELLOMAR_NODE}" "${VELLOMAR_SERVICE_SCRIPT}" start
              --port ${VELLOMAR_SERVICE_PORT} --data-dir "${VELLOMAR_SERVICE_DIR}")
    add_test(NAME ServiceStandIn.Stop
      COMMAND "${VELLOMAR_NODE}" "${VELLOMAR_SERVICE_SCRIPT}" stop --data-dir "${VELLOMAR_SERVICE_DIR}")
  else()
    add_test(NAME ServiceStandIn.Start
      COMMAND "${CMAKE_COMMAND}" -E echo "Node.js was not found: install nodejs and npm (scripts/install-deps.sh)")
    set_tests_properties(ServiceStandIn.Start PROPERTIES FAIL_REGULAR_EXPRESSION "Node.js was not found")
    add_test(NAME ServiceStandIn.Stop COMMAND "${CMAKE_COMMAND}" -E true)
  endif()
  # The tests rely on the sample data, whatever data set the shell asks for.
  set_tests_properties(ServiceStandIn.Start PROPERTIES FIXTURES_SETUP service LABELS service TIMEOUT 60
    ENVIRONMENT_MODIFICATION "VELLOMAR_STAND_IN_CRM_SEED=unset:")
  set_tests_properties(ServiceStandIn.Stop PROPERTIES FIXTURES_CLEANUP service LABELS service TIMEOUT 30)
endfunction()

# vellomar_service_tests(<name>...)
# Makes tests require the "service" fixture and hands them its environment.
# They share one stand-in whose state some of them reset or change (faults,
# expired tokens, the request journal), so they run one at a time.
# A name is either a test of the calling folder (add_test) or a GoogleTest
# program registered before with vellomar_tests(); for a program, every test
# discovered in it gets the fixture.
function(vellomar_service_tests)
  _vellomar_service_fixture()
  foreach(name IN LISTS ARGN)
    if(TEST "${name}")
      set_property(TEST "${name}" APPEND PROPERTY FIXTURES_REQUIRED service)
      set_property(TEST "${name}" APPEND PROPERTY RESOURCE_LOCK service-stand-in)
      set_property(TEST "${name}" APPEND PROPERTY ENVIRONMENT_MODIFICATION ${VELLOMAR_SERVICE_ENVIRONMENT})
      continue()
    endif()

    # The discovered tests exist only when CTest reads the include file that
    # vellomar_tests() registered; a second include file, read after it, sets
    # their properties through the list of names that discovery leaves behind.
    get_property(includes DIRECTORY PROPERTY TEST_INCLUDE_FILES)
    string(FIND "${includes}" "/${name}[" discovery)
    if(NOT TARGET "${name}" OR discovery EQUAL -1)
      message(FATAL_ERROR "vellomar_service_tests(${name}): no such test in ${CMAKE_CURRENT_SOURCE_DIR}; for a GoogleTest program call it after vellomar_tests(${name} ...)")
    endif()
    set(script "${CMAKE_CURRENT_BINARY_DIR}/${name}_service.cmake")
    file(WRITE "${script}"
      "if(DEFINED ${name}_TESTS)\n"
      "  set_tests_properties(\${${name}_TESTS} PROPERTIES\n"
      "    FIXTURES_REQUIRED service\n"
      "    RESOURCE_LOCK service-stand-in\n"
      "    ENVIRONMENT_MODIFICATION \"${VELLOMAR_SERVICE_ENVIRONMENT}\")\n"
      "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
  endforeach()
endfunction()
