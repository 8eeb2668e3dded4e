# Compiles `#include "OWN"` (it must compile) and `#include "X"` for each X
# in ABOVE (each must fail as not found) with the include paths INCLUDES
# ("|"-separated). Every header named must exist under SOURCE, so that a
# renamed header cannot make the check pass.
string(REPLACE "|" ";" includes "${INCLUDES}")
set(flags -std=c++20 -fsyntax-only)
foreach(folder IN LISTS includes)
  list(APPEND flags -I${folder})
endforeach()
file(MAKE_DIRECTORY ${WORK})

function(compile header result output)
  if(NOT EXISTS ${SOURCE}/${header})
    message(FATAL_ERROR "${header} does not exist: the check names a header that is gone")
  endif()
  string(MAKE_C_IDENTIFIER ${header} stem)
  file(WRITE ${WORK}/${stem}.cpp "#include \"${header}\"\n")
  execute_process(COMMAND ${COMPILER} ${flags} ${WORK}/${stem}.cpp
                  RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
  set(${result} ${status} PARENT_SCOPE)
  set(${output} "${errors}" PARENT_SCOPE)
endfunction()

compile(${OWN} status errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OWN} of the layer itself does not compile:\n${errors}")
endif()
foreach(header IN LISTS ABOVE)
  compile(${header} status errors)
  if(status EQUAL 0)
    message(FATAL_ERROR "${header} of a layer above compiles: the layer can include it")
  endif()
  if(NOT errors MATCHES "${header}: No such file or directory")
    message(FATAL_ERROR "${header} fails for another reason than not being found:\n${errors}")
  endif()
  message(STATUS "${header} is not found, as it should be")
endforeach()
