# Programs look for assets/ and generated/ beside themselves. The first is a link, so an edit needs no rebuild.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)
set(GENERATED ${CMAKE_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${GENERATED})
set(generated_files "")

find_program(ABC2MIDI abc2midi REQUIRED)
file(MAKE_DIRECTORY ${GENERATED}/music)
file(GLOB tunes CONFIGURE_DEPENDS assets/music/*.abc)
foreach(tune ${tunes})
    cmake_path(GET tune STEM name)
    set(midi ${GENERATED}/music/${name}.mid)
    add_custom_command(OUTPUT ${midi} COMMAND ${ABC2MIDI} ${tune} -silent -o ${midi} DEPENDS ${tune}
                       COMMENT "Arranging ${name}")
    list(APPEND generated_files ${midi})
endforeach()

file(GLOB sprite_sheets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/sprites/*.yaml)
add_custom_command(OUTPUT ${GENERATED}/sprites/glyphs.txt
                   COMMAND ${PROJECT_SOURCE_DIR}/scripts/fetch-glyphs ${GENERATED}/sprites/glyphs.txt ${sprite_sheets}
                   DEPENDS ${PROJECT_SOURCE_DIR}/scripts/fetch-glyphs ${sprite_sheets}
                   COMMENT "Picking icon glyphs" VERBATIM)
list(APPEND generated_files ${GENERATED}/sprites/glyphs.txt)

add_custom_target(generated_assets DEPENDS ${generated_files})
