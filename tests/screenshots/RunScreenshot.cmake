# Plays one script in the renderer on a fresh data folder, writes the last
# frame as a PNG and checks it against the expectations of the screen. With
# PRELUDE, that script's steps come first (a setting for the whole run).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
if(DEFINED PRELUDE)
  file(READ ${PRELUDE} first)
  file(READ ${SCRIPT} rest)
  set(SCRIPT ${WORK}/${NAME}.script)
  file(WRITE ${SCRIPT} "${first}${rest}")
endif()
execute_process(COMMAND ${SEPTET} --data-dir ${WORK}/data --script ${SCRIPT} --screenshot ${WORK}/${NAME}.png
                        --size ${SIZE}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "septet failed (${rc}) for ${SCRIPT}\n${out}${err}")
endif()
execute_process(COMMAND ${CHECKER} ${WORK}/${NAME}.png ${CHECKS} ERROR_VARIABLE problems RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${problems}The screenshot is ${WORK}/${NAME}.png")
endif()
