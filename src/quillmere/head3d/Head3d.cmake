# The head guides' parts of the engine: GLM for the maths, tinygltf (header-only) for the
# scenes, and our generated scenes compiled in as Qt resources under ":/head3d".
find_package(glm REQUIRED)
get_filename_component(quillmere_head3d_assets "${CMAKE_CURRENT_LIST_DIR}/../../../assets/head3d" ABSOLUTE)
target_link_libraries(quillmere_engine PUBLIC glm::glm)
target_compile_definitions(quillmere_engine PUBLIC GLM_ENABLE_EXPERIMENTAL)
qt_add_resources(quillmere_engine "head3d_assets"
  PREFIX "/head3d"
  BASE "${quillmere_head3d_assets}"
  FILES
    "${quillmere_head3d_assets}/proportions.gltf"
    "${quillmere_head3d_assets}/head_simplified_low.gltf"
    "${quillmere_head3d_assets}/head_simplified_high.gltf"
    "${quillmere_head3d_assets}/head_simplified_low.pairs.json"
    "${quillmere_head3d_assets}/head_simplified_high.pairs.json"
    "${quillmere_head3d_assets}/proportions.landmarks.json"
    "${quillmere_head3d_assets}/head_simplified_low.landmarks.json"
    "${quillmere_head3d_assets}/head_simplified_high.landmarks.json"
    "${quillmere_head3d_assets}/perspective-fifth.png"
)
