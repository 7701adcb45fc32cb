# `cpack -G DEB` in the build folder (or `make package`) makes a Debian
# package installed under /usr, its Depends computed from the libraries the
# program and its window module link (dpkg-shlibdeps).
set(CPACK_PACKAGE_NAME quenvaris-screen-capture)
set(CPACK_PACKAGE_VENDOR "Quenvaris")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Capture the desktop, the active window or an area of the screen")
set(CPACK_PACKAGE_DESCRIPTION "A small, fast screen-capture tool for X11 desktops. From one window it
captures the whole desktop, the active window with its frame, or a rectangle
dragged over a still image of the screen, shows the picture unscaled and saves
it as PNG, JPEG or a bitmap. A command line serves scripts.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Quenvaris Screen Capture developers <help@quenvaris.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QSC_SITE_ROOT}/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The shutter sound plays through the desktop's sound server.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libcanberra-pulse, xdg-utils")
set(CPACK_SOURCE_IGNORE_FILES "/build/;/\\\\.git/")
# The program's package holds the program only: SkinButton's libraries,
# headers and Designer plugin (install component "SkinButton") are for
# developers, installed with `cmake --install`.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};Unspecified;/")
include(CPack)
