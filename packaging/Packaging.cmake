# Installs the game like a desktop program and packs it as a .deb:
#   cmake --install build/release --prefix /usr [--component ...]
#   (cd build/release && cpack -G DEB)
# The binary and the front end module are stripped as they install (see
# app/CMakeLists.txt); the assets go to share/septet/assets, where the
# installed binary finds them.
include(GNUInstallDirs)

set(SEPTET_RELEASE_DATE "2026-12-23")
set(SEPTET_PACKAGING_OUT ${PROJECT_BINARY_DIR}/packaging)

include(${CMAKE_CURRENT_LIST_DIR}/Translations.cmake)
septet_desktop_translations(SEPTET_DESKTOP_GENERIC_NAMES GenericName desktop_generic_name)
septet_desktop_translations(SEPTET_DESKTOP_COMMENTS Comment desktop_comment)
configure_file(${CMAKE_CURRENT_LIST_DIR}/septet.desktop.in ${SEPTET_PACKAGING_OUT}/${SEPTET_APP_PACKAGE}.desktop @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/string.txt)
configure_file(${CMAKE_CURRENT_LIST_DIR}/septet.metainfo.xml.in
               ${SEPTET_PACKAGING_OUT}/${SEPTET_APP_PACKAGE}.metainfo.xml @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/septet.6.in ${SEPTET_PACKAGING_OUT}/septet.6 @ONLY)

# Man pages go compressed, as Debian has them.
add_custom_command(OUTPUT ${SEPTET_PACKAGING_OUT}/septet.6.gz
                   COMMAND gzip -9 -n -c ${SEPTET_PACKAGING_OUT}/septet.6 > ${SEPTET_PACKAGING_OUT}/septet.6.gz
                   DEPENDS ${SEPTET_PACKAGING_OUT}/septet.6 VERBATIM)
add_custom_target(septet_man_page ALL DEPENDS ${SEPTET_PACKAGING_OUT}/septet.6.gz)

install(FILES ${SEPTET_PACKAGING_OUT}/${SEPTET_APP_PACKAGE}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${SEPTET_PACKAGING_OUT}/${SEPTET_APP_PACKAGE}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The launcher icon the content tools paint (512 x 512), and the same
# painting at the desktop's smaller sizes.
install(FILES ${SEPTET_STAGED_ASSETS}/ic_launcher.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/512x512/apps
        RENAME ${SEPTET_APP_PACKAGE}.png)
set(SEPTET_ICON_SIZES 48 64 128 256)
set(icons "")
set(names "")
foreach(size IN LISTS SEPTET_ICON_SIZES)
  list(APPEND icons ${SEPTET_PACKAGING_OUT}/icons/ic_launcher_${size}.png)
  list(APPEND names ic_launcher_${size})
endforeach()
add_custom_command(OUTPUT ${icons}
                   COMMAND septet_paint ${SEPTET_PACKAGING_OUT}/icons ${names}
                   DEPENDS septet_paint
                   COMMENT "Painting the desktop's icons"
                   VERBATIM)
add_custom_target(septet_desktop_icons ALL DEPENDS ${icons})
foreach(size IN LISTS SEPTET_ICON_SIZES)
  install(FILES ${SEPTET_PACKAGING_OUT}/icons/ic_launcher_${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${SEPTET_APP_PACKAGE}.png)
endforeach()
# The licences of the code and of the word lists and data it ships.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/septet)
install(FILES ${SEPTET_PACKAGING_OUT}/septet.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_PACKAGE_NAME septet)
set(CPACK_PACKAGE_VENDOR ${SEPTET_COMPANY_NAME})
set(CPACK_PACKAGE_CONTACT "${SEPTET_COMPANY_NAME} <${SEPTET_SUPPORT_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word puzzle on seven letters")
set(CPACK_PACKAGE_DESCRIPTION
    "A board shows seven letters, the first of them required; build words of three letters or more with it. \
Plays in Catalan, German, English, Spanish, French, Italian, Dutch and Portuguese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The shared libraries the binary and the module link come from
# dpkg-shlibdeps; the typeface is read at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
include(CPack)
