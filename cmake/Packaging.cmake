# What `cmake --install` puts in place and the Debian package CPack makes of it (scripts/package.sh).

include(GNUInstallDirs)

set(TUSKARA_APP_ID "example.tuskara.Tuskara")
set(TUSKARA_ICON_SIZES 16 22 24 32 48 64 128 256 512)

install(TARGETS tuskara RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tuskara/content)
install(FILES packaging/tuskara.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${TUSKARA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS TUSKARA_ICON_SIZES)
  install(FILES packaging/icons/${size}x${size}/tuskara.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES packaging/icons/tuskara.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The manual page and the changelog are installed compressed, as Debian keeps them.
set(TUSKARA_PACKAGING_OUT "${CMAKE_CURRENT_BINARY_DIR}/packaging")
configure_file(packaging/changelog.in "${TUSKARA_PACKAGING_OUT}/changelog" @ONLY)
add_custom_command(
  OUTPUT "${TUSKARA_PACKAGING_OUT}/tuskara.6.gz" "${TUSKARA_PACKAGING_OUT}/changelog.gz"
  COMMAND sh -c "gzip -9nc \"$0\" > \"$1\"" "${CMAKE_CURRENT_SOURCE_DIR}/packaging/tuskara.6"
          "${TUSKARA_PACKAGING_OUT}/tuskara.6.gz"
  COMMAND sh -c "gzip -9nc \"$0\" > \"$1\"" "${TUSKARA_PACKAGING_OUT}/changelog" "${TUSKARA_PACKAGING_OUT}/changelog.gz"
  DEPENDS packaging/tuskara.6 "${TUSKARA_PACKAGING_OUT}/changelog"
  VERBATIM)
add_custom_target(tuskara_packaging_docs ALL
  DEPENDS "${TUSKARA_PACKAGING_OUT}/tuskara.6.gz" "${TUSKARA_PACKAGING_OUT}/changelog.gz")
install(FILES "${TUSKARA_PACKAGING_OUT}/tuskara.6.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES packaging/copyright "${TUSKARA_PACKAGING_OUT}/changelog.gz"
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tuskara)
set(CPACK_PACKAGE_VENDOR "The Tuskara team")
set(CPACK_PACKAGE_CONTACT "The Tuskara team <dev@tuskara.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "idle zoo-park game")
set(CPACK_PACKAGE_DESCRIPTION
    "Run a zoo park: buses bring visitors, cashier lanes take their tickets and the\n\
gold and diamonds they bring buy animals, lanes, buses and upgrades. The park\n\
goes on earning while the game is closed. In English and Korean.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://tuskara.example/")
# The shared libraries' packages come from dpkg-shlibdeps; the fonts are read at run time, and the opener
# shows documents, the pictures folder and the software centre's page.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-nanum, fonts-noto-cjk, fonts-noto-core, fonts-noto-color-emoji, xdg-utils, libnotify-bin")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_SOURCE_DIR}/cmake/PackageGamesFolder.cmake")
include(CPack)
