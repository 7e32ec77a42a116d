# Programs look for assets/ and generated/ beside themselves. The first is a link, so an edit needs no rebuild.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)
set(GENERATED ${CMAKE_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${GENERATED})
set(generated_files "")

add_custom_target(generated_assets DEPENDS ${generated_files})
