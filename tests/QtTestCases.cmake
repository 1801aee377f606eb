# Run by ctest when it starts: one test for each case of a Qt Test executable
# (each row of a function with data, else the function), as the executable
# lists them (-datatags); the list is kept until the executable is rebuilt.
# Set by the including file: VELOR_EXE, VELOR_TEST, VELOR_ENV, VELOR_CASES and
# VELOR_CMAKE, and VELOR_SKIPPED, the output of a case that skipped itself.
if(NOT EXISTS "${VELOR_EXE}")
  add_test("${VELOR_TEST}_NOT_BUILT" "${VELOR_TEST}_NOT_BUILT")
  return()
endif()
if(NOT EXISTS "${VELOR_CASES}" OR "${VELOR_EXE}" IS_NEWER_THAN "${VELOR_CASES}")
  execute_process(
    COMMAND "${VELOR_CMAKE}" -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            "${VELOR_EXE}" -datatags
    OUTPUT_VARIABLE listing RESULT_VARIABLE failed ERROR_QUIET TIMEOUT 60)
  string(REPLACE "\n" ";" lines "${listing}")
  set(script "")
  foreach(line IN LISTS lines)
    # "<class> <function>" or "<class> <function> <tag>"
    if(NOT line MATCHES "^[^ ]+ ([A-Za-z_][A-Za-z0-9_]*)( (.+))?$")
      continue()
    endif()
    set(case "${CMAKE_MATCH_1}")
    if(CMAKE_MATCH_3)
      set(case "${case}:${CMAKE_MATCH_3}")
    endif()
    string(APPEND script "add_test(\"${VELOR_TEST}:${case}\" \"${VELOR_EXE}\" \"${case}\")\n"
      "set_tests_properties(\"${VELOR_TEST}:${case}\" PROPERTIES ENVIRONMENT \"${VELOR_ENV}\" TIMEOUT 600\n"
      "  SKIP_REGULAR_EXPRESSION \"${VELOR_SKIPPED}\")\n")
  endforeach()
  if(failed OR NOT script)
    # an executable that cannot list its cases runs whole, and fails as it would
    string(CONCAT script "add_test(\"${VELOR_TEST}\" \"${VELOR_EXE}\")\n"
      "set_tests_properties(\"${VELOR_TEST}\" PROPERTIES ENVIRONMENT \"${VELOR_ENV}\" TIMEOUT 600\n"
      "  SKIP_REGULAR_EXPRESSION \"${VELOR_SKIPPED}\")\n")
  endif()
  file(WRITE "${VELOR_CASES}" "${script}")
endif()
include("${VELOR_CASES}")
