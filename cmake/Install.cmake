# What `cmake --install` (and the package) puts where: the program alone in
# bin/, its window module in the libraries folder, the shutter sound in its
# data folder, and what a desktop needs to list it (entry, icon, AppStream
# metainfo, manual page).
install(TARGETS quenvaris-screen-capture RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS quenvaris-screen-capture-window LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/quenvaris-screen-capture)
install(TARGETS quenvaris-screen-capture-clipboard RUNTIME DESTINATION ${CMAKE_INSTALL_LIBDIR}/quenvaris-screen-capture)
install(FILES resources/camera.wav DESTINATION ${QSC_DATA_DIR})
install(FILES resources/quenvaris-screen-capture.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/icons/app-icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME quenvaris-screen-capture.svg)
install(FILES packaging/com.quenvaris.ScreenCapture.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page, compressed as distributions ship them.
find_program(QSC_GZIP gzip REQUIRED)
set(qsc_man_page ${CMAKE_BINARY_DIR}/quenvaris-screen-capture.1.gz)
add_custom_command(OUTPUT ${qsc_man_page}
    COMMAND ${QSC_GZIP} -9 -n -c ${PROJECT_SOURCE_DIR}/packaging/quenvaris-screen-capture.1 > ${qsc_man_page}
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/quenvaris-screen-capture.1 VERBATIM)
add_custom_target(qsc-man-page ALL DEPENDS ${qsc_man_page})
install(FILES ${qsc_man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
