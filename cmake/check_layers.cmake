# The direction of the layers, checked when the build is configured: the core knows no screen,
# numbers/ knows nothing of the program, record/ knows no step, the steps know not the registry
# above them, and ui/ knows not the application. A forbidden include stops the configuration with the file and the line.
function(vorla_check_layer folders forbidden_regex what)
  foreach(folder IN LISTS folders)
    file(GLOB sources CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    foreach(source IN LISTS sources)
      file(STRINGS ${source} hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](${forbidden_regex})")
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
vorla_check_layer("start;structure;concrete" "procedure/" "a step includes the registry above it")
vorla_check_layer("ui" "app/" "ui/ includes the application")
