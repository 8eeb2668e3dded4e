# The content tools and the text code they share with the game run during
# the build over whole word lists, so they are built optimised and without
# sanitizers in every configuration: the Spanish dictionary takes 22 s so,
# 60 s with the shared text code under ASan and UBSan at -O2 and 149 s at
# -O0. The fuzz build keeps sanitizers and coverage on the shared text code
# (its targets read words) and links the tools with the sanitizers' runtime.

# A tool, or a library only the tools link.
function(septet_tool_code target)
  target_compile_options(${target} PRIVATE -O2 -fno-sanitize=all)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE" AND NOT SEPTET_FUZZ)
    target_link_options(${target} PRIVATE -fno-sanitize=all)
  endif()
endfunction()

# A library of text code that the game and the tools both link.
function(septet_shared_text_code target)
  if(NOT SEPTET_FUZZ)
    target_compile_options(${target} PRIVATE -O2 -fno-sanitize=all)
  endif()
endfunction()
