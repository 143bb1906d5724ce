# Writes OUT from the resource compiler's output IN without the comments that name each input
# file by its absolute path, so that the generated source is the same text in every checkout
# (the compiler cache is shared between checkouts). OUT is rewritten only when it changes.
file(READ "${IN}" text)
string(REGEX REPLACE "\n *// /[^\n]*" "" text "${text}")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
  if(old STREQUAL text)
    return()
  endif()
endif()
file(WRITE "${OUT}" "${text}")
