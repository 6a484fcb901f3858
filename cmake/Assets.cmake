# The programs read their assets from assets/ beside them: links to the text sources, and whatever is baked.
set(ASSET_SOURCES ${PROJECT_SOURCE_DIR}/assets)
set(ASSET_OUTPUT ${PROJECT_BINARY_DIR}/assets)
set(PLAIN_ASSETS settings.json clips skeletons text tuning)

file(MAKE_DIRECTORY ${ASSET_OUTPUT})
foreach(entry ${PLAIN_ASSETS})
    file(CREATE_LINK ${ASSET_SOURCES}/${entry} ${ASSET_OUTPUT}/${entry} SYMBOLIC)
endforeach()

# The bake tool only serves the build, so it is quick whatever the preset: optimised and never sanitised.
quorvant_sources(bake_sources tools/bake)
add_executable(quorvant-bake ${bake_sources} src/platform/assets/DataValue.cpp src/platform/objects/Color.cpp)
target_include_directories(quorvant-bake PRIVATE src)
target_link_libraries(quorvant-bake PRIVATE PkgConfig::Bake PkgConfig::Common)
target_compile_options(quorvant-bake PRIVATE -O2 -g0 -fno-sanitize=all)
target_link_options(quorvant-bake PRIVATE -fno-sanitize=all)

# Bakes the SOURCES into the folder `job`, whose INDEX is written last.
function(quorvant_bake job)
    cmake_parse_arguments(ARG "" "SOURCES;INDEX" "" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ASSET_SOURCES}/${ARG_SOURCES})
    cmake_path(GET ARG_SOURCES PARENT_PATH folder)
    # The list changes when a source is removed, which no remaining file's date would show.
    file(CONFIGURE OUTPUT ${job}-sources.txt CONTENT "${sources}")
    add_custom_command(OUTPUT ${ASSET_OUTPUT}/${job}/${ARG_INDEX}
        COMMAND quorvant-bake ${job} ${ASSET_SOURCES}/${folder} ${ASSET_OUTPUT}/${job}
        DEPENDS quorvant-bake ${sources} ${PROJECT_BINARY_DIR}/${job}-sources.txt
        COMMENT "Baking the ${job}" VERBATIM)
    target_sources(assets PRIVATE ${ASSET_OUTPUT}/${job}/${ARG_INDEX})
endfunction()

add_custom_target(assets)
quorvant_bake(atlas SOURCES art/*.svg INDEX sprites.json)
quorvant_bake(audio SOURCES sounds/*.json INDEX clips.json)
