# Copies the files matching PATTERNS from the staged asset folder FROM to
# TO, keeping their subfolders; a run of `cmake -P`.
if(NOT EXISTS ${FROM})
  message(FATAL_ERROR "The native asset folder ${FROM} is missing. Build it first: "
                      "cmake --preset release && cmake --build --preset release --target septet_assets")
endif()
set(globs "")
foreach(pattern IN LISTS PATTERNS)
  list(APPEND globs ${FROM}/${pattern} ${FROM}/*/${pattern})
endforeach()
file(GLOB files RELATIVE ${FROM} ${globs})
foreach(file IN LISTS files)
  get_filename_component(folder ${TO}/${file} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  file(COPY_FILE ${FROM}/${file} ${TO}/${file} ONLY_IF_DIFFERENT)
endforeach()
