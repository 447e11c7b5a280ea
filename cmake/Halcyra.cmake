# Shared build settings of both trees and of the icon generator's host project.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

set(HALCYRA_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
set(HALCYRA_SANITIZERS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)

if(WIN32)
  add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX STRICT _WIN32_WINNT=0x0A00 WINVER=0x0A00)
endif()

# A library of this project's code, built with its warnings. In the native
# tree it comes twice: NAME, optimised for tools and benchmarks, and
# NAME_checked, built with AddressSanitizer and UndefinedBehaviorSanitizer for
# the unit tests.
function(halcyra_library name)
  add_library(${name} STATIC ${ARGN})
  target_compile_options(${name} PRIVATE ${HALCYRA_WARNINGS})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  if(NOT WIN32)
    add_library(${name}_checked STATIC ${ARGN})
    target_compile_options(${name}_checked PRIVATE ${HALCYRA_WARNINGS} ${HALCYRA_SANITIZERS})
    target_link_options(${name}_checked PUBLIC ${HALCYRA_SANITIZERS})
    target_include_directories(${name}_checked PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
endfunction()

# An executable of this project's code, built with its warnings. The
# arguments are those of add_executable, WIN32 included.
function(halcyra_executable name)
  add_executable(${name} ${ARGN})
  target_compile_options(${name} PRIVATE ${HALCYRA_WARNINGS})
endfunction()

# Links a library target and, in the native tree, its checked twin to the
# matching twin of another library.
function(halcyra_link name)
  target_link_libraries(${name} PUBLIC ${ARGN})
  if(NOT WIN32)
    list(TRANSFORM ARGN APPEND _checked OUTPUT_VARIABLE checked)
    target_link_libraries(${name}_checked PUBLIC ${checked})
  endif()
endfunction()

# GoogleTest from Debian's source package, built with this tree's compiler.
function(halcyra_add_googletest)
  if(TARGET gtest)
    return()
  endif()
  set(gtest_disable_pthreads ${WIN32} CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endfunction()

if(WIN32)
  # Runs a Windows test executable under Wine in the build's private prefix.
  set(HALCYRA_WINE_RUN "${CMAKE_SOURCE_DIR}/scripts/wine-run.sh")

  # The Windows name of a path on this machine: Wine maps drive Z: to /.
  function(halcyra_wine_path out path)
    string(REPLACE "/" "\\" windowsPath "Z:${path}")
    set(${out} "${windowsPath}" PARENT_SCOPE)
  endfunction()

  # Registers a Wine-run test. They share one desktop and one global hot key,
  # so they never run side by side.
  function(halcyra_add_wine_test name)
    cmake_parse_arguments(arg "" "TIMEOUT" "ARGS" ${ARGN})
    if(NOT arg_TIMEOUT)
      set(arg_TIMEOUT 120)
    endif()
    add_test(NAME ${name} COMMAND ${HALCYRA_WINE_RUN} --timeout ${arg_TIMEOUT} $<TARGET_FILE:${name}> ${arg_ARGS})
    set_tests_properties(${name} PROPERTIES TIMEOUT ${arg_TIMEOUT} RESOURCE_LOCK wine_desktop LABELS wine)
  endfunction()

  # Runs a Wine test's executable once more at another DPI (LogPixels), in
  # that DPI's own prefix, which its first run makes; the test reads the DPI
  # from HALCYRA_DPI.
  function(halcyra_add_wine_test_at_dpi name dpi)
    cmake_parse_arguments(arg "" "" "ARGS" ${ARGN})
    set(test ${name}_at_${dpi}dpi)
    add_test(NAME ${test} COMMAND ${HALCYRA_WINE_RUN} --timeout 180 $<TARGET_FILE:${name}> ${arg_ARGS})
    set_tests_properties(${test} PROPERTIES TIMEOUT 480 RESOURCE_LOCK wine_desktop LABELS wine
                                            ENVIRONMENT HALCYRA_DPI=${dpi})
  endfunction()

  # Runs a Wine test's executable once more on a virtual display of its own at
  # another depth (bits per pixel), started for that run.
  function(halcyra_add_wine_test_at_depth name bits)
    cmake_parse_arguments(arg "" "" "ARGS" ${ARGN})
    set(test ${name}_at_${bits}_bits)
    add_test(NAME ${test} COMMAND ${HALCYRA_WINE_RUN} --timeout 180 $<TARGET_FILE:${name}> ${arg_ARGS})
    set_tests_properties(${test} PROPERTIES TIMEOUT 240 RESOURCE_LOCK wine_desktop LABELS wine
                                            ENVIRONMENT HALCYRA_DISPLAY_DEPTH=${bits})
  endfunction()

  # Runs a Wine test's executable once more on a display of two monitors
  # side by side, in a Wine session and prefix of their own.
  function(halcyra_add_wine_test_on_two_displays name)
    cmake_parse_arguments(arg "" "" "ARGS" ${ARGN})
    set(test ${name}_on_two_displays)
    add_test(NAME ${test} COMMAND ${HALCYRA_WINE_RUN} --timeout 180 $<TARGET_FILE:${name}> ${arg_ARGS})
    set_tests_properties(${test} PROPERTIES TIMEOUT 300 RESOURCE_LOCK wine_desktop LABELS wine
                                            ENVIRONMENT HALCYRA_TWO_DISPLAYS=1)
  endfunction()
endif()
