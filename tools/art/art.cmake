# escape_rasterize_art(TARGET name OUTPUT_DIR dir SOURCE_DIR dir GLOBS pattern...)
# Rasterizes every SVG that the globs match with rsvg-convert (Debian librsvg2-bin) at twice
# its size and at its size, into OUTPUT_DIR mirroring the path below SOURCE_DIR ("x/y.svg" ->
# OUTPUT_DIR/x/y.png and OUTPUT_DIR/x/y@1.png). Each raster is its own build step, so only
# changed pictures are redone.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

function(escape_rasterize_art)
  cmake_parse_arguments(A "" "TARGET;OUTPUT_DIR;SOURCE_DIR" "GLOBS" ${ARGN})
  file(GLOB_RECURSE svgs CONFIGURE_DEPENDS ${A_GLOBS})
  set(pngs "")
  foreach(svg ${svgs})
    file(RELATIVE_PATH rel ${A_SOURCE_DIR} ${svg})
    string(REGEX REPLACE "\\.svg$" "" rel ${rel})
    get_filename_component(dir ${A_OUTPUT_DIR}/${rel} DIRECTORY)
    foreach(zoom 2 1)
      if(zoom EQUAL 2)
        set(png ${A_OUTPUT_DIR}/${rel}.png)
      else()
        set(png ${A_OUTPUT_DIR}/${rel}@${zoom}.png)
      endif()
      add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
        COMMAND ${RSVG_CONVERT} -z ${zoom} -o ${png} ${svg}
        DEPENDS ${svg}
        COMMENT "Rasterizing ${rel} at ${zoom}x" VERBATIM)
      list(APPEND pngs ${png})
    endforeach()
  endforeach()
  add_custom_target(${A_TARGET} ALL DEPENDS ${pngs})
endfunction()
