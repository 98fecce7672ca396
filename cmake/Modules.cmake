# Definitions that hold a path of this checkout go only to the sources that name them. On a whole
# target they would enter its precompiled header and every compile command, and then no source of it
# would hit the compiler cache from a checkout at another path (CI's).
#   ktvr_path_definitions("<sources>" NAME="value" ...)
function(ktvr_path_definitions sources)
  foreach(source ${sources})
    file(READ ${source} text)
    get_source_file_property(present ${source} COMPILE_DEFINITIONS)
    set(definitions "")
    foreach(definition ${ARGN})
      string(REGEX REPLACE "=.*" "" name "${definition}")
      string(FIND "${text}" "${name}" found)
      if(NOT found EQUAL -1 AND NOT definition IN_LIST present)
        list(APPEND definitions "${definition}")
      endif()
    endforeach()
    if(definitions)
      set_property(SOURCE ${source} APPEND PROPERTY COMPILE_DEFINITIONS ${definitions})
    endif()
  endforeach()
endfunction()

# Test sources compile with line tables only (-g1): failures, backtraces and sanitizer reports still
# name functions, files and lines, and a heavy test source compiles in about 30% less memory and 20%
# less time than with full debug information. KTVR_TEST_DEBUG_INFO=-g gives a debugger the variables.
set(KTVR_TEST_DEBUG_INFO "-g1" CACHE STRING "Debug information flag of test sources (empty: the build type's)")
function(ktvr_test_target target)
  if(KTVR_TEST_DEBUG_INFO AND CMAKE_BUILD_TYPE MATCHES "Deb")
    target_compile_options(${target} PRIVATE ${KTVR_TEST_DEBUG_INFO})
  endif()
endfunction()

# One static library per top-level module, built from every source below the module's folder except
# those of its tests/, testing/ and fuzz/ folders; the module's tests build into one GoogleTest binary
# registered with CTest.
#
#   ktvr_module(NAME engine DEPS ... [PUBLIC_LIBS ...] [TEST_LIBS ...] [PCH header ...])
#
# TEST_LIBS are linked by the module's tests and its test support: the test support libraries of
# earlier modules (ktvr_minigame_testsupport) and what else only tests use. Every module's tests and
# test support also link the testing libraries of the modules before (ktvr_engine_testing).
#
# PCH names the heavy third-party headers (JSON, protobuf) most of the module's sources include: they
# are compiled once per target instead of once per source. The test binary precompiles them too, with
# GoogleTest and GoogleMock.
function(ktvr_module)
  cmake_parse_arguments(M "" "NAME" "DEPS;PUBLIC_LIBS;TEST_LIBS;PCH" ${ARGN})
  # Filtered on paths below the module's folder, so a checkout under a folder named tests keeps its
  # sources.
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.cc)
  list(FILTER sources EXCLUDE REGEX "^(tests|testing|fuzz)/")
  list(FILTER sources EXCLUDE REGEX "/(tests|testing|fuzz)/")
  list(TRANSFORM sources PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  set(target ktvr_${M_NAME})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
    target_link_libraries(${target} PUBLIC ${M_DEPS} ${M_PUBLIC_LIBS})
    if(M_PCH)
      target_precompile_headers(${target} PRIVATE ${M_PCH})
    endif()
    # Product sources take at most about 1.5 GB each in every module; only test sources are heavy.
    set_property(TARGET ${target} PROPERTY JOB_POOL_COMPILE ktvr_compile_light)
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
    target_link_libraries(${target} INTERFACE ${M_DEPS} ${M_PUBLIC_LIBS})
  endif()

  set(build_tests ${KTVR_BUILD_TESTS})
  if(KTVR_TEST_MODULES AND NOT M_NAME IN_LIST KTVR_TEST_MODULES)
    set(build_tests OFF)
  endif()

  # The module's testing/ folder (the engine's: the fixture that resets the engine, the loopback web
  # server, test pictures) is support for the tests of this module and every later one, compiled into
  # ktvr_<name>_testing; it is built only when a test needs it.
  if(KTVR_BUILD_TESTS)
    file(GLOB_RECURSE testing_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/testing/*.cpp)
    if(testing_sources)
      add_library(${target}_testing STATIC ${testing_sources})
      ktvr_test_target(${target}_testing)
      target_link_libraries(${target}_testing PUBLIC ${target} GTest::gtest)
      set_property(TARGET ${target}_testing PROPERTY EXCLUDE_FROM_ALL ON)
      set_property(TARGET ${target}_testing PROPERTY JOB_POOL_COMPILE ktvr_compile_light)
      set_property(GLOBAL APPEND PROPERTY KTVR_TESTING_LIBRARIES ${target}_testing)
    endif()
  endif()
  get_property(testing_libraries GLOBAL PROPERTY KTVR_TESTING_LIBRARIES)

  # The module's test support (tests/support/, fixtures and fakes shared by its test sources and the
  # later modules' tests) is compiled once, into ktvr_<name>_testsupport. It exists whenever tests are
  # on, so a later module's tests can link it when this module's own tests are left out; it is then
  # built only when one of them needs it.
  set(support_target "")
  if(KTVR_BUILD_TESTS)
    file(GLOB_RECURSE support_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/support/*.cpp)
    if(support_sources)
      set(support_target ${target}_testsupport)
      add_library(${support_target} STATIC ${support_sources})
      ktvr_test_target(${support_target})
      target_link_libraries(${support_target} PUBLIC ${target} ${M_TEST_LIBS} ${testing_libraries} GTest::gtest GTest::gmock)
      target_precompile_headers(${support_target} PRIVATE ${M_PCH} <gtest/gtest.h> <gmock/gmock.h>)
      if(NOT build_tests)
        set_property(TARGET ${support_target} PROPERTY EXCLUDE_FROM_ALL ON)
      endif()
      if(M_NAME IN_LIST KTVR_LIGHT_MODULES)
        set_property(TARGET ${support_target} PROPERTY JOB_POOL_COMPILE ktvr_compile_light)
      endif()
      ktvr_path_definitions("${support_sources}" KTVR_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        KTVR_BINARY_DIR="${PROJECT_BINARY_DIR}")
    endif()
  endif()

  if(build_tests)
    file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
    list(FILTER test_sources EXCLUDE REGEX "/tests/support/")
    if(test_sources)
      add_executable(${target}_tests ${test_sources})
      ktvr_test_target(${target}_tests)
      target_link_libraries(${target}_tests PRIVATE ${target} ${support_target} ${M_TEST_LIBS} ${testing_libraries}
        GTest::gtest GTest::gmock GTest::gtest_main)
      target_precompile_headers(${target}_tests PRIVATE ${M_PCH} <gtest/gtest.h> <gmock/gmock.h>)
      if(M_NAME IN_LIST KTVR_LIGHT_MODULES)
        set_property(TARGET ${target}_tests PROPERTY JOB_POOL_COMPILE ktvr_compile_light)
      endif()
      ktvr_path_definitions("${test_sources}" KTVR_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        KTVR_BINARY_DIR="${PROJECT_BINARY_DIR}")
      gtest_discover_tests(${target}_tests
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "KTVR_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
    endif()
  endif()
endfunction()

# The loopback backend peer (tools/backend) reads its payload classes from messages.proto: the Python
# code is generated once, under the build tree, for every test binary that runs the peer.
function(ktvr_backend_peer_python test_target)
  set(python_out ${PROJECT_BINARY_DIR}/python)
  if(NOT TARGET ktvr_backend_python)
    find_package(Protobuf REQUIRED)
    add_custom_command(
      OUTPUT ${python_out}/messages_pb2.py
      COMMAND ${CMAKE_COMMAND} -E make_directory ${python_out}
      COMMAND protobuf::protoc --proto_path=${PROJECT_SOURCE_DIR}/messages --python_out=${python_out}
              ${PROJECT_SOURCE_DIR}/messages/messages.proto
      DEPENDS ${PROJECT_SOURCE_DIR}/messages/messages.proto protobuf::protoc
      COMMENT "Generating Python code from messages.proto for the backend peer"
      VERBATIM)
    add_custom_target(ktvr_backend_python DEPENDS ${python_out}/messages_pb2.py)
  endif()
  add_dependencies(${test_target} ktvr_backend_python)
  # Call it once the target has all its sources: the peer's runner may come from another module.
  get_target_property(peer_sources ${test_target} SOURCES)
  ktvr_path_definitions("${peer_sources}" KTVR_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    KTVR_BACKEND_PYTHON_DIR="${python_out}")
endfunction()
