# Writes OUT, the one source file that knows which commit the program is built from, run at
# every build (cmake -DSOURCE_DIR=... -DOUT=... -P build_version.cmake). OUT is rewritten only
# when the commit changes, so a new commit recompiles that one file and nothing else.
set(commit "")
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE_DIR}" rev-parse --short=10 HEAD
    OUTPUT_VARIABLE commit RESULT_VARIABLE rc OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT rc EQUAL 0)
    set(commit "")
  else()
    # Tracked files changed since that commit: the build is not the commit alone.
    execute_process(
      COMMAND "${GIT_EXECUTABLE}" --no-optional-locks -C "${SOURCE_DIR}" status --porcelain
              --untracked-files=no
      OUTPUT_VARIABLE changes RESULT_VARIABLE rc ERROR_QUIET)
    if(rc EQUAL 0 AND NOT changes STREQUAL "")
      string(APPEND commit ".dirty")
    endif()
  endif()
endif()
set(text "// Generated at build time (cmake/build_version.cmake): the commit of this build.\n")
string(APPEND text "const char* BuildCommit() { return \"${commit}\"; }\n")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
  if(old STREQUAL text)
    return()
  endif()
endif()
file(WRITE "${OUT}" "${text}")
