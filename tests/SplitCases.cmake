# Run by ctest when it starts: one test for each case of a split test
# executable, as the executable lists them: of a Qt Test executable each row
# of a function with data, else the function (-datatags); of a GoogleTest
# executable each test that a run without a filter runs (--gtest_list_tests
# lists the disabled ones too, which no filter runs). The list is kept until the
# executable or this file changes. A case that skipped itself ends with exit
# code 77. Set by the including file: VELOR_EXE, VELOR_TEST, VELOR_ENV,
# VELOR_QTEST (true for Qt Test, else GoogleTest), VELOR_CASES and VELOR_CMAKE.
if(NOT EXISTS "${VELOR_EXE}")
  add_test("${VELOR_TEST}_NOT_BUILT" "${VELOR_TEST}_NOT_BUILT")
  return()
endif()
if(NOT EXISTS "${VELOR_CASES}" OR "${VELOR_EXE}" IS_NEWER_THAN "${VELOR_CASES}"
   OR "${CMAKE_CURRENT_LIST_FILE}" IS_NEWER_THAN "${VELOR_CASES}")
  if(VELOR_QTEST)
    set(list_cases -datatags)
  else()
    set(list_cases --gtest_list_tests)
  endif()
  execute_process(
    COMMAND "${VELOR_CMAKE}" -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            "${VELOR_EXE}" ${list_cases}
    OUTPUT_VARIABLE listing RESULT_VARIABLE failed ERROR_QUIET TIMEOUT 60)
  if(NOT VELOR_QTEST)
    # a parameterised test or a typed suite is listed with its parameter after
    # "  # ", printed as any text, ";" or "[" too: no name holds a space
    string(REGEX REPLACE "  # [^\n]*" "" listing "${listing}")
  endif()
  string(REPLACE "\n" ";" lines "${listing}")
  set(properties "ENVIRONMENT \"${VELOR_ENV}\" TIMEOUT 600 SKIP_RETURN_CODE 77")
  set(script "")
  foreach(line IN LISTS lines)
    if(VELOR_QTEST)
      # "<class> <function>" or "<class> <function> <tag>"
      if(NOT line MATCHES "^[^ ]+ ([A-Za-z_][A-Za-z0-9_]*)( (.+))?$")
        continue()
      endif()
      set(case "${CMAKE_MATCH_1}")
      if(CMAKE_MATCH_3)
        set(case "${case}:${CMAKE_MATCH_3}")
      endif()
      set(argument "${case}")
    else()
      # "<suite>." and under it "  <test>"
      if(line MATCHES "^([^ ]+)\\.$")
        set(suite "${CMAKE_MATCH_1}")
        continue()
      endif()
      if(NOT line MATCHES "^  ([^ ]+)$")
        continue()
      endif()
      set(test "${CMAKE_MATCH_1}")
      # GoogleTest's own rule: a suite or test named DISABLED_*, or */DISABLED_*
      # as an instance of a parameterised one, runs only when asked for by flag
      if(suite MATCHES "(^|/)DISABLED_" OR test MATCHES "(^|/)DISABLED_")
        continue()
      endif()
      set(case "${suite}.${test}")
      set(argument "--gtest_filter=${case}")
    endif()
    string(APPEND script "add_test(\"${VELOR_TEST}:${case}\" \"${VELOR_EXE}\" \"${argument}\")\n"
      "set_tests_properties(\"${VELOR_TEST}:${case}\" PROPERTIES ${properties})\n")
  endforeach()
  if(failed OR NOT script)
    # an executable that cannot list its cases, or lists none that runs, runs
    # whole, and fails as it would
    string(CONCAT script "add_test(\"${VELOR_TEST}\" \"${VELOR_EXE}\")\n"
      "set_tests_properties(\"${VELOR_TEST}\" PROPERTIES ${properties})\n")
  endif()
  file(WRITE "${VELOR_CASES}" "${script}")
endif()
include("${VELOR_CASES}")
