# SPDX-License-Identifier: GPL-3.0-or-later
# Compiler settings shared by every target of the project.

set(NORVO_WARNINGS -Wall -Wextra -Wpedantic)

option(NORVO_TSAN "Build with ThreadSanitizer" OFF)
option(NORVO_FUZZ "Build the libFuzzer targets (needs clang)" OFF)

# Hang guards, and nothing else, are what the tests time: ctest's TIMEOUT of
# every test and each wait inside a test (the compile definition) are
# multiplied by this one factor. The instrumented builds run several times
# slower; a machine loaded beyond that can raise it at configure time.
if(NORVO_TSAN OR NORVO_SANITIZE)
  set(norvo_default_time_scale 4)
else()
  set(norvo_default_time_scale 1)
endif()
set(NORVO_TEST_TIME_SCALE ${norvo_default_time_scale} CACHE STRING
    "Multiplier of every test's hang guard (4 in the sanitizer builds)")
if(NOT NORVO_TEST_TIME_SCALE MATCHES "^[1-9][0-9]*$")
  message(FATAL_ERROR "NORVO_TEST_TIME_SCALE must be a whole number of at least 1")
endif()

if(NORVO_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

if(NORVO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

function(norvo_target_defaults target)
  target_compile_options(${target} PRIVATE ${NORVO_WARNINGS})
endfunction()

# Registers a test executable with CTest. Tests run from the binary folder, so
# they see the mapper scripts and translations exactly where an installed
# program does. ENVIRONMENT adds variables to the test's own. SPLIT qtest or
# gtest makes each test function or case a test of its own (TARGET.CASE), for
# a program whose cases together would take most of one hang guard: each case
# then has the whole guard, and the cases run in parallel.
function(norvo_add_test target)
  cmake_parse_arguments(T "" "TIMEOUT;SPLIT" "LABELS;ENVIRONMENT" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  math(EXPR timeout "${T_TIMEOUT} * ${NORVO_TEST_TIME_SCALE}")
  # Qt Test guards each test function with a clock of its own (5 minutes);
  # it is the program's whole guard instead, so a loaded machine that slows
  # one function past 5 minutes meets the same scaled bound as the program.
  math(EXPR function_ms "${timeout} * 1000")
  list(PREPEND T_ENVIRONMENT "QTEST_FUNCTION_TIMEOUT=${function_ms}")
  # Keys a test's dumps and searches remember stay in the build tree.
  set(data ${CMAKE_BINARY_DIR}/test-data/${target})
  norvo_target_defaults(${target})
  if(T_SPLIT AND NOT CMAKE_CROSSCOMPILING)
    set(NORVO_SPLIT_TARGET ${target})
    set(NORVO_SPLIT_KIND ${T_SPLIT})
    set(NORVO_SPLIT_TIMEOUT ${timeout})
    set(NORVO_SPLIT_LABELS "${T_LABELS}")
    set(NORVO_SPLIT_ENV "")
    foreach(variable ${T_ENVIRONMENT})
      string(APPEND NORVO_SPLIT_ENV "${variable};")
    endforeach()
    set(NORVO_SPLIT_DATA ${data})
    set(template ${CMAKE_CURRENT_BINARY_DIR}/${target}-split.cmake.in)
    configure_file(${CMAKE_SOURCE_DIR}/cmake/split-test.cmake.in ${template} @ONLY)
    file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${target}-split.cmake INPUT ${template})
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES
                 ${CMAKE_CURRENT_BINARY_DIR}/${target}-split.cmake)
    return()
  endif()
  add_test(NAME ${target} COMMAND ${target} WORKING_DIRECTORY ${NORVO_BIN_DIR})
  set(environment ${T_ENVIRONMENT} "XDG_DATA_HOME=${data}")
  set_tests_properties(${target} PROPERTIES TIMEOUT ${timeout} ENVIRONMENT "${environment}")
  if(T_LABELS)
    set_tests_properties(${target} PROPERTIES LABELS "${T_LABELS}")
  endif()
endfunction()

# Sets the hang guard of tests defined in the calling folder: SECONDS on an
# unloaded machine for the normal build, scaled by NORVO_TEST_TIME_SCALE.
function(norvo_test_timeout seconds)
  math(EXPR scaled "${seconds} * ${NORVO_TEST_TIME_SCALE}")
  set_tests_properties(${ARGN} PROPERTIES TIMEOUT ${scaled})
endfunction()

# The same factor for the waits inside the test programs and harnesses of a
# folder (tests/, tools/measure/): NORVO_TEST_TIME_SCALE in the code.
macro(norvo_test_time_scale_definition)
  add_compile_definitions(NORVO_TEST_TIME_SCALE=${NORVO_TEST_TIME_SCALE})
endmacro()

# Gives a layer's library the only include root through which its headers are
# reached: a folder of the build tree holding links to the named folders or
# files of the source tree, so "#include "jobs/prepare.h"" resolves only for a
# target that links the jobs library. A wrong include between layers then fails
# to compile. Each path is relative to the source root.
function(norvo_layer_headers target root)
  set(dir ${CMAKE_BINARY_DIR}/layers/${root})
  foreach(path ${ARGN})
    get_filename_component(parent ${dir}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT EXISTS ${dir}/${path})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${path} ${dir}/${path} SYMBOLIC)
    endif()
  endforeach()
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${dir})
  else()
    target_include_directories(${target} PUBLIC ${dir})
  endif()
endfunction()
