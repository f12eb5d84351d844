# pz_require(<name> <debian package> [find_package arguments...])
# find_package without REQUIRED, then a message naming the Debian package to install, so a
# user or packager sees what is missing rather than a CMake search trace.
macro(pz_require name package)
  find_package(${name} ${ARGN} QUIET)
  if(NOT ${name}_FOUND)
    pz_missing("${name}" "${package}")
  endif()
endmacro()

function(pz_missing what package)
  message(FATAL_ERROR "${what} was not found. Install it from Debian with "
    "`apt-get install ${package}`, or run scripts/setup, which installs everything the build needs.")
endfunction()
