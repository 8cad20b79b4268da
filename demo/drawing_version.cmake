# Writes OUTPUT, a header holding one hash of every file in SOURCES (a list
# joined with "|"): the generator mixes it into each file's fingerprint, so a
# change to the drawing, speaking or encoding code makes every file again.
# The header is rewritten only when the hash changes.
string(REPLACE "|" ";" sources "${SOURCES}")
list(SORT sources)
set(all "")
foreach(source ${sources})
  file(SHA256 ${source} hash)
  string(APPEND all "${hash}\n")
endforeach()
string(SHA256 version "${all}")
set(text "// Made by the build from the demo generator's sources.\n#pragma once\ninline constexpr const char* kDrawingVersion = \"${version}\";\n")
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
  if(old STREQUAL text)
    return()
  endif()
endif()
file(WRITE ${OUTPUT} "${text}")
