/*
 * Turns glTF documents held as Qt resources into Node trees, and loads the vertex pair tables and
 * the grid picture that go with them. loadScene maps a scene name to a resource, has it parsed
 * once, and hands out a clone of the cached tree. Parsing runs from scene to node to mesh to
 * accessor and copies values out of the tinygltf model, so the finished tree no longer depends on
 * it. An accessor index that is out of range gives an empty vector, which readMesh takes to mean
 * that the attribute or index list is absent.
 */
#include "head3d/SceneAssets.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>

// Header-only reader: no picture decoding (our scenes carry no pictures) and no files.
#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#define TINYGLTF_NO_INCLUDE_STB_IMAGE
#define TINYGLTF_NO_INCLUDE_STB_IMAGE_WRITE
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <tiny_gltf.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace quillmere::head3d::SceneAssets {

namespace {

QString resourcePath(const QString& sceneName)
{
    // "Assets.scnassets/proportions.scn" → ":/head3d/proportions.gltf"
    QString base = sceneName.section(QLatin1Char('/'), -1);
    // Cuts from the last dot to the end: "proportions.scn" has 15 characters with the dot at 11,
    // so 4 are chopped and "proportions" is left.
    base.chop(base.size() - base.lastIndexOf(QLatin1Char('.')));
    return QStringLiteral(":/head3d/%1.gltf").arg(base);
}

// Copies float vectors out of a buffer. T must be exactly `components` packed floats, because each
// element is filled by a raw copy. An absent accessor, another component type or a range past the
// buffer's end gives an empty vector.
template <class T>
std::vector<T> readAccessor(const tinygltf::Model& model, int index, int components)
{
    std::vector<T> out;
    if (index < 0 || index >= int(model.accessors.size()))
        return out;
    const auto& accessor = model.accessors[std::size_t(index)];
    if (accessor.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT || accessor.bufferView < 0)
        return out;
    const auto& view = model.bufferViews[std::size_t(accessor.bufferView)];
    const auto& buffer = model.buffers[std::size_t(view.buffer)];
    // A stride of zero means tightly packed in glTF. Interleaved data states its own stride, which
    // may be larger than the element.
    const std::size_t stride = view.byteStride ? view.byteStride : sizeof(float) * std::size_t(components);
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    // The last element needs only its own size, not a whole stride. Three packed vec3 from offset
    // 0 need 12 * 2 + 12 = 36 bytes. The inner test keeps count - 1 from wrapping round when the
    // count is zero.
    if (start + stride * (accessor.count ? accessor.count - 1 : 0) + sizeof(float) * std::size_t(components) > buffer.data.size())
        return out;
    out.resize(accessor.count);
    for (std::size_t i = 0; i < accessor.count; ++i)
        std::memcpy(&out[i], buffer.data.data() + start + i * stride, sizeof(float) * std::size_t(components));
    return out;
}

// Widens indices of one, two or four bytes to 32 bits, reading them as tightly packed. An empty
// result makes readMesh number the vertices in order instead.
std::vector<std::uint32_t> readIndices(const tinygltf::Model& model, int index)
{
    std::vector<std::uint32_t> out;
    if (index < 0 || index >= int(model.accessors.size()))
        return out;
    const auto& accessor = model.accessors[std::size_t(index)];
    const auto& view = model.bufferViews[std::size_t(accessor.bufferView)];
    const auto& data = model.buffers[std::size_t(view.buffer)].data;
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    const int size = tinygltf::GetComponentSizeInBytes(std::uint32_t(accessor.componentType));
    if (size <= 0 || start + accessor.count * std::size_t(size) > data.size())
        return out;
    out.resize(accessor.count);
    for (std::size_t i = 0; i < accessor.count; ++i) {
        const unsigned char* p = data.data() + start + i * std::size_t(size);
        // Two-byte indices are put together low byte first, as glTF stores them: bytes 1 and 2
        // give 1 + 2 * 256 = 513.
        if (size == 1)
            out[i] = *p;
        else if (size == 2)
            out[i] = std::uint32_t(p[0] | (p[1] << 8));
        else
            std::memcpy(&out[i], p, 4);
    }
    return out;
}

// A primitive without a material still gets a default one, so readMesh can keep its material list
// in step with its elements.
MaterialPtr readMaterial(const tinygltf::Model& model, int index)
{
    auto material = std::make_shared<Material>();
    if (index < 0 || index >= int(model.materials.size()))
        return material;
    const auto& m = model.materials[std::size_t(index)];
    const auto& f = m.pbrMetallicRoughness.baseColorFactor;
    if (f.size() == 4)
        material->diffuse = glm::vec4(float(f[0]), float(f[1]), float(f[2]), float(f[3]));
    material->doubleSided = m.doubleSided;
    // The unlit extension is what selects constant lighting; without it the material keeps the
    // lambert default.
    if (m.extensions.count("KHR_materials_unlit"))
        material->lightingModel = LightingModel::constant;
    return material;
}

// Joins the triangle primitives of a mesh into one Geometry, with one element and one material for
// each primitive kept. Other primitive modes and primitives without readable positions are
// skipped; if nothing is left the result is null, and the node simply has no geometry.
GeometryPtr readMesh(const tinygltf::Model& model, const tinygltf::Mesh& mesh)
{
    std::vector<glm::vec3> positions, normals;
    std::vector<glm::vec2> uvs;
    std::vector<Geometry::Element> elements;
    std::vector<MaterialPtr> materials;
    for (const auto& primitive : mesh.primitives) {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES)
            continue;
        const auto attribute = [&](const char* name) {
            const auto it = primitive.attributes.find(name);
            return it == primitive.attributes.end() ? -1 : it->second;
        };
        const auto p = readAccessor<glm::vec3>(model, attribute("POSITION"), 3);
        if (p.empty())
            continue;
        auto n = readAccessor<glm::vec3>(model, attribute("NORMAL"), 3);
        auto t = readAccessor<glm::vec2>(model, attribute("TEXCOORD_0"), 2);
        // Normals and texture coordinates must run parallel to the positions, so missing entries
        // are filled with +z and zero, and surplus ones are cut off.
        n.resize(p.size(), glm::vec3(0, 0, 1));
        t.resize(p.size(), glm::vec2(0));
        // Indices in the file count from the start of their own primitive. After a first primitive
        // of 4 vertices, index 0 of the second must become 4 in the joined arrays.
        const auto base = std::uint32_t(positions.size());
        positions.insert(positions.end(), p.begin(), p.end());
        normals.insert(normals.end(), n.begin(), n.end());
        uvs.insert(uvs.end(), t.begin(), t.end());
        Geometry::Element element;
        element.indices = readIndices(model, primitive.indices);
        if (element.indices.empty())
            for (std::uint32_t i = 0; i < p.size(); ++i)
                element.indices.push_back(i);
        for (auto& i : element.indices)
            i += base;
        // Taken before the material is appended, so it is the position the new material is about
        // to get.
        element.materialIndex = int(materials.size());
        materials.push_back(readMaterial(model, primitive.material));
        elements.push_back(std::move(element));
    }
    if (positions.empty())
        return nullptr;
    return std::make_shared<Geometry>(std::move(positions), std::move(normals), std::move(uvs), std::move(elements),
                                      std::move(materials));
}

// Builds a node and its subtree. The depth limit ends the recursion if the child lists form a
// loop; a child that comes back null is left out. Nodes that share a mesh each get a Geometry of
// their own.
NodePtr readNode(const tinygltf::Model& model, int index, int depth)
{
    if (index < 0 || index >= int(model.nodes.size()) || depth > 64)
        return nullptr;
    const auto& n = model.nodes[std::size_t(index)];
    auto node = Node::make(QString::fromStdString(n.name));
    if (n.matrix.size() == 16) {
        glm::mat4 m;
        // glTF matrices are stored by column, as glm's are: element 12 goes to m[3][0], the x
        // translation.
        for (int i = 0; i < 16; ++i)
            m[i / 4][i % 4] = float(n.matrix[std::size_t(i)]);
        node->setLocalTransform(m);
    } else {
        if (n.translation.size() == 3)
            node->position = glm::vec3(float(n.translation[0]), float(n.translation[1]), float(n.translation[2]));
        // glTF stores a rotation as x, y, z, w, while this constructor takes w first.
        if (n.rotation.size() == 4)
            node->orientation = glm::quat(float(n.rotation[3]), float(n.rotation[0]), float(n.rotation[1]), float(n.rotation[2]));
        if (n.scale.size() == 3)
            node->scale = glm::vec3(float(n.scale[0]), float(n.scale[1]), float(n.scale[2]));
    }
    if (n.mesh >= 0 && n.mesh < int(model.meshes.size()))
        node->geometry = readMesh(model, model.meshes[std::size_t(n.mesh)]);
    for (int child : n.children)
        if (auto c = readNode(model, child, depth + 1))
            node->addChildNode(c);
    return node;
}

// Scenes are read once and handed out as clones.
NodePtr cachedScene(const QString& name)
{
    // The lock is held through the file read, so two threads asking for the same scene cannot both
    // parse it. The returned node is the cached original: callers must clone it before changing
    // anything.
    static QMutex mutex;
    static QHash<QString, NodePtr> cache;
    QMutexLocker lock(&mutex);
    if (const auto it = cache.constFind(name); it != cache.constEnd())
        return *it;
    QFile file(resourcePath(name));
    NodePtr root;
    if (file.open(QIODevice::ReadOnly))
        root = readGltf(file.readAll());
    // A failed read is stored as null too, so a missing scene is not looked up again.
    cache.insert(name, root);
    return root;
}

// A file that cannot be opened or is not a JSON array gives no pairs, and entries without exactly
// two values are passed over.
std::vector<std::pair<int, int>> readPairs(const QString& path)
{
    std::vector<std::pair<int, int>> pairs;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return pairs;
    const auto array = QJsonDocument::fromJson(file.readAll()).array();
    for (const auto& entry : array) {
        const auto pair = entry.toArray();
        if (pair.size() == 2)
            pairs.emplace_back(pair[0].toInt(), pair[1].toInt());
    }
    return pairs;
}

} // namespace

const char* sceneName(PortraitSimplification3DModel model)
{
    return model == PortraitSimplification3DModel::detailed ? detailedHeadScene : simpleHeadScene;
}

// Wraps the scene's top nodes in a new unnamed root. The error text is set only when parsing
// fails; a document without scenes gives an empty root, not null.
NodePtr readGltf(const QByteArray& document, QString* error)
{
    tinygltf::TinyGLTF reader;
    tinygltf::Model model;
    std::string err, warn;
    if (!reader.LoadASCIIFromString(&model, &err, &warn, document.constData(), unsigned(document.size()), "")) {
        if (error)
            *error = QString::fromStdString(err);
        return nullptr;
    }
    auto root = Node::make();
    // tinygltf reports an unset default scene as a negative number, and the first scene is used
    // then.
    const int sceneIndex = model.defaultScene >= 0 ? model.defaultScene : 0;
    if (sceneIndex < int(model.scenes.size()))
        for (int index : model.scenes[std::size_t(sceneIndex)].nodes)
            if (auto node = readNode(model, index, 0))
                root->addChildNode(node);
    return root;
}

NodePtr loadScene(const QString& name)
{
    const NodePtr scene = cachedScene(name);
    return scene ? scene->clone() : nullptr;
}

// Both tables are read on the first call, whichever model is asked for, and live until the program
// ends, so the reference stays valid.
const std::vector<std::pair<int, int>>& selectableVertexPairs(PortraitSimplification3DModel model)
{
    static const auto simple = readPairs(QStringLiteral(":/head3d/head_simplified_low.pairs.json"));
    static const auto detailed = readPairs(QStringLiteral(":/head3d/head_simplified_high.pairs.json"));
    return model == PortraitSimplification3DModel::detailed ? detailed : simple;
}

// The picture is decoded and converted once; later calls return a QImage that shares its pixels
// until someone changes them.
QImage perspectiveFifthPicture()
{
    static const QImage picture = QImage(QStringLiteral(":/head3d/perspective-fifth.png")).convertToFormat(QImage::Format_ARGB32);
    return picture;
}

} // namespace quillmere::head3d::SceneAssets
