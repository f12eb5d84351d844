# The Windows build, included by the top-level CMakeLists.txt: the core libraries without
# X11, XCB or Qt (the window program needs Qt for Windows, which Debian does not ship).
# PNG goes through the stb header libraries, as MinGW-w64 has no libpng here.
set(PZ_PNG stb)
# The system headers without their min/max macros and rarely used parts; wide calls are named
# explicitly (CreateFileW ...), so UNICODE only keeps a stray narrow call from compiling.
add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX UNICODE _UNICODE _WIN32_WINNT=0x0A00)

add_subdirectory(platform)
add_subdirectory(imaging)
add_subdirectory(recog)
add_subdirectory(input)
add_subdirectory(settings)
add_subdirectory(engine)
add_subdirectory(screen)
