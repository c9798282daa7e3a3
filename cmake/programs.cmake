# tarvolen_program(<target> <description>): makes an executable one of the suite's programs, which goes into the
# packages. On Windows it gets no console, the icon app_<target>, a version resource and a manifest.
function(tarvolen_program name description)
    if(NOT WIN32)
        install(TARGETS ${name} RUNTIME DESTINATION lib/tarvolen)
        return()
    endif()
    string(TOLOWER app_${name} drawing)
    set(icon ${CMAKE_CURRENT_BINARY_DIR}/${name}.ico)
    set(manifest ${PROJECT_SOURCE_DIR}/packaging/windows/program.manifest)
    string(REPLACE . , numbers ${PROJECT_VERSION})

    tarvolen_ico(${icon} ${drawing})
    configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/program.rc.in ${name}.rc @ONLY)
    set_source_files_properties(${name}.rc PROPERTIES OBJECT_DEPENDS "${icon};${manifest}")
    target_sources(${name} PRIVATE ${name}.rc)
    set_target_properties(${name} PROPERTIES WIN32_EXECUTABLE ON)
    install(TARGETS ${name} RUNTIME DESTINATION .)
endfunction()
