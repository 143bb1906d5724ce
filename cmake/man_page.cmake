# Writes the manual page OUT (gzip-compressed) from the program's --help and --version
# (cmake -DPROGRAM=... -DOUT=... -P man_page.cmake). The help is kept as it is laid out:
# the usage lines form the synopsis, the rest the description.
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 "${PROGRAM}" --help
  OUTPUT_VARIABLE help RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --help failed (${rc})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 "${PROGRAM}" --version
  OUTPUT_VARIABLE version OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --version failed (${rc})")
endif()

# roff: a backslash is written \e; a line starting with "." or "'" gets \& in front.
string(REPLACE "\\" "\\e" help "${help}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
string(FIND "${help}" "\n" end_of_name)
string(SUBSTRING "${help}" 0 ${end_of_name} name)
string(REPLACE " - " " \\- " name "${name}")
string(FIND "${help}" "Usage: " usage_at)
string(SUBSTRING "${help}" ${usage_at} -1 rest)
string(FIND "${rest}" "\n\n" usage_end)
string(SUBSTRING "${rest}" 0 ${usage_end} usage)
string(SUBSTRING "${rest}" ${usage_end} -1 description)
string(REGEX REPLACE "^Usage: " "" usage "${usage}")
string(REPLACE "\n       " "\n" usage "${usage}")
string(REGEX REPLACE "^\n+" "" description "${description}")
string(REGEX REPLACE "\n+$" "" description "${description}")

set(page ".TH ZRX0103 1 \"\" \"${version}\" \"User Commands\"\n")
string(APPEND page ".SH NAME\n${name}\n")
string(APPEND page ".SH SYNOPSIS\n.nf\n${usage}\n.fi\n")
string(APPEND page ".SH DESCRIPTION\n.nf\n${description}\n.fi\n")
get_filename_component(dir "${OUT}" DIRECTORY)
file(MAKE_DIRECTORY "${dir}")
string(REGEX REPLACE "\\.gz$" "" plain "${OUT}")
file(WRITE "${plain}" "${page}")
file(ARCHIVE_CREATE OUTPUT "${OUT}" PATHS "${plain}" FORMAT raw COMPRESSION GZip)
file(REMOVE "${plain}")
