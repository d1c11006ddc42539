/*
 * Describes the four-pass outline technique as JSON, supplies its run-time symbol values and reads
 * them back as outline settings. The description, applyTechniqueSymbols and outlineSettings are
 * tied together only by the symbol strings, so a renamed symbol or a changed value type has to be
 * changed in all three. A separate hash condenses colour, view size and focal length into one
 * number that can be compared to notice a change.
 */
#include "head3d/EdgeTechnique.h"

#include "models/Hashing.h"

namespace quillmere::head3d {

const nlohmann::json& edgeTechniqueDescription()
{
    using nlohmann::json;
    // The lambda runs once, on the first call, and later calls return a reference to the same
    // object.
    static const json description = [] {
        json passes;
        // The masks match CategoryBitMask in HeadScene.h: 128 takes in the head model and 32
        // leaves out the perspective grid. This pass clears the depth and lays down the model's
        // own.
        passes["modelDepthPrepass"] = {
            {"draw", "DRAW_SCENE"},
            {"includeCategoryMask", 128},
            {"excludeCategoryMask", 32},
            {"outputs", {{"depth", "DEPTH"}}},
            {"depthStates", {{"clear", true}, {"func", "lessEqual"}, {"write", true}}},
        };
        // The depth is not cleared here, so the prepass result still hides what lies behind the
        // head. The test has to accept equal depth, or the model's own surfaces would fail against
        // the depth they wrote before.
        passes["initializationPass"] = {
            {"draw", "DRAW_MAIN_SCENE"},
            {"outputs", {{"color", "COLOR"}, {"depth", "DEPTH"}}},
            {"depthStates", {{"clear", false}, {"func", "lessEqual"}, {"write", true}}},
        };
        // Uses the same masks as the prepass, so the NORMALS target describes the same nodes as
        // the prepass depth.
        passes["sharpEdgesNormalPass"] = {
            {"draw", "DRAW_SCENE"},
            {"includeCategoryMask", 128},
            {"excludeCategoryMask", 32},
            {"outputs", {{"color", "NORMALS"}}},
            {"inputs", {{"modelViewProjection", "mvp-symbol"}}},
            {"metalVertexShader", "sharpEdgesNormalsVertex"},
            {"metalFragmentShader", "sharpEdgesNormalsFragment"},
            {"colorStates", {{"clear", true}, {"clearColor", "1.0 0.0 0.5 1.0"}}},
            {"depthStates", {{"clear", true}, {"func", "lessEqual"}}},
        };
        // A full-screen quad that samples what the earlier passes left in COLOR, DEPTH and
        // NORMALS, so it has to run after them. The other inputs name entries of the symbols table
        // below.
        passes["sharpEdgesOutlinePass"] = {
            {"draw", "DRAW_QUAD"},
            {"outputs", {{"color", "COLOR"}}},
            {"inputs",
             {{"colorSampler", "COLOR"},
              {"depthSampler", "DEPTH"},
              {"normalSampler", "NORMALS"},
              {"projectionMat", "projection-symbol"},
              {"scale", "scale-symbol"},
              {"resolution", "res-symbol"},
              {"_Color", "color-symbol"},
              {"_DepthThreshold", "DT-symbol"},
              {"_DepthNormalThreshold", "DNT-symbol"},
              {"_DepthNormalThresholdScale", "DNTS-symbol"},
              {"_NormalThreshold", "NT-symbol"}}},
            {"metalVertexShader", "sharpEdgesOutlineVertex"},
            {"metalFragmentShader", "sharpEdgesOutlineFragment"},
            {"colorStates", {{"clear", true}, {"clearColor", "0.5 0.0 0.5 1.0"}}},
        };
        json symbols = {
            {"position-symbol", {{"semantic", "vertex"}}},
            {"normal-symbol", {{"semantic", "normal"}}},
            {"uv-symbol", {{"semantic", "texcoord"}}},
            {"mvp-symbol", {{"semantic", "modelViewProjectionTransform"}}},
            {"scale-symbol", {{"type", "float"}}},
            {"color-symbol", {{"type", "vec4"}}},
            {"outer-edges-color-symbol", {{"type", "vec4"}}},
            {"NT-symbol", {{"type", "float"}}},
            {"NT-symbol-2", {{"type", "float"}}},
            {"DT-symbol", {{"type", "float"}}},
            {"DNT-symbol", {{"type", "float"}}},
            {"DNTS-symbol", {{"type", "float"}}},
            {"res-symbol", {{"type", "vec3"}}},
            {"projection-symbol", {{"type", "mat4"}}},
        };
        // The order of drawing comes from the sequence array alone; a JSON object sorts its keys,
        // so the order in which passes were added means nothing.
        return json{
            {"passes", passes},
            {"sequence", {"modelDepthPrepass", "initializationPass", "sharpEdgesNormalPass", "sharpEdgesOutlinePass"}},
            {"symbols", symbols},
            {"targets", {{"NORMALS", {{"type", "color"}, {"format", "rgb"}}}}},
        };
    }();
    return description;
}

OutlineSettings EdgeTechnique::outlineSettings() const
{
    // Starts from the defaults of OutlineSettings. A symbol that is unset, or held as another type
    // than the one asked for, leaves its default in place.
    OutlineSettings s;
    s.colour = value<glm::vec4>("color-symbol").value_or(s.colour);
    s.scale = value<float>("scale-symbol").value_or(s.scale);
    s.normalThreshold = value<float>("NT-symbol").value_or(s.normalThreshold);
    s.depthThreshold = value<float>("DT-symbol").value_or(s.depthThreshold);
    s.depthNormalThreshold = value<float>("DNT-symbol").value_or(s.depthNormalThreshold);
    s.depthNormalThresholdScale = value<float>("DNTS-symbol").value_or(s.depthNormalThresholdScale);
    return s;
}

void applyTechniqueSymbols(EdgeTechnique& technique, const ViewProjection* camera, const Colour& outlineColour,
                           QSizeF resolution)
{
    // Values written by an earlier call stay as they are in this case.
    if (!camera)
        return;
    const auto c = outlineColour.toFloats();
    const glm::vec4 colour(c[0], c[1], c[2], c[3]);
    technique.setValue("scale-symbol", 1.0f);
    technique.setValue("color-symbol", colour);
    technique.setValue("outer-edges-color-symbol", colour);
    technique.setValue("NT-symbol", 0.009f);
    technique.setValue("NT-symbol-2", 0.92f);
    technique.setValue("DT-symbol", 2.9f);
    technique.setValue("DNT-symbol", 3.0f);
    technique.setValue("DNTS-symbol", 13.577859f);
    technique.setValue("res-symbol", glm::vec3(float(resolution.width()), float(resolution.height()), 0));
    // The symbol holds the inverse of the projection, which leads from clip space back to view
    // space. It goes stale when the projection changes, for instance with the focal length, until
    // this function runs again.
    technique.setValue("projection-symbol", glm::inverse(camera->projection));
}

std::size_t techniqueReloadSignature(const Colour& outlineColour, QSizeF viewSize, double focalLength)
{
    std::size_t seed = 0;
    for (double component : {outlineColour.red, outlineColour.green, outlineColour.blue, outlineColour.alpha})
        hashing::combine(seed, hashing::ofDouble(component));
    // The size is narrowed to single precision first, so widths that differ only beyond float
    // precision count as equal.
    hashing::combine(seed, hashing::ofFloat(float(viewSize.width())));
    hashing::combine(seed, hashing::ofFloat(float(viewSize.height())));
    hashing::combine(seed, hashing::ofDouble(focalLength));
    return seed;
}

} // namespace quillmere::head3d
