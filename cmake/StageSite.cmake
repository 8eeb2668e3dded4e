cmake_policy(SET CMP0057 NEW)
# Stages the game's site, a run of `cmake -P`:
#   the package folder PACKAGE: the staged assets of ASSETS that the page
#     packs into septet.data, without the dictionary archives, and STAMP
#     touched when any of it changed (the page links again);
#   the site folder SITE: the page files of PAGE, the fonts of FONTS, the
#     dictionary archives as plain files in dictionaries/, and the icon.
foreach(variable ASSETS PACKAGE STAMP SITE PAGE FONTS)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "StageSite.cmake needs -D${variable}=...")
  endif()
endforeach()
if(NOT EXISTS ${ASSETS}/string.txt)
  message(FATAL_ERROR "The staged assets (${ASSETS}) are missing; build the septet_assets target first")
endif()

set(changed FALSE)
function(stage from to)
  get_filename_component(folder ${to} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  if(NOT EXISTS ${to} OR ${from} IS_NEWER_THAN ${to})
    file(COPY_FILE ${from} ${to})
    set(changed TRUE PARENT_SCOPE)
  endif()
endfunction()

# The package: what the game reads at start, the archives excepted.
file(GLOB_RECURSE assets RELATIVE ${ASSETS} ${ASSETS}/*.txt ${ASSETS}/*.png ${ASSETS}/*.wav ${ASSETS}/*.zip)
list(FILTER assets EXCLUDE REGEX "^CMakeFiles/")
set(archives ${assets})
list(FILTER archives INCLUDE REGEX "\\.zip$")
list(FILTER assets EXCLUDE REGEX "\\.zip$")
foreach(file IN LISTS assets)
  stage(${ASSETS}/${file} ${PACKAGE}/${file})
endforeach()
# What is no longer an asset leaves the package.
file(GLOB_RECURSE packaged RELATIVE ${PACKAGE} ${PACKAGE}/*)
foreach(file IN LISTS packaged)
  if(NOT file IN_LIST assets)
    file(REMOVE ${PACKAGE}/${file})
    set(changed TRUE)
  endif()
endforeach()
if(changed OR NOT EXISTS ${STAMP})
  file(TOUCH ${STAMP})
endif()

# The site around the page.
file(GLOB_RECURSE page RELATIVE ${PAGE} ${PAGE}/*)
foreach(file IN LISTS page)
  stage(${PAGE}/${file} ${SITE}/${file})
endforeach()
foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
  if(NOT EXISTS ${FONTS}/${font})
    message(FATAL_ERROR "The font ${FONTS}/${font} is missing: install fonts-dejavu-core")
  endif()
  stage(${FONTS}/${font} ${SITE}/fonts/${font})
endforeach()
foreach(file IN LISTS archives)
  get_filename_component(name ${file} NAME)
  stage(${ASSETS}/${file} ${SITE}/dictionaries/${name})
endforeach()
stage(${ASSETS}/ic_launcher.png ${SITE}/icon.png)
