cmake_policy(SET CMP0057 NEW)
# Stages the game's site, a run of `cmake -P`:
#   the package folder PACKAGE: the staged assets of ASSETS that the page
#     packs into septet.data, without the dictionary archives and with the
#     sounds encoded by OPUSENC, and STAMP
#     touched when any of it changed (the page links again);
#   the site folder SITE: the page files of PAGE, the fonts of FONTS cut to
#     the package's characters by PYTHON (with fontTools), the
#     dictionary archives as plain files in dictionaries/, and the icons
#     (made by PYTHON with Pillow). In the page files @PALETTE_BACKGROUND@,
#     @PALETTE_INK@ and @PALETTE_PRIMARY@ become the game's colours
#     BACKGROUND, INK and PRIMARY, and @PALETTE_HC_BACKGROUND@ and the
#     others those of the high-contrast theme, HC_BACKGROUND and so on.
set(page_colours BACKGROUND INK PRIMARY)
foreach(variable ASSETS PACKAGE STAMP SITE PAGE FONTS PYTHON OPUSENC ${page_colours} HC_BACKGROUND HC_INK HC_PRIMARY)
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
# Sounds go as Ogg Opus, a tenth of their wave files, which the browser
# decodes; the serial number is fixed so that the same sound makes the
# same file.
set(packaged_names "")
foreach(file IN LISTS assets)
  if(file MATCHES "^(.*)\\.wav$")
    set(opus ${PACKAGE}/${CMAKE_MATCH_1}.opus)
    list(APPEND packaged_names ${CMAKE_MATCH_1}.opus)
    if(NOT EXISTS ${opus} OR ${ASSETS}/${file} IS_NEWER_THAN ${opus})
      execute_process(COMMAND ${OPUSENC} --quiet --serial 1 --bitrate 40 ${ASSETS}/${file} ${opus}
                      RESULT_VARIABLE failed)
      if(failed)
        message(FATAL_ERROR "Could not encode ${ASSETS}/${file} as Opus (${failed})")
      endif()
      set(changed TRUE)
    endif()
  else()
    list(APPEND packaged_names ${file})
    stage(${ASSETS}/${file} ${PACKAGE}/${file})
  endif()
endforeach()
# What is no longer an asset leaves the package.
file(GLOB_RECURSE packaged RELATIVE ${PACKAGE} ${PACKAGE}/*)
foreach(file IN LISTS packaged)
  if(NOT file IN_LIST packaged_names)
    file(REMOVE ${PACKAGE}/${file})
    set(changed TRUE)
  endif()
endforeach()
if(changed OR NOT EXISTS ${STAMP})
  file(TOUCH ${STAMP})
endif()

# The site around the page, the page files with the game's colours.
function(stage_page from to)
  file(READ ${from} text)
  foreach(colour ${page_colours})
    string(REPLACE "@PALETTE_${colour}@" "${${colour}}" text "${text}")
    string(REPLACE "@PALETTE_HC_${colour}@" "${HC_${colour}}" text "${text}")
  endforeach()
  set(old "")
  if(EXISTS ${to})
    file(READ ${to} old)
  endif()
  if(NOT text STREQUAL old)
    file(WRITE ${to} "${text}")
  endif()
endfunction()
file(GLOB_RECURSE page RELATIVE ${PAGE} ${PAGE}/*)
foreach(file IN LISTS page)
  stage_page(${PAGE}/${file} ${SITE}/${file})
endforeach()
# The typefaces, cut to the characters of the packaged texts, as WOFF2.
set(fonts ${FONTS}/DejaVuSans.ttf ${FONTS}/DejaVuSans-Bold.ttf)
set(subsets ${SITE}/fonts/DejaVuSans.woff2 ${SITE}/fonts/DejaVuSans-Bold.woff2)
set(subset_again ${changed})
foreach(font subset IN ZIP_LISTS fonts subsets)
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "The font ${font} is missing: install fonts-dejavu-core")
  endif()
  if(NOT EXISTS ${subset} OR ${font} IS_NEWER_THAN ${subset} OR ${STAMP} IS_NEWER_THAN ${subset})
    set(subset_again TRUE)
  endif()
endforeach()
if(subset_again)
  execute_process(COMMAND ${PYTHON} ${CMAKE_CURRENT_LIST_DIR}/SubsetFonts.py ${PACKAGE} ${SITE}/fonts ${fonts}
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "The fonts could not be cut to the game's characters (${failed})")
  endif()
endif()
foreach(file IN LISTS archives)
  get_filename_component(name ${file} NAME)
  stage(${ASSETS}/${file} ${SITE}/dictionaries/${name})
endforeach()
stage(${ASSETS}/ic_launcher.png ${SITE}/icon.png)
# The manifest's icons: 192 and 512 px, and one a launcher may mask.
if(NOT EXISTS ${SITE}/icon-maskable.png OR ${ASSETS}/ic_launcher.png IS_NEWER_THAN ${SITE}/icon-maskable.png)
  execute_process(COMMAND ${PYTHON} ${CMAKE_CURRENT_LIST_DIR}/SiteIcons.py ${ASSETS}/ic_launcher.png ${SITE}
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "The page's icons could not be made (${failed})")
  endif()
endif()
