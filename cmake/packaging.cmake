# Installation (cmake --install build [--prefix DIR]) and the Debian package (CPack;
# scripts/package.sh makes it). Installed: the program, its desktop entry 餐飲MENU設定 with
# the icon, the manual page made from --help, a note on where an installation keeps its data,
# and the mark that tells the program it is installed (it then writes nothing into its own
# folders: app/data_home).
include(GNUInstallDirs)

install(TARGETS zrx0103 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES packaging/zrx0103.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 48 256)
  install(FILES packaging/icons/zrx0103-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME zrx0103.png)
endforeach()
# The program looks for the mark at <program folder>/../share/zrx0103/installed.
install(FILES packaging/installed DESTINATION ${CMAKE_INSTALL_DATADIR}/zrx0103)
install(FILES packaging/README.install DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zrx0103)
# The manual page, made from the program's --help when installing.
install(CODE "
  set(page \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_MANDIR}/man1/zrx0103.1.gz\")
  message(STATUS \"Installing: \${page}\")
  execute_process(COMMAND \"${CMAKE_COMMAND}\" -DPROGRAM=$<TARGET_FILE:zrx0103> -DOUT=\${page}
                          -P \"${PROJECT_SOURCE_DIR}/cmake/man_page.cmake\"
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR \"the manual page could not be made\")
  endif()
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${page}\")
")

# The Debian package zrx0103_<version>_<arch>.deb. Its dependencies on shared libraries (Qt 6,
# libpq, xlsxwriter, libzip, ICU, qpdf, ...) are found from the program by dpkg-shlibdeps;
# what it loads at run time is named here: the Qt database drivers and window-system plugins,
# Qt's Traditional Chinese texts and the Traditional Chinese font.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zrx0103)
set(CPACK_PACKAGE_VENDOR "ZRX")
set(CPACK_PACKAGE_CONTACT "ZRX0103 maintainers <zrx0103@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "餐飲MENU設定 - head-office menu maintenance of a restaurant chain's POS suite")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Head-office staff keep the chain's menu (categories, items, flavour notes, set meals,\n\
materials), per-store overrides, dated price changes and promotions, and send them to the\n\
stores as the text files their POS systems load. The exports also run from the command line\n\
for a scheduler. See zrx0103(1) and /usr/share/doc/zrx0103/README.install.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libqt6sql6-sqlite, libqt6sql6-psql, qt6-qpa-plugins, qt6-translations-l10n, fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libqt6sql6-odbc")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "odbc-postgresql, tdsodbc")
set(CPACK_STRIP_FILES ON)
include(CPack)
