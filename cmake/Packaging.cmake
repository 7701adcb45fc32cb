# `cpack -G DEB` in the build folder (or `make package`) makes a Debian
# package installed under /usr, its Depends computed from the libraries the
# program and its window module link (dpkg-shlibdeps), together with what
# they load at run time, which dpkg-shlibdeps cannot see.
set(CPACK_PACKAGE_NAME quenvaris-screen-capture)
set(CPACK_PACKAGE_VENDOR "Quenvaris")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Capture the desktop, the active window or an area of the screen")
set(CPACK_PACKAGE_DESCRIPTION "A small, fast screen-capture tool for X11 desktops, and for Wayland ones
through the desktop portal. From one window it captures the whole desktop,
the active window with its frame, or a rectangle dragged over a still image
of the screen, shows the picture unscaled and saves it as PNG, JPEG or a
bitmap. A command line serves scripts.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Quenvaris Screen Capture developers <help@quenvaris.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QSC_SITE_ROOT}/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the program loads at run time, merged with what dpkg-shlibdeps finds:
# the SVG icon engine and picture format of Qt (the toolbar and window icons
# are SVG drawings), libXcursor (opened by Qt's X11 platform plugin for the
# desktop's pointer cursors), and the fonts the texts are laid out for:
# Liberation Sans for Arial (the About window; any other sans-serif is wider
# and clips its title and address) and DejaVu Sans for Verdana (the Donate
# button) and Qt's default. The X11 platform plugin and the GIF and JPEG
# formats are in libqt6gui6, which the program links. e2e_debian_package_loads
# fails when the program loads anything these do not bring.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, libxcursor1, fonts-liberation2 | fonts-liberation, fonts-dejavu-core")
# The shutter sound plays through the desktop's sound server (libcanberra's
# ALSA backend otherwise); xdg-open opens the web pages. On a Wayland
# desktop the captures go through the desktop portal and a backend of it
# that takes screenshots (wlroots, GNOME or KDE; the first is the small one
# that apt picks where the desktop has none), and the window is a native
# Wayland one with Qt's Wayland platform (under XWayland without it).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libcanberra-pulse, xdg-utils, qt6-wayland, xdg-desktop-portal, \
xdg-desktop-portal-wlr | xdg-desktop-portal-gnome | xdg-desktop-portal-kde")
set(CPACK_SOURCE_IGNORE_FILES "/build/;/\\\\.git/")
# The program's package holds the program only: SkinButton's libraries,
# headers and Designer plugin (install component "SkinButton") are for
# developers, installed with `cmake --install`.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};Unspecified;/")
include(CPack)
