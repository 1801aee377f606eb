# The test executables' registration with ctest. The including project
# provides the targets velor_test_support (what every test links) and
# velor_text_<edition> (an edition's text set), and finds GTest and Qt6 Test.

# A test that could not decide what it checks (a timing check on a machine too
# busy for any of its tries) skips itself with its reason and ends with exit
# code 77, which ctest shows as skipped, never as passed; it does so only when
# nothing failed. Every other exit fails, also one that a sanitizer or a crash
# made after the test printed its results. GoogleTest executables end so
# through this main, Qt Test executables through VELOR_QTEST_MAIN
# (support/QtTestMain.h).
add_library(velor_gtest_main STATIC ${CMAKE_CURRENT_LIST_DIR}/GTestMain.cpp)
target_link_libraries(velor_gtest_main PUBLIC GTest::gtest)

set(VELOR_SPLIT_CASES ${CMAKE_CURRENT_LIST_DIR}/SplitCases.cmake)

# velor_test(<name> [GUI] [SPLIT] [EDITIONS sk en] SOURCES ... [LIBS ...])
#   A GoogleTest executable, or with GUI a Qt Test executable run offscreen.
#   Built once per edition named (default: sk), each linked with that
#   edition's text set, so a test checks the texts a program really shows.
#   With SPLIT each case (a Qt Test function, or each of its data rows; a
#   GoogleTest test, but no disabled one) runs as a test of its own, so that
#   long ones run side by side, and one that skips itself shows as skipped on
#   its own. The cases are listed by the built executable when ctest starts.
function(velor_test name)
  cmake_parse_arguments(T "GUI;SPLIT" "" "EDITIONS;SOURCES;LIBS" ${ARGN})
  if(NOT T_EDITIONS)
    set(T_EDITIONS sk)
  endif()
  add_library(${name}_obj OBJECT ${T_SOURCES})
  set_target_properties(${name}_obj PROPERTIES AUTOMOC ON)
  target_link_libraries(${name}_obj PUBLIC velor_test_support GTest::gtest ${T_LIBS})
  foreach(edition ${T_EDITIONS})
    set(exe ${name}_${edition})
    set(env "QT_QPA_PLATFORM=offscreen;VELOR_TEST_EDITION=${edition}")
    add_executable(${exe} $<TARGET_OBJECTS:${name}_obj>)
    # the shared library finds the edition's texts in the executable
    set_target_properties(${exe} PROPERTIES ENABLE_EXPORTS ON)
    target_link_libraries(${exe} PRIVATE ${name}_obj velor_text_${edition})
    if(NOT T_GUI)
      target_link_libraries(${exe} PRIVATE velor_gtest_main)
    endif()
    if(NOT T_SPLIT)
      add_test(NAME ${exe} COMMAND ${exe})
      set_tests_properties(${exe} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 600 SKIP_RETURN_CODE 77)
    else()
      set(cases ${CMAKE_CURRENT_BINARY_DIR}/${exe}_cases.cmake)
      file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${exe}_include.cmake CONTENT
"set(VELOR_EXE \"$<TARGET_FILE:${exe}>\")
set(VELOR_TEST ${exe})
set(VELOR_ENV \"${env}\")
set(VELOR_QTEST ${T_GUI})
set(VELOR_CASES \"${cases}\")
set(VELOR_CMAKE \"${CMAKE_COMMAND}\")
include(\"${VELOR_SPLIT_CASES}\")
")
      set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_CURRENT_BINARY_DIR}/${exe}_include.cmake)
    endif()
  endforeach()
endfunction()
