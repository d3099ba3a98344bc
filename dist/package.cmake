# The Debian package of the install layout (make package).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ritora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Ritora developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "check the timber members of a wooden house")
set(CPACK_PACKAGE_DESCRIPTION
  "Ritora checks the timber members of a wooden post-and-beam house (joists, rafters, purlins,
small beams, roof beams, eaves girders, floor beams, columns, eaves and verges) against the
loads, allowable stresses and deflection limits of the Japanese building code, in a window
or with the command ritora calc.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The Qt libraries come from dpkg-shlibdeps; the fonts the pages and reports are drawn in
# are loaded by name, and Qt's own translations (the standard dialogs' Japanese) are read as
# files, so no library dependency names them. Help needs no launcher: without one the program
# shows the guide in its own window; a desktop's browser is used where there is one.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, fonts-liberation2, qt6-translations-l10n")
include(CPack)
