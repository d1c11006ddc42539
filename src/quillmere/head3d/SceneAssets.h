#pragma once

// The head scenes, their mirror vertex pairs and the perspective grid's picture, made by
// tools/generate_head_assets.py and compiled into the program.

#include "head3d/SceneGraph.h"
#include "models/Enumerations.h"

#include <QImage>
#include <QString>

#include <utility>
#include <vector>

namespace quillmere::head3d::SceneAssets {

inline constexpr const char* proportionsScene = "Assets.scnassets/proportions.scn";
inline constexpr const char* simpleHeadScene = "Assets.scnassets/head_simplified_low.scn";
inline constexpr const char* detailedHeadScene = "Assets.scnassets/head_simplified_high.scn";

const char* sceneName(PortraitSimplification3DModel model);

// The root node of a fresh copy of the named scene; null when there is no such scene or
// it cannot be read.
NodePtr loadScene(const QString& name);

// Reads a glTF document (JSON with embedded buffers).
NodePtr readGltf(const QByteArray& document, QString* error = nullptr);

// (left, right) vertex indices of the head mesh, mirror images across x = 0; a vertex on
// the middle line is paired with itself.
const std::vector<std::pair<int, int>>& selectableVertexPairs(PortraitSimplification3DModel model);

// The transparent grid drawn on the sides of the perspective box.
QImage perspectiveFifthPicture();

} // namespace quillmere::head3d::SceneAssets
