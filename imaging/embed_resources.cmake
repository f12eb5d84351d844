# Turns every resources/bitmaps/<id>.png into a byte array of the imaging library.
# Run at build time: cmake -DSOURCE_DIR=<folder of PNGs> -DOUTPUT=<cpp> -P embed_resources.cmake
file(GLOB pngs "${SOURCE_DIR}/*.png")
set(entries "")
set(arrays "")
set(ids "")
foreach(png IN LISTS pngs)
  get_filename_component(stem "${png}" NAME_WE)
  if(NOT stem MATCHES "^[0-9]+$" OR stem GREATER 65535)
    message(WARNING "resources: ${png} is not named <id>.png, left out")
    continue()
  endif()
  list(APPEND ids "${stem}")
endforeach()
list(SORT ids COMPARE NATURAL)
foreach(id IN LISTS ids)
  file(READ "${SOURCE_DIR}/${id}.png" hex HEX)
  string(LENGTH "${hex}" length)
  math(EXPR size "${length} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND arrays "const uint8_t png${id}[] = {${bytes}};\n")
  string(APPEND entries "    {${id}, png${id}, ${size}},\n")
endforeach()
if(ids STREQUAL "")
  set(table "std::span<const EmbeddedResource> EmbeddedResources() { return {}; }\n")
else()
  set(table "const EmbeddedResource all[] = {\n${entries}};\n\n}  // namespace\n\nstd::span<const EmbeddedResource> EmbeddedResources() { return all; }\n")
  set(arrays "namespace {\n\n${arrays}\n")
endif()
file(WRITE "${OUTPUT}.new" "// Generated at build time from resources/bitmaps by imaging/embed_resources.cmake.
#include \"imaging/resources.h\"

namespace pz {

${arrays}${table}
}  // namespace pz
")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
