# The direction of the layers, checked when the build is configured: the core knows no screen,
# numbers/ knows nothing of the program, record/ knows no step, the steps know not the registry nor
# the charts above them nor of the sheet more than its builder, and ui/ knows not the application. A forbidden include stops the configuration with the file and the line.
# An optional fourth argument names what of the forbidden folders a layer may include after all.
function(vorla_check_layer folders forbidden_regex what)
  set(allowed_regex "${ARGV3}")
  foreach(folder IN LISTS folders)
    file(GLOB sources CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    foreach(source IN LISTS sources)
      file(STRINGS ${source} hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](${forbidden_regex})")
      if(hits AND allowed_regex)
        list(FILTER hits EXCLUDE REGEX "[<\"](${allowed_regex})[>\"]")
      endif()
      if(hits)
        list(GET hits 0 hit)
        file(RELATIVE_PATH name ${CMAKE_CURRENT_SOURCE_DIR} ${source})
        message(FATAL_ERROR "${name}: ${what}: ${hit}")
      endif()
    endforeach()
  endforeach()
endfunction()

vorla_check_layer("numbers;record;start;procedure;structure;concrete;sheet;charts;files;reliability"
                  "ui/|app/|Q[A-Za-z]"
                  "the core includes the screen layer")
vorla_check_layer("numbers" "record/|start/|procedure/|structure/|concrete/|sheet/|charts/"
                  "numbers/ includes the program")
vorla_check_layer("record" "start/|procedure/|structure/|concrete/|sheet/|charts/"
                  "record/ includes a step or the registry")
vorla_check_layer("start;structure;concrete" "procedure/|charts/"
                  "a step includes the registry or the charts above it")
# A step writes its own rows of the calculation sheet with the sheet's builder; the recorder that
# gathers the sections, the CSV and the rest of the sheet stay above the steps.
vorla_check_layer("start;structure;concrete" "sheet/"
                  "a step includes the sheet beyond its builder" "sheet/section_builder\\.h")
vorla_check_layer("ui" "app/" "ui/ includes the application")
