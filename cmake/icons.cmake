# Pictures made from the drawings of resources/icons.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

function(tarvolen_render_svg output svg)
    add_custom_command(OUTPUT ${output} DEPENDS ${svg} VERBATIM
                       COMMAND ${RSVG_CONVERT} ${ARGN} --output ${output} ${svg})
endfunction()

# tarvolen_ico(<output> <name>): the rule for a Windows icon file holding <name>.svg in the sizes the shell asks for.
# Call it from the folder whose target depends on <output>.
function(tarvolen_ico output name)
    find_program(ICOTOOL icotool REQUIRED)
    cmake_path(ABSOLUTE_PATH output BASE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set(svg ${PROJECT_SOURCE_DIR}/resources/icons/${name}.svg)
    set(frames)
    foreach(size 16 20 24 32 40 48 64 256)
        tarvolen_render_svg(${output}.${size}.png ${svg} --width ${size} --height ${size})
        list(APPEND frames ${output}.${size}.png)
    endforeach()
    # The largest frame stays a PNG: as a bitmap it would weigh a quarter of a megabyte.
    list(POP_BACK frames largest)
    add_custom_command(OUTPUT ${output} DEPENDS ${frames} ${largest} VERBATIM
                       COMMAND ${ICOTOOL} --create --output=${output} ${frames} --raw=${largest})
endfunction()
