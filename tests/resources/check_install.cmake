# Installs the build tree into a scratch prefix and checks the desktop
# integration: the entry, the icon it names, and the program it starts.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DDATADIR=share -DBINDIR=bin
#         [-DPROGRAM=Varnomet] -P check_install.cmake

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()

set(desktop "${PREFIX}/${DATADIR}/applications/varnomet.desktop")
if(NOT EXISTS "${desktop}")
  message(FATAL_ERROR "no desktop entry at ${desktop}")
endif()
file(STRINGS "${desktop}" icon_line REGEX "^Icon=")
file(STRINGS "${desktop}" exec_line REGEX "^Exec=")
string(REGEX REPLACE "^Icon=" "" icon_name "${icon_line}")
string(REGEX REPLACE "^Exec=([^ ]*).*" "\\1" exec_name "${exec_line}")

# The entry names its icon by theme name: the file must sit in the hicolor
# theme under that name, at its size.
set(icon "${PREFIX}/${DATADIR}/icons/hicolor/128x128/apps/${icon_name}.png")
if(icon_name STREQUAL "" OR NOT EXISTS "${icon}")
  message(FATAL_ERROR "the icon '${icon_name}' of the desktop entry is not installed at ${icon}")
endif()

if(DEFINED PROGRAM)
  if(NOT exec_name STREQUAL PROGRAM)
    message(FATAL_ERROR "the desktop entry starts '${exec_name}', the program is '${PROGRAM}'")
  endif()
  if(NOT EXISTS "${PREFIX}/${BINDIR}/${PROGRAM}")
    message(FATAL_ERROR "the program is not installed at ${PREFIX}/${BINDIR}/${PROGRAM}")
  endif()
endif()
message(STATUS "desktop entry, icon '${icon_name}' and program '${exec_name}' installed")
