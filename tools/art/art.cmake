# escape_rasterize_art(TARGET name OUTPUT_DIR dir SOURCE_DIR dir GLOBS pattern...)
# Rasterizes every SVG that the globs match at twice its size with rsvg-convert (Debian
# librsvg2-bin), into OUTPUT_DIR mirroring the path below SOURCE_DIR ("x/y.svg" ->
# OUTPUT_DIR/x/y.png). Each picture is its own build step, so only changed ones are redone.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

function(escape_rasterize_art)
  cmake_parse_arguments(A "" "TARGET;OUTPUT_DIR;SOURCE_DIR" "GLOBS" ${ARGN})
  file(GLOB_RECURSE svgs CONFIGURE_DEPENDS ${A_GLOBS})
  set(pngs "")
  foreach(svg ${svgs})
    file(RELATIVE_PATH rel ${A_SOURCE_DIR} ${svg})
    string(REGEX REPLACE "\\.svg$" ".png" rel ${rel})
    set(png ${A_OUTPUT_DIR}/${rel})
    get_filename_component(dir ${png} DIRECTORY)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
      COMMAND ${RSVG_CONVERT} -z 2 -o ${png} ${svg}
      DEPENDS ${svg}
      COMMENT "Rasterizing ${rel}" VERBATIM)
    list(APPEND pngs ${png})
  endforeach()
  add_custom_target(${A_TARGET} ALL DEPENDS ${pngs})
endfunction()
