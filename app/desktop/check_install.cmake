# Installs the build into a scratch folder (as a package build would, with DESTDIR) and checks
# the desktop integration there. Run by ctest as: cmake -DBUILD_DIR=... -DWORK_DIR=... -P this.
file(REMOVE_RECURSE "${WORK_DIR}")
set(root "${WORK_DIR}/root")
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${root}
                        ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix /usr
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(share "${root}/usr/share")
foreach(expected
        "${root}/usr/bin/vorla"
        "${share}/applications/vorla.desktop"
        "${share}/mime/packages/vorla.xml"
        "${share}/icons/hicolor/scalable/apps/vorla.svg"
        "${share}/icons/hicolor/scalable/mimetypes/application-x-vorla-document.svg"
        "${share}/icons/hicolor/48x48/apps/vorla.png"
        "${share}/icons/hicolor/16x16/mimetypes/application-x-vorla-document.png"
        "${share}/icons/hicolor/256x256/mimetypes/application-x-vorla-document.png")
  if(NOT EXISTS "${expected}")
    message(FATAL_ERROR "not installed: ${expected}")
  endif()
endforeach()

# The entry opens a file and prints it, names the MIME type that the package defines, and
# has its English texts beside the Japanese ones.
file(READ "${share}/applications/vorla.desktop" entry)
foreach(line "Exec=vorla %f" "Exec=vorla --print %f" "MimeType=application/x-vorla-document;"
        "Name[en]=Vorla" "GenericName[en]=" "Comment[en]=")
  string(FIND "${entry}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "vorla.desktop lacks: ${line}")
  endif()
endforeach()
file(READ "${share}/mime/packages/vorla.xml" mime)
foreach(part "type=\"application/x-vorla-document\"" "<comment>Vorla Document</comment>"
        "<comment xml:lang=\"en\">" "pattern=\"*.vrl\"")
  string(FIND "${mime}" "${part}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "vorla.xml lacks: ${part}")
  endif()
endforeach()

# The entry is valid for the desktop's own checker.
find_program(validate desktop-file-validate)
if(validate)
  execute_process(COMMAND ${validate} "${share}/applications/vorla.desktop"
                  RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "desktop-file-validate: ${said}")
  endif()
endif()

# The desktop's own tool builds its database from the package: "*.vrl" maps to the type.
find_program(update_mime update-mime-database)
if(update_mime)
  # (It notes on stderr that the scratch folder is not searched by the desktop; that is all.)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_DIRS=${share} ${update_mime} "${share}/mime"
                  RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(NOT result EQUAL 0 OR errors MATCHES "[Ee]rror|[Ww]arning")
    message(FATAL_ERROR "update-mime-database: ${result} ${errors}")
  endif()
  file(READ "${share}/mime/globs2" globs)
  string(FIND "${globs}" "application/x-vorla-document:*.vrl" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "globs2 has no *.vrl entry:\n${globs}")
  endif()
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
