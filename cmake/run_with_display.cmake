# Runs PROGRAM with a display: the one there is, else a virtual one of its
# own (with_xvfb.sh).
# Usage: cmake -DPROGRAM=... -DOUT=... -P run_with_display.cmake
# ARGS (optional) go between the program and OUT. SCREEN (optional) is the
# virtual screen's size, 1600x1200x24 by default.
if(DEFINED ENV{DISPLAY} AND NOT "$ENV{DISPLAY}" STREQUAL "")
  set(command ${PROGRAM} ${ARGS} ${OUT})
else()
  find_program(XVFB Xvfb)
  if(NOT XVFB)
    message(FATAL_ERROR "No display and no Xvfb: install xvfb")
  endif()
  if(NOT SCREEN)
    set(SCREEN 1600x1200x24)
  endif()
  set(command sh ${CMAKE_CURRENT_LIST_DIR}/with_xvfb.sh ${SCREEN} ${PROGRAM} ${ARGS} ${OUT})
endif()
execute_process(COMMAND ${command} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "window smoke test failed (${result})")
endif()
