# The programs read their assets from assets/ beside them: links to the text sources, and whatever is baked.
set(ASSET_SOURCES ${PROJECT_SOURCE_DIR}/assets)
set(ASSET_OUTPUT ${PROJECT_BINARY_DIR}/assets)
set(PLAIN_ASSETS settings.json clips skeletons text tuning)

file(MAKE_DIRECTORY ${ASSET_OUTPUT})
foreach(entry ${PLAIN_ASSETS})
    file(CREATE_LINK ${ASSET_SOURCES}/${entry} ${ASSET_OUTPUT}/${entry} SYMBOLIC)
endforeach()

add_custom_target(assets)
