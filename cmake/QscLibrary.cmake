# Every library includes from src/; installed (the button's libraries), from
# include/skinbutton/, which holds the same tree of headers, and include/, for
# <skinbutton/skin_button.h>.
function(qsc_library_include_path name)
  target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/src>
      $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/skinbutton> $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
endfunction()

# qsc_file_library(NAME SOURCES ... [LIBS ...]): a static library of the named
# files (paths under src/), for a library that takes some files of several
# folders (the other libraries leave them out with EXCLUDE).
function(qsc_file_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  list(TRANSFORM ARG_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/src/)
  list(TRANSFORM ARG_SOURCES REPLACE "\\.cpp$" ".h" OUTPUT_VARIABLE headers)
  set(existing_headers)
  foreach(header ${headers})
    if(EXISTS ${header})
      list(APPEND existing_headers ${header})
    endif()
  endforeach()
  add_library(${name} STATIC ${ARG_SOURCES} ${existing_headers})
  qsc_library_include_path(${name})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# qsc_library(NAME DIR [LIBS ...] [EXCLUDE ...]): a static library made of
# every .cpp under src/DIR (recursively), so adding a file needs no edit here,
# except the files EXCLUDE names (paths under src/), which another library
# holds. A folder with no sources yet becomes an interface library with the
# same include path.
function(qsc_library name dir)
  cmake_parse_arguments(ARG "" "" "LIBS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp ${PROJECT_SOURCE_DIR}/src/${dir}/*.h)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(TRANSFORM ARG_EXCLUDE PREPEND ${PROJECT_SOURCE_DIR}/src/)
  if(ARG_EXCLUDE)
    list(REMOVE_ITEM sources ${ARG_EXCLUDE})
  endif()
  # An excluded file's header goes with it (moc would otherwise make a second
  # meta-object of its class here).
  list(TRANSFORM ARG_EXCLUDE REPLACE "\\.cpp$" ".h" OUTPUT_VARIABLE excluded_headers)
  if(sources)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/*.h)
    if(excluded_headers)
      list(REMOVE_ITEM headers ${excluded_headers})
    endif()
    add_library(${name} STATIC ${sources} ${headers})
    qsc_library_include_path(${name})
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_LIBS})
  endif()
endfunction()

# qsc_gtest(NAME MAIN DIR [LIBS ...] [LABELS ...] [FIXTURES ...] [ENV_FILE file]): one
# test program made of every *_test.cpp under tests/DIR plus the given main.
# ENV_FILE names the X11 session's environment file (default: the X11 fixture's).
function(qsc_gtest name main dir)
  cmake_parse_arguments(ARG "" "ENV_FILE" "LIBS;LABELS;FIXTURES" ${ARGN})
  if(NOT ARG_ENV_FILE)
    set(ARG_ENV_FILE "${CMAKE_BINARY_DIR}/x11-session/env")
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${dir}/*_test.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${main} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE
      QSC_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}"
      QSC_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
      QSC_X11_ENV_FILE="${ARG_ENV_FILE}")
  set(props LABELS "${ARG_LABELS}")
  if(ARG_FIXTURES)
    list(APPEND props FIXTURES_REQUIRED "${ARG_FIXTURES}" RESOURCE_LOCK x11display)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES PROPERTIES ${props})
endfunction()
