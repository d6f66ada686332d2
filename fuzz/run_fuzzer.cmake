# Runs a libFuzzer binary for a bounded time: cmake -DFUZZER=... -DWORK=...
# -DSEEDS=... -DDICT=... -DSECONDS=... -P run_fuzzer.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(
  COMMAND "${FUZZER}" -max_total_time=${SECONDS} -seed=1 -dict=${DICT} -print_final_stats=1
          "${WORK}" "${SEEDS}"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed: ${result}")
endif()
