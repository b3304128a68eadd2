# Runs PROGRAM with a display: the one there is, else a virtual one (xvfb-run).
# Usage: cmake -DPROGRAM=... -DOUT=... -P run_with_display.cmake
# ARGS (optional) go between the program and OUT.
if(DEFINED ENV{DISPLAY} AND NOT "$ENV{DISPLAY}" STREQUAL "")
  set(command ${PROGRAM} ${ARGS} ${OUT})
else()
  find_program(XVFB_RUN xvfb-run)
  if(NOT XVFB_RUN)
    message(FATAL_ERROR "No display and no xvfb-run: install xvfb")
  endif()
  set(command ${XVFB_RUN} -a -s "-screen 0 1600x1200x24" ${PROGRAM} ${ARGS} ${OUT})
endif()
execute_process(COMMAND ${command} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "window smoke test failed (${result})")
endif()
