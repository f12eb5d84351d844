# Cross build for 64-bit Windows with Debian's MinGW-w64 (package g++-mingw-w64-x86-64-posix):
#   cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
# The posix flavour of the compiler, because the word engine runs a std::thread.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(PZ_MINGW_PREFIX x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${PZ_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PZ_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${PZ_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${PZ_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One .exe that needs no DLL beyond the system's: the C++ runtime and winpthreads linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# The tests run the .exe files through Wine.
find_program(PZ_WINE NAMES wine wine64)
if(PZ_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PZ_WINE})
endif()
