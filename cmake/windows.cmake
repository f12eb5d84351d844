# The Windows build, included by the top-level CMakeLists.txt: the core libraries without
# X11, XCB or Qt (the window program needs Qt for Windows, which Debian does not ship).
# PNG goes through the stb header libraries, as MinGW-w64 has no libpng here.
set(PZ_PNG stb)
# The system headers without their min/max macros and rarely used parts; wide calls are named
# explicitly (CreateFileW ...), so UNICODE only keeps a stray narrow call from compiling.
add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX UNICODE _UNICODE _WIN32_WINNT=0x0A00)

foreach(dir IN LISTS PZ_CORE_DIRS)
  add_subdirectory(${dir})
endforeach()

# CLI11 is header-only. Cross from Linux, its Debian headers are found through a folder of
# our own that holds nothing else, as /usr/include would bring the Linux C library's headers
# in; on Windows itself, from its CMake package (vcpkg, MSYS2 ...).
if(CMAKE_CROSSCOMPILING)
  set(PZ_CLI11_SHIM ${CMAKE_BINARY_DIR}/cli11-include)
  if(NOT EXISTS /usr/include/CLI/CLI.hpp)
    pz_missing("CLI11" libcli11-dev)
  endif()
  file(MAKE_DIRECTORY ${PZ_CLI11_SHIM})
  file(CREATE_LINK /usr/include/CLI ${PZ_CLI11_SHIM}/CLI SYMBOLIC)
  add_library(CLI11::CLI11 INTERFACE IMPORTED)
  target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${PZ_CLI11_SHIM})
else()
  find_package(CLI11 CONFIG REQUIRED)
endif()
add_subdirectory(cli)

# The tests: cross from Linux, GoogleTest built from Debian's source (it has no MinGW
# package) and the .exe files run under Wine (the toolchain file names it as the emulator);
# on Windows itself, GoogleTest's CMake package.
if(PZ_BUILD_TESTS)
  if(CMAKE_CROSSCOMPILING)
    set(PZ_GOOGLETEST_SOURCE /usr/src/googletest)
    if(NOT EXISTS ${PZ_GOOGLETEST_SOURCE}/CMakeLists.txt)
      pz_missing("The GoogleTest source" googletest)
    endif()
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
    add_subdirectory(${PZ_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  else()
    find_package(GTest REQUIRED)
  endif()
  enable_testing()
  include(GoogleTest)
  add_subdirectory(tests/win32)
  add_subdirectory(bench/speed)
endif()
