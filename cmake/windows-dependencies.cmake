# What the Linux build takes from Debian's -dev packages, for the Windows cross-build:
# SQLite compiled from Debian's own source of the same version (scripts/build-windows
# unpacks it and makes the amalgamation), Windows' ODBC driver manager, and the
# header-only CLI11 and GoogleTest's sources as Debian ships them.
set(FENDRAKE_SQLITE_SOURCE_DIR "" CACHE PATH "Folder holding sqlite3.c and sqlite3.h")
if(NOT EXISTS "${FENDRAKE_SQLITE_SOURCE_DIR}/sqlite3.c")
  message(FATAL_ERROR "The Windows build compiles SQLite from source: set FENDRAKE_SQLITE_SOURCE_DIR "
                      "to a folder with sqlite3.c (scripts/build-windows makes one)")
endif()
add_library(fendrake_sqlite3 STATIC ${FENDRAKE_SQLITE_SOURCE_DIR}/sqlite3.c)
target_include_directories(fendrake_sqlite3 SYSTEM PUBLIC ${FENDRAKE_SQLITE_SOURCE_DIR})
target_compile_definitions(fendrake_sqlite3 PRIVATE SQLITE_THREADSAFE=1 SQLITE_OMIT_LOAD_EXTENSION
                                                    SQLITE_DQS=0)
add_library(SQLite::SQLite3 ALIAS fendrake_sqlite3)

add_library(fendrake_odbc INTERFACE)
target_link_libraries(fendrake_odbc INTERFACE odbc32)

# CLI11 is headers only; a folder with just its headers, so that no other host header
# comes into the cross-build's include path.
set(fendrake_host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${fendrake_host_headers})
if(NOT EXISTS /usr/include/CLI/CLI.hpp)
  message(FATAL_ERROR "CLI11's headers are missing (Debian package libcli11-dev)")
endif()
file(CREATE_LINK /usr/include/CLI ${fendrake_host_headers}/CLI SYMBOLIC)
add_library(CLI11::CLI11 INTERFACE IMPORTED)
set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${fendrake_host_headers})

macro(fendrake_find_gtest)
  if(NOT EXISTS /usr/src/googletest/googletest/CMakeLists.txt)
    message(FATAL_ERROR "GoogleTest's sources are missing (Debian package libgtest-dev)")
  endif()
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  # The matchers the tests use are headers only, as on Linux.
  target_include_directories(gtest SYSTEM INTERFACE /usr/src/googletest/googlemock/include)
  # GoogleTest's own CMake names them GTest::gtest and GTest::gtest_main, as on Linux.
endmacro()

# Windows' headers without their rarely used parts and min/max macros; localtime_r
# from MinGW's time.h.
target_compile_definitions(fendrake_warnings INTERFACE WIN32_LEAN_AND_MEAN NOMINMAX
                                                       _POSIX_THREAD_SAFE_FUNCTIONS=200112L)
