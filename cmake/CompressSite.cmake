# Writes the compressed copies a host serves in place of each file of the
# site folder SITE, a run of `cmake -P`: FILE.br (brotli, quality 11) and
# FILE.gz (gzip -9, no name or time in it), each rewritten when the file
# is newer. A copy that would save less than a twentieth of the file (an
# archive, a picture) is not kept: the file is served as it is, and a mark
# in the folder MARKS (outside the site) says so until it changes. The
# copies depend on the files alone.
foreach(variable SITE MARKS BROTLI GZIP)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "CompressSite.cmake needs -D${variable}=...")
  endif()
endforeach()

file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(FILTER files EXCLUDE REGEX "\\.(br|gz)$")
foreach(file IN LISTS files)
  set(plain ${SITE}/${file})
  file(SIZE ${plain} size)
  foreach(kind br gz)
    set(copy ${plain}.${kind})
    set(skipped ${MARKS}/${file}.${kind}-skipped)
    if((EXISTS ${copy} AND NOT ${plain} IS_NEWER_THAN ${copy}) OR (EXISTS ${skipped} AND NOT ${plain} IS_NEWER_THAN ${skipped}))
      continue()
    endif()
    if(kind STREQUAL "br")
      execute_process(COMMAND ${BROTLI} --quality=11 --force --output=${copy} ${plain} RESULT_VARIABLE failed)
    else()
      execute_process(COMMAND ${GZIP} -9 --no-name --stdout ${plain} OUTPUT_FILE ${copy} RESULT_VARIABLE failed)
    endif()
    if(failed)
      message(FATAL_ERROR "Could not compress ${plain} with ${kind} (${failed})")
    endif()
    file(SIZE ${copy} compressed)
    math(EXPR worth "${size} - ${size} / 20")
    file(REMOVE ${skipped})
    if(compressed GREATER worth)
      file(REMOVE ${copy})
      get_filename_component(folder ${skipped} DIRECTORY)
      file(MAKE_DIRECTORY ${folder})
      file(TOUCH ${skipped})
    endif()
  endforeach()
endforeach()
