# The install layout: the program, its tables and help, the files a desktop finds it by.
#
# bin/ and share/ are spelled out, not taken from GNUInstallDirs: the program finds its
# installed tables as ../share/ritora beside its own bin/, whatever the prefix.
install(TARGETS ritora RUNTIME DESTINATION bin)
install(DIRECTORY data/ DESTINATION share/ritora/data FILES_MATCHING PATTERN "*.txt")
# Checked when installing, not when configuring: a help folder added later is installed too.
install(DIRECTORY help/ DESTINATION share/ritora/help OPTIONAL)
install(FILES dist/ritora.desktop DESTINATION share/applications)
install(FILES dist/jp.ritora.ritora.metainfo.xml DESTINATION share/metainfo)
install(FILES dist/icons/ritora.svg DESTINATION share/icons/hicolor/scalable/apps)

# The bitmap icons are rendered from the one drawing, so they cannot drift from it.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icon_files)
foreach(size 16 24 32 48 64 128 256)
  set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/ritora.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${PROJECT_SOURCE_DIR}/dist/icons/ritora.svg
    DEPENDS ${PROJECT_SOURCE_DIR}/dist/icons/ritora.svg VERBATIM)
  list(APPEND icon_files ${png})
  install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()

# The manual page is the usage text of the built program, gzipped as Debian keeps them.
set(man_page ${CMAKE_BINARY_DIR}/ritora.1)
add_custom_command(OUTPUT ${man_page}.gz
  COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/make_man_page.sh $<TARGET_FILE:ritora> ${man_page}
  COMMAND gzip -9nf ${man_page}
  DEPENDS ritora ${PROJECT_SOURCE_DIR}/scripts/make_man_page.sh VERBATIM)
add_custom_target(ritora_desktop_files ALL DEPENDS ${icon_files} ${man_page}.gz)
install(FILES ${man_page}.gz DESTINATION share/man/man1)
