# Helpers shared by the folders' CMakeLists.

# wimbel_library(NAME DIR [DEPS ...]): a static library of every .cpp in DIR
# (not recursive), with the source root as include root.
function(wimbel_library name dir)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  set_property(GLOBAL APPEND PROPERTY WIMBEL_LIBRARIES ${name})
  if(NOT srcs)
    # A folder whose code has not landed yet: headers only.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    if(ARG_DEPS)
      target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    endif()
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  if(ARG_DEPS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  endif()
  if(ARG_PRIVATE_DEPS)
    target_link_libraries(${name} PRIVATE ${ARG_PRIVATE_DEPS})
  endif()
endfunction()

# wimbel_activity(NAME DIR [DEPS ...]): an activity's library, made as
# wimbel_library makes one, and registered in the global property
# WIMBEL_ACTIVITIES. The program and the test programs link every activity
# through the target wimbel_activities, so a new activity folder needs no
# edit anywhere else in CMake; the game table names its classes.
function(wimbel_activity name dir)
  wimbel_library(${name} ${dir} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY WIMBEL_ACTIVITIES ${name})
endfunction()

# Every registered activity, linked once the whole project has been read (the
# activity folders may come after the programs that link this target).
add_library(wimbel_activities INTERFACE)
function(wimbel_link_activities)
  get_property(activities GLOBAL PROPERTY WIMBEL_ACTIVITIES)
  target_link_libraries(wimbel_activities INTERFACE ${activities})
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL wimbel_link_activities)

# Environment every test runs in: its own per-user data folder, no real
# printer, no display or sound device.
function(wimbel_test_environment out name)
  set(${out}
    "XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-home/${name}"
    "CUPS_SERVER=${CMAKE_BINARY_DIR}/test-home/no-cups.sock"
    "SDL_VIDEODRIVER=dummy"
    "SDL_AUDIODRIVER=dummy"
    "WIMBEL2_HEADLESS=1"
    "WIMBEL2_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
    "WIMBEL2_BUILD_DIR=${CMAKE_BINARY_DIR}"
    PARENT_SCOPE)
endfunction()

# The test programs' own code is compiled with WIMBEL2_TEST_OPTIMIZE where
# it is set (it comes after the build's flags, so it wins); the libraries
# they test, the test support library and the programs the tests start keep
# the build's optimisation.
function(wimbel_test_optimize name)
  if(WIMBEL2_TEST_OPTIMIZE)
    target_compile_options(${name} PRIVATE ${WIMBEL2_TEST_OPTIMIZE})
  endif()
endfunction()

# wimbel_shared_header(NAME PCH OPTIMIZE LIBRARY HEADERS...): with
# WIMBEL2_PCH, NAME's files start from the precompiled header PCH of HEADERS,
# compiled once (the first call makes it) with the optimisation flag
# OPTIMIZE (empty: the build's, as NAME's own files) and LIBRARY's flags. It
# saves a second or more of each file's compile in the fresh builds of CI;
# the default build leaves it off, so a changed header rebuilds no more than
# it includes.
function(wimbel_shared_header name pch optimize library)
  if(NOT WIMBEL2_PCH)
    return()
  endif()
  if(NOT TARGET ${pch})
    set(source ${CMAKE_BINARY_DIR}/${pch}.cpp)
    if(NOT EXISTS ${source})
      file(WRITE ${source} "// The precompiled header's own file: it holds nothing else.\n")
    endif()
    add_library(${pch} OBJECT ${source})
    target_link_libraries(${pch} PRIVATE ${library})
    # The compiler refuses a precompiled header where a macro the header's
    # code asks about is defined otherwise: SDL's flags define _REENTRANT
    # (a no-op for the GNU C library) for the programs that use it, so every
    # program and the header define it alike.
    target_compile_definitions(${pch} PRIVATE _REENTRANT)
    if(optimize)
      target_compile_options(${pch} PRIVATE ${optimize})
    endif()
    target_precompile_headers(${pch} PRIVATE ${ARGN})
  endif()
  target_precompile_headers(${name} REUSE_FROM ${pch})
  target_compile_definitions(${name} PRIVATE _REENTRANT)
endfunction()

# The headers the test programs and benchmarks use most.
set(WIMBEL_COMMON_STD_HEADERS <algorithm> <array> <cstdint> <cstdio> <cstdlib> <cstring> <filesystem> <fstream>
    <functional> <map> <memory> <optional> <set> <sstream> <string> <vector>)

# A test program's files start from one precompiled header of GoogleTest and
# the common standard headers (with WIMBEL2_PCH).
function(wimbel_test_headers name)
  wimbel_shared_header(${name} wimbel_test_pch "${WIMBEL2_TEST_OPTIMIZE}" GTest::gtest <gtest/gtest.h>
                       ${WIMBEL_COMMON_STD_HEADERS})
endfunction()

# With WIMBEL2_TEST_BATCH (the CI and sanitizer builds), CTest runs each
# test program's cases in one process (the test NAME.batch, or NAME.batchK
# for each of SHARDS shards, through tests/support/gtest_batch.py) before
# the cases themselves; each case is still a CTest test of its own that
# reports its result from that run, or runs alone where the run kept none
# (it failed, crashed or timed out there, or its process did).
option(WIMBEL2_TEST_BATCH "Run each test program's cases in one process" OFF)
if(WIMBEL2_TEST_BATCH)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
endif()

# wimbel_gtest(NAME DIR DEPS ... [TIMEOUT S] [SHARDS N] [COST C]): one
# GoogleTest program of every .cpp in DIR, each test registered with CTest
# with a timeout. COST (with batches) is the CTest cost of the program's
# batches: CTest starts the costliest tests first, and a fresh build folder
# has no times measured yet, so the programs whose batches take longest
# (the whole-program runs) name a high one and do not start last.
function(wimbel_gtest name dir)
  cmake_parse_arguments(ARG "" "TIMEOUT;SHARDS;COST" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  add_executable(${name} ${srcs})
  # In the unity builds a test program's files are compiled 16 at a time
  # (the libraries' 8): each chunk parses GoogleTest and the headers of the
  # code under test once, and the cases compile quickly after that.
  set_property(TARGET ${name} PROPERTY UNITY_BUILD_BATCH_SIZE 16)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} wimbel_testsupport GTest::gtest GTest::gtest_main GTest::gmock)
  wimbel_test_optimize(${name})
  wimbel_test_headers(${name})
  wimbel_test_environment(env ${name})
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/test-home/${name})
  set(batch_properties)
  if(WIMBEL2_TEST_BATCH)
    if(NOT ARG_SHARDS)
      set(ARG_SHARDS 1)
    endif()
    # Every batch starts before the other tests (its cases wait for it).
    if(NOT ARG_COST)
      set(ARG_COST 10)
    endif()
    set(results ${CMAKE_BINARY_DIR}/test-batch/${name})
    # The cases (and the listing of them) run through the reporter.
    set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR
      ${CMAKE_SOURCE_DIR}/tests/support/gtest_case.sh ${results})
    set(batch_properties FIXTURES_REQUIRED ${name}.batch)
    math(EXPR last "${ARG_SHARDS} - 1")
    foreach(shard RANGE ${last})
      if(ARG_SHARDS EQUAL 1)
        set(batch ${name}.batch)
      else()
        set(batch ${name}.batch${shard})
      endif()
      add_test(NAME ${batch}
        COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/support/gtest_batch.py
                $<TARGET_FILE:${name}> ${results} ${ARG_TIMEOUT} ${shard} ${ARG_SHARDS}
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
      # Its cases' own timeouts are kept by the batch; a batch stopped by
      # this one leaves the cases it did not finish to run alone.
      set_tests_properties(${batch} PROPERTIES FIXTURES_SETUP ${name}.batch TIMEOUT 3600 COST ${ARG_COST}
                           ENVIRONMENT "${env}")
    endforeach()
  endif()
  # CTest lists each program's cases before it runs any test, one program
  # after another. With batches (the CI builds, where every program is new)
  # each program is listed right after its link instead, in parallel with
  # the rest of the build.
  if(WIMBEL2_TEST_BATCH)
    set(discovery POST_BUILD)
  else()
    set(discovery PRE_TEST)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE ${discovery}
    # Listing the tests loads the programs' shared libraries (SDL, FFmpeg,
    # cairo, CUPS): on a busy machine that takes longer than CMake's 5 s.
    DISCOVERY_TIMEOUT 120
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    TEST_LIST ${name}_TESTS
    PROPERTIES TIMEOUT ${ARG_TIMEOUT} ${batch_properties})
  # gtest_discover_tests flattens PROPERTIES into one list, which would cut
  # ENVIRONMENT down to its first variable; a script run after discovery
  # sets the whole environment on the tests found.
  set(env_script ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
  file(WRITE ${env_script}
    "if(${name}_TESTS)\n"
    "  set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT \"${env}\")\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${env_script})
endfunction()

# wimbel_fuzz_target(NAME SOURCE SEEDDIR DEPS ...): a fuzz target. With
# WIMBEL2_FUZZ it is a libFuzzer program; otherwise it links a replay driver
# that runs every file of SEEDDIR once, as a CTest test.
function(wimbel_fuzz_target name source seeddir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  if(WIMBEL2_FUZZ)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  else()
    # The replay driver is compiled once and linked into every target.
    if(NOT TARGET wimbel_fuzz_replay)
      add_library(wimbel_fuzz_replay OBJECT ${CMAKE_SOURCE_DIR}/tests/fuzz/replay_main.cpp)
    endif()
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE wimbel_fuzz_replay ${ARG_DEPS})
    # The target's own code is the tests' (the parsers it feeds keep the
    # build's optimisation).
    wimbel_test_optimize(${name})
    wimbel_test_environment(env ${name})
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/test-home/${name})
    add_test(NAME ${name}.replay COMMAND ${name} ${seeddir})
    set_tests_properties(${name}.replay PROPERTIES TIMEOUT 120 ENVIRONMENT "${env}")
  endif()
endfunction()
