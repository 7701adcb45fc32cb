# Compiled objects are shared between work trees (two clones, a build folder
# beside another) through ccache, when it is installed and no other launcher
# was chosen. Two things keep a clone's own path out of what ccache compares:
# CCACHE_BASEDIR makes the compile lines' paths under the source folder
# relative to the build folder, and -ffile-prefix-map writes paths relative
# to the source folder into __FILE__ and the debug information, so no object
# names the clone it was compiled in (ccache then need not hash the build
# folder either: CCACHE_NOHASHDIR).
if(NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(QSC_CCACHE ccache)
  if(QSC_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=true ${QSC_CCACHE})
  endif()
endif()
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)
