# SPDX-License-Identifier: GPL-3.0-or-later
# Compiler settings shared by every target of the project.

set(NORVO_WARNINGS -Wall -Wextra -Wpedantic)

option(NORVO_TSAN "Build with ThreadSanitizer" OFF)
option(NORVO_FUZZ "Build the libFuzzer targets (needs clang)" OFF)

# Timing checks take the slower instrumented code into account.
if(NORVO_TSAN OR NORVO_SANITIZE)
  add_compile_definitions(NORVO_SANITIZED=1)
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
# program does.
function(norvo_add_test target)
  cmake_parse_arguments(T "" "TIMEOUT" "LABELS" ${ARGN})
  add_test(NAME ${target} COMMAND ${target} WORKING_DIRECTORY ${NORVO_BIN_DIR})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set_tests_properties(${target} PROPERTIES TIMEOUT ${T_TIMEOUT})
  # Keys a test's dumps and searches remember stay in the build tree.
  set_tests_properties(${target} PROPERTIES
    ENVIRONMENT "XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-data/${target}")
  if(T_LABELS)
    set_tests_properties(${target} PROPERTIES LABELS "${T_LABELS}")
  endif()
  norvo_target_defaults(${target})
endfunction()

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
