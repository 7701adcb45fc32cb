# The program's translations: translations/quenvaris-screen-capture_LANG.ts,
# compiled by lrelease into .qm files that go into the core library's
# resources (":/i18n/..."), so the command line's own start, which links the
# core alone, speaks the user's language too. `cmake --build build --target
# update-translations` runs lupdate over src/ to bring the .ts files up to
# date with the code.
find_program(QSC_LRELEASE NAMES lrelease lrelease-qt6 HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} /usr/lib/qt6/bin REQUIRED)
find_program(QSC_LUPDATE NAMES lupdate lupdate-qt6 HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} /usr/lib/qt6/bin REQUIRED)
file(GLOB qsc_ts_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/*.ts)
set(qsc_qm_files)
foreach(ts ${qsc_ts_files})
  get_filename_component(name ${ts} NAME_WE)
  set(qm ${CMAKE_BINARY_DIR}/translations/${name}.qm)
  add_custom_command(OUTPUT ${qm}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/translations
      COMMAND ${QSC_LRELEASE} -silent ${ts} -qm ${qm}
      DEPENDS ${ts} VERBATIM)
  list(APPEND qsc_qm_files ${qm})
endforeach()
if(qsc_qm_files)
  qt_add_resources(qsc_core qsc_translations PREFIX /i18n BASE ${CMAKE_BINARY_DIR}/translations FILES ${qsc_qm_files})
endif()
add_custom_target(update-translations
    COMMAND ${QSC_LUPDATE} -silent -locations none -no-obsolete ${PROJECT_SOURCE_DIR}/src -ts ${qsc_ts_files}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM)
