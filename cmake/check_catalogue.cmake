# The English catalogue is complete and up to date: every message has its translation (no
# "unfinished"), none is left over from texts the sources no longer hold ("obsolete",
# "vanished"), and lupdate over the sources finds nothing new.
#   cmake -DLUPDATE=… -DTS=translations/vorla_en.ts -DSOURCES=list-file -DINCLUDE=root
#         -DWORK=folder -P this
file(READ "${TS}" catalogue)
string(REGEX MATCHALL "type=\"(unfinished|obsolete|vanished)\"" faults "${catalogue}")
list(LENGTH faults count)
if(count GREATER 0)
  message(FATAL_ERROR "${TS}: ${count} message(s) marked ${faults}: translate them "
                      "(or drop the vanished ones) and run the target update_translations")
endif()

file(MAKE_DIRECTORY "${WORK}")
set(copy "${WORK}/catalogue.ts")
file(COPY_FILE "${TS}" "${copy}")
execute_process(
  COMMAND "${LUPDATE}" -silent -no-obsolete -locations none
          -tr-function-alias QT_TRANSLATE_NOOP+=VORLA_TEXT "-I${INCLUDE}" "@${SOURCES}"
          -ts "${copy}"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${result})")
endif()
file(READ "${copy}" updated)
if(NOT updated STREQUAL catalogue)
  execute_process(COMMAND diff -u "${TS}" "${copy}")
  message(FATAL_ERROR "${TS} is not up to date with the sources: run the target "
                      "update_translations and translate what it adds")
endif()
