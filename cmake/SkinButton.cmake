# SkinButton as a package for other CMake projects: `cmake --install` puts
# its libraries (SkinButton and the two X11-free libraries below it), the
# headers its public header needs, a CMake package (find_package(SkinButton)
# gives SkinButton::SkinButton) and the Qt Designer plugin under the prefix,
# all in the install component "SkinButton". The program's own Debian package
# leaves them out (cmake/Packaging.cmake).

# The package's version is the control's Version, read from the one place that
# says it.
file(STRINGS ${PROJECT_SOURCE_DIR}/src/button/skin_button.h skinbutton_version_line
     REGEX "QString Version\\(\\) const")
string(REGEX MATCH "[0-9]+\\.[0-9]+\\.[0-9]+" SKINBUTTON_VERSION "${skinbutton_version_line}")
if(NOT SKINBUTTON_VERSION)
  message(FATAL_ERROR "SkinButton's Version was not found in src/button/skin_button.h")
endif()

set_target_properties(qsc_base PROPERTIES EXPORT_NAME Base OUTPUT_NAME SkinButtonBase)
set_target_properties(qsc_drawing PROPERTIES EXPORT_NAME Drawing OUTPUT_NAME SkinButtonDrawing)
set_target_properties(SkinButton PROPERTIES EXPORT_NAME SkinButton VERSION ${SKINBUTTON_VERSION})

# The Qt Designer plugin, where Qt's designer interface is installed.
find_package(Qt6 QUIET COMPONENTS UiPlugin)
if(TARGET Qt6::UiPlugin)
  add_library(skinbutton-designer MODULE
              ${PROJECT_SOURCE_DIR}/src/designer/skin_button_designer_plugin.cpp
              ${PROJECT_SOURCE_DIR}/src/designer/skin_button_designer_plugin.h)
  target_link_libraries(skinbutton-designer PRIVATE SkinButton Qt6::UiPlugin)
  target_include_directories(skinbutton-designer PRIVATE ${PROJECT_SOURCE_DIR}/src)
  set_target_properties(skinbutton-designer PROPERTIES
      LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/designer)
  # Qt's plugin folder under the prefix (on Debian: lib/<arch>/qt6/plugins).
  install(TARGETS skinbutton-designer LIBRARY
          DESTINATION ${CMAKE_INSTALL_LIBDIR}/qt6/plugins/designer COMPONENT SkinButton)
else()
  message(STATUS "Qt's designer interface (qt6-tools-dev) not found: no SkinButton Designer plugin")
endif()

# The headers: skinbutton/skin_button.h and every header it includes, in the
# same tree as under src/ (include/skinbutton/button/..., .../platform/...).
set(skinbutton_headers)
set(skinbutton_todo skinbutton/skin_button.h)
while(skinbutton_todo)
  list(POP_FRONT skinbutton_todo header)
  if(header IN_LIST skinbutton_headers)
    continue()
  endif()
  list(APPEND skinbutton_headers ${header})
  file(STRINGS ${PROJECT_SOURCE_DIR}/src/${header} includes REGEX "^#include \"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
    list(APPEND skinbutton_todo ${included})
  endforeach()
endwhile()
foreach(header IN LISTS skinbutton_headers)
  get_filename_component(folder ${header} DIRECTORY)
  if(header STREQUAL "skinbutton/skin_button.h")
    set(destination ${CMAKE_INSTALL_INCLUDEDIR}/skinbutton)
  else()
    set(destination ${CMAKE_INSTALL_INCLUDEDIR}/skinbutton/${folder})
  endif()
  install(FILES ${PROJECT_SOURCE_DIR}/src/${header} DESTINATION ${destination} COMPONENT SkinButton)
endforeach()

install(TARGETS qsc_base qsc_drawing SkinButton EXPORT SkinButtonTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT SkinButton)
set(skinbutton_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/SkinButton)
install(EXPORT SkinButtonTargets NAMESPACE SkinButton:: DESTINATION ${skinbutton_cmake_dir}
        COMPONENT SkinButton)
include(CMakePackageConfigHelpers)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/SkinButtonConfig.cmake.in
    ${CMAKE_BINARY_DIR}/SkinButtonConfig.cmake INSTALL_DESTINATION ${skinbutton_cmake_dir})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/SkinButtonConfigVersion.cmake
    VERSION ${SKINBUTTON_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/SkinButtonConfig.cmake ${CMAKE_BINARY_DIR}/SkinButtonConfigVersion.cmake
        DESTINATION ${skinbutton_cmake_dir} COMPONENT SkinButton)
