/*
 * Draws a node tree into a picture on the CPU and finds the triangles under a screen point.
 * renderLayer gathers the visible geometry and lights, turns the meshes into screen triangles
 * sorted into bands of rows, and runs its passes over those bands on several threads. The order
 * matters: colour and outline both read what the depth pass left. Within a pass the bands write
 * separate rows, so pixels need no locks. The result is a layer cut to the area the geometry can
 * reach, which placeInto or toFrame sets into the full frame. ViewProjection holds the camera for
 * drawing and hit testing alike.
 */
#include "head3d/SoftwareRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <cmath>
#include <limits>
#include <numbers>
#include <thread>

namespace quillmere::head3d {

namespace {

// buildTriangles sorts triangles into bins by this height and the passes find their bin as y0 /
// bandHeight, so bins and bands must share this number.
constexpr int bandHeight = 32;

// Helper threads kept between frames: starting threads for every pass of every frame cost
// more than the passes themselves at a finger's pace. One frame uses the pool at a time; a
// frame rendered meanwhile on another thread runs its bands on that thread alone.
class BandPool
{
public:
    // A function-local static is built on first use, safely even if two threads arrive together,
    // and its destructor joins the workers when the program ends.
    static BandPool& shared()
    {
        static BandPool pool;
        return pool;
    }

    ~BandPool()
    {
        {
            // The flag is set under the mutex: otherwise a worker that had just tested it but was
            // not yet asleep could miss the wake-up, and the join would wait for ever.
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        for (auto& t : m_workers)
            t.join();
    }

    // Runs `run` on the calling thread and on up to `helpers` pool threads; returns when all
    // have finished. False when the pool is busy with another frame.
    bool run(int helpers, const std::function<void()>& run)
    {
        // m_job stays locked until this function returns and marks the pool as taken. m_mutex
        // guards the shared fields for short stretches, so the workers can get at them while the
        // job runs.
        std::unique_lock job(m_job, std::try_to_lock);
        if (!job.owns_lock())
            return false;
        {
            std::lock_guard lock(m_mutex);
            helpers = std::min(helpers, maxHelpers);
            // The pool grows to the largest number asked for and does not shrink. A new worker
            // cannot read m_generation before this block releases the mutex, which is after the
            // increment, so it sees a change from its own 0 and joins this job.
            while (int(m_workers.size()) < helpers)
                m_workers.emplace_back([this, index = int(m_workers.size())] { loop(index); });
            // Points at the caller's function object without copying it. That holds because this
            // function returns only after the helpers have finished with it.
            m_task = &run;
            m_wanted = helpers;
            m_busy = helpers;
            ++m_generation;
        }
        m_wake.notify_all();
        // The calling thread takes a share of the work itself, so a job with 3 helpers runs on 4
        // threads.
        run();
        std::unique_lock lock(m_mutex);
        // m_busy counts helpers that have not finished. The predicate covers the case where they
        // were done before this wait began, and also spurious wake-ups.
        m_done.wait(lock, [this] { return m_busy == 0; });
        m_task = nullptr;
        return true;
    }

private:
    // With the calling thread this makes at most 16 threads on one frame.
    static constexpr int maxHelpers = 15;

    void loop(int index)
    {
        // The last job this worker has noticed. Comparing generations instead of reading a flag
        // keeps a quick worker from running the same job twice.
        unsigned seen = 0;
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [&] { return m_stopping || m_generation != seen; });
            if (m_stopping)
                return;
            seen = m_generation;
            // A pool grown to 7 workers may get a job for 3: workers 3 to 6 note the generation
            // and go back to sleep, and they are not counted in m_busy.
            if (index >= m_wanted)
                continue;
            const std::function<void()>* task = m_task;
            // The task runs without the mutex, or the helpers would work one after another. The
            // pointer was copied while the lock was held.
            lock.unlock();
            (*task)();
            lock.lock();
            if (--m_busy == 0)
                m_done.notify_one();
        }
    }

    std::mutex m_job;
    std::mutex m_mutex;
    std::condition_variable m_wake, m_done;
    std::vector<std::thread> m_workers;
    const std::function<void()>* m_task = nullptr;
    unsigned m_generation = 0;
    int m_wanted = 0;
    int m_busy = 0;
    bool m_stopping = false;
};

// Runs `work(firstRow, endRow)` over bands of rows on up to `threads` threads.
template <class Work>
void parallelBands(int rows, int threads, const Work& work)
{
    // Rounds up so that a short last band is kept: 100 rows give (100 + 31) / 32 = 4 bands, the
    // last covering rows 96 to 99.
    const int bands = (rows + bandHeight - 1) / bandHeight;
    // Threads draw band numbers from this counter, so one that gets cheap bands simply takes more
    // of them. Each number is handed out once.
    std::atomic<int> next{0};
    const std::function<void()> run = [&] {
        for (int b = next++; b < bands; b = next++)
            work(b * bandHeight, std::min(rows, (b + 1) * bandHeight));
    };
    // One thread fewer than the job can use, as the caller is the remaining one: 8 threads and 4
    // bands give 3 helpers. With no helpers, or a busy pool, the same loop runs here and still
    // goes band by band.
    const int helpers = std::min(threads, bands) - 1;
    if (helpers <= 0 || !BandPool::shared().run(helpers, run))
        run();
}

int threadCount(const RenderOptions& options)
{
    if (options.threads > 0)
        return options.threads;
    // hardware_concurrency may return 0 when the count is unknown, hence the lower limit of 1.
    return std::max(1, int(std::thread::hardware_concurrency()));
}

// One node to draw, with what its ancestors contribute already worked in. The node pointer is not
// owning, so the scene has to stay alive and unchanged while the frame is drawn.
struct DrawItem
{
    Node* node = nullptr;
    glm::mat4 world{1};
    float opacity = 1;
    // Model items fill the depth and face buffers that the outline is drawn from. Other items are
    // coloured but get no outline.
    bool isModel = false;
    bool isTransparent = false;
};

bool inCategories(const Node& node, unsigned include, unsigned exclude)
{
    // A node belongs to the categories of itself and its ancestors: the head's meshes sit
    // below the node that carries the head's category.
    bool included = false;
    // The walk goes on to the root even after a match, because an excluded category further up
    // overrules an included one below it.
    for (const Node* n = &node; n; n = n->parent()) {
        if (n->categoryBitMask & exclude)
            return false;
        if (n->categoryBitMask & include)
            included = true;
    }
    return included;
}

// Decides the drawing group, not the blending. An opaque picture stored with an alpha channel
// counts as transparent too, and is then drawn after the opaque items.
bool isMaterialTransparent(const Material& m, float opacity)
{
    return opacity < 0.999f || m.transparency < 0.999f || m.diffuse.a < 0.999f || !m.transparentTexture.isNull()
           || (!m.diffuseTexture.isNull() && m.diffuseTexture.hasAlphaChannel());
}

// Walks the tree from the root, passing transform and opacity downwards, and returns the nodes
// with vertices in drawing order.
std::vector<DrawItem> collectItems(const NodePtr& root, const RenderOptions& options)
{
    std::vector<DrawItem> items;
    std::function<void(Node&, const glm::mat4&, float)> walk = [&](Node& node, const glm::mat4& parent, float opacity) {
        // Returning here drops the whole subtree, so a visible child of a hidden node is not
        // drawn.
        if (node.isHidden)
            return;
        const glm::mat4 world = parent * node.localTransform();
        // Opacity multiplies down the tree: a child at 0.5 under a parent at 0.5 is drawn at 0.25.
        // At zero the subtree is skipped, as nothing below could show.
        const float o = opacity * node.opacity;
        if (o <= 0)
            return;
        if (node.geometry && !node.geometry->positions().empty()) {
            DrawItem item;
            item.node = &node;
            item.world = world;
            item.opacity = o;
            item.isModel = inCategories(node, options.modelIncludeMask, options.modelExcludeMask);
            // One transparent material moves the whole node into the transparent group, since
            // nodes are sorted as units and their elements are not split up.
            for (const auto& m : node.geometry->materials())
                item.isTransparent = item.isTransparent || isMaterialTransparent(*m, o);
            items.push_back(item);
        }
        for (const auto& child : node.children())
            walk(*child, world, o);
    };
    walk(*root, glm::mat4(1), 1);
    // Opaque first, then transparent, each by rendering order, otherwise as found.
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.isTransparent != b.isTransparent)
            return !a.isTransparent;
        return a.node->renderingOrder < b.node->renderingOrder;
    });
    return items;
}

// A triangle ready for the rasteriser: plane equations over the pixel grid of the layer.
struct RasterTriangle
{
    // Pixel coordinates counted from the layer's top left corner, not the frame's.
    float x[3], y[3];
    // 1/w changes linearly across the screen, which w itself does not, so it can be interpolated
    // with a plane. A larger value is nearer to the eye.
    float invW[3];
    // Texture coordinates divided by w, for the same reason. The colour pass divides by the
    // interpolated 1/w to get them back.
    glm::vec2 uvOverW[3];
    // Twice the signed area in pixels. Its sign tells which way round the corners run, and
    // rasterise needs that to know the inside of an edge.
    float area = 0;
    // The rows whose pixel centres the triangle can cover, both ends included. The defaults
    // describe an empty range.
    int minY = 0, maxY = -1;
    // Affine planes: value = a + bx·x + by·y at pixel centres.
    glm::vec3 invWPlane{0};
    glm::vec3 uPlane{0}, vPlane{0};
    glm::vec4 colour{0}; // premultiplied, for untextured materials
    // Lit, untextured faces: the light's colour across the face, from its corners, so that
    // the triangles of one plane meet without a seam.
    bool hasLightPlanes = false;
    glm::vec3 redPlane{0}, greenPlane{0}, bluePlane{0};
    // Points into the node's geometry, as a triangle does not own its material.
    const Material* material = nullptr;
    const QImage* texture = nullptr; // diffuse or transparent texture, ARGB32
    // True when the picture supplies alpha alone and the colour comes from the material.
    bool textureIsTransparency = false;
    float alphaScale = 1;
    glm::vec3 viewNormal{0, 0, 1};
    bool isModel = false;
    int itemOrder = 0;
};

// Needs corners that are not in one line, since det is divided by; callers test the area first.
// For corners (0,0), (10,0), (0,10) with values 1, 3, 5 it gives a = 1, bx = 0.2, by = 0.4, so the
// value at (5,5) is 1 + 1 + 2 = 4.
glm::vec3 plane(const RasterTriangle& t, const float v[3])
{
    // Solve a + bx x + by y = v at the three vertices.
    const float x10 = t.x[1] - t.x[0], y10 = t.y[1] - t.y[0];
    const float x20 = t.x[2] - t.x[0], y20 = t.y[2] - t.y[0];
    const float det = x10 * y20 - x20 * y10;
    const float v10 = v[1] - v[0], v20 = v[2] - v[0];
    const float bx = (v10 * y20 - v20 * y10) / det;
    const float by = (x10 * v20 - x20 * v10) / det;
    return {v[0] - bx * t.x[0] - by * t.y[0], bx, by};
}

struct ClipVertex
{
    glm::vec4 clip;
    glm::vec2 uv;
};

// Keeps the part of a triangle in front of the near plane (z + w >= 0 in clip space).
int clipNear(const ClipVertex in[3], ClipVertex out[4])
{
    // Walks the edges in order, so the winding is kept. A triangle wholly behind the plane gives 0
    // vertices, one with a single corner cut off gives 4, which is why `out` has room for four.
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        const ClipVertex& a = in[i];
        const ClipVertex& b = in[(i + 1) % 3];
        const float da = a.clip.z + a.clip.w, db = b.clip.z + b.clip.w;
        if (da >= 0)
            out[n++] = a;
        if ((da >= 0) != (db >= 0)) {
            // The distances have opposite signs here, so the divisor cannot be zero. With da = 3
            // and db = -1 the crossing lies at t = 3/4 of the way from a to b.
            const float t = da / (da - db);
            out[n++] = {a.clip + (b.clip - a.clip) * t, a.uv + (b.uv - a.uv) * t};
        }
    }
    return n;
}

glm::vec3 shade(const Material& m, const glm::vec3& worldPoint, const glm::vec3& worldNormal,
                const std::vector<std::pair<Node*, Light*>>& lights)
{
    // White light leaves an unlit material's own colour unchanged in litColour.
    if (m.lightingModel == LightingModel::constant)
        return glm::vec3(1);
    glm::vec3 light(0);
    for (const auto& [node, l] : lights) {
        // An intensity of 1000 is full strength, so 500 adds half of the light's colour. Distance
        // to the lamp does not weaken it.
        const auto strength = float(l->intensity / 1000.0);
        // Ambient light has no direction and skips the angle terms. Other types are treated as
        // spots below.
        if (l->type == LightType::ambient) {
            light += l->colour * strength;
            continue;
        }
        const glm::vec3 lp = node->worldPosition();
        const glm::vec3 toLight = glm::normalize(lp - worldPoint);
        // Plain Lambert: planes turned away from the light fall to the ambient light alone, so
        // the light and shadow shapes read as on a plaster head under one lamp.
        const float lambert = std::max(0.0f, glm::dot(worldNormal, toLight));
        // The spot looks along its node's -z axis.
        const glm::vec3 axis = glm::normalize(node->worldOrientation() * glm::vec3(0, 0, -1));
        // toLight points from the surface to the lamp; negated, it is the direction of the beam
        // and can be compared with the axis.
        const float cosAngle = glm::dot(-toLight, axis);
        // The angles are full cone widths in degrees: dividing by 360 instead of 180 halves them
        // on the way to radians, so 60 becomes pi/6, which is 30 degrees either side of the axis.
        const auto cosInner = float(std::cos(l->spotInnerAngle * std::numbers::pi / 360));
        const auto cosOuter = float(std::cos(l->spotOuterAngle * std::numbers::pi / 360));
        float cone = 1;
        // A wider angle has a smaller cosine, so values at or below cosOuter are outside. When
        // both cones are equal the smoothstep branch cannot be reached, which avoids its division
        // by zero.
        if (cosAngle <= cosOuter)
            cone = 0;
        else if (cosAngle < cosInner)
            cone = glm::smoothstep(cosOuter, cosInner, cosAngle);
        light += l->colour * strength * lambert * cone;
    }
    return light;
}

// Light adds up in linear terms, and the screen shows sRGB: without the conversion a face lit
// at a third of full strength would show near black, and the planes would all read as one
// dark grey however the light is placed.
float linearToSrgb(float c)
{
    c = std::clamp(c, 0.0f, 1.0f);
    return c <= 0.0031308f ? 12.92f * c : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

glm::vec3 litColour(const Material& m, const glm::vec3& light)
{
    const glm::vec3 linear = glm::vec3(m.diffuse) * light;
    // Constant materials are taken as screen colours already and skip the conversion. A lit third
    // of full strength becomes about 0.61 on screen.
    const glm::vec3 shown = m.lightingModel == LightingModel::constant
                                ? linear
                                : glm::vec3(linearToSrgb(linear.r), linearToSrgb(linear.g), linearToSrgb(linear.b));
    // Emission is added after the conversion, so it counts in screen terms, and the sum is cut off
    // at white.
    return glm::min(shown + glm::vec3(m.emission), glm::vec3(1));
}

// Expects an image that is not empty, since it takes remainders by width and height, and 32-bit
// pixels, since it reads them as QRgb.
glm::vec4 sampleTexture(const QImage& image, float u, float v)
{
    // Bilinear, repeating; the picture is ARGB32 (straight alpha).
    const int w = image.width(), h = image.height();
    // Taking away the floor wraps the coordinates, so 1.25 and -0.75 both read at 0.25. The half
    // moves from texel edges to texel centres.
    const float fx = (u - std::floor(u)) * w - 0.5f, fy = (v - std::floor(v)) * h - 0.5f;
    const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
    const float tx = fx - x0, ty = fy - y0;
    glm::vec4 sum(0);
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
            // The remainder of a negative number is negative in C++, hence the added width. In a
            // picture 4 wide, u = 0 gives fx = -0.5 and x0 = -1, which wraps to column 3 and mixes
            // evenly with column 0.
            const int x = ((x0 + i) % w + w) % w, y = ((y0 + j) % h + h) % h;
            const QRgb p = reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
            const float weight = (i ? tx : 1 - tx) * (j ? ty : 1 - ty);
            sum += weight * glm::vec4(qRed(p), qGreen(p), qBlue(p), qAlpha(p)) / 255.0f;
        }
    return sum;
}

inline void blend(QRgb& dst, const glm::vec4& src)
{
    // Premultiplied source over premultiplied destination.
    auto c = [](float v) { return int(std::clamp(v + 0.5f, 0.0f, 255.0f)); };
    // A shortcut with the same result as the full formula, since an all-zero pixel contributes
    // nothing.
    if (dst == 0) { // nothing under it yet, as on most of the head's pixels
        dst = qRgba(c(src.r * 255), c(src.g * 255), c(src.b * 255), c(src.a * 255));
        return;
    }
    // What is left of the pixel beneath. Half-transparent black over opaque white gives 0 + 255 *
    // 0.5 = 127.5 for red, stored as 128, and alpha stays 255.
    const float k = 1 - src.a;
    const float r = src.r * 255 + qRed(dst) * k;
    const float g = src.g * 255 + qGreen(dst) * k;
    const float b = src.b * 255 + qBlue(dst) * k;
    const float a = src.a * 255 + qAlpha(dst) * k;
    dst = qRgba(c(r), c(g), c(b), c(a));
}

// Calls `pixel(x, y)` for every pixel centre of the triangle within rows [y0, y1).
template <class Pixel>
void rasterise(const RasterTriangle& t, int width, int y0, int y1, const Pixel& pixel)
{
    // The triangle's rows cut to the caller's band, so a triangle listed in several bands is drawn
    // piece by piece without overlap.
    const int from = std::max(y0, t.minY), to = std::min(y1 - 1, t.maxY);
    // Turns the edge tests round for triangles that run the other way, so both windings fill.
    const float s = t.area > 0 ? 1.0f : -1.0f;
    for (int y = from; y <= to; ++y) {
        const float yc = y + 0.5f;
        // The row starts unbounded and the three edges narrow it to the stretch [lo, hi] that lies
        // inside all of them. This saves testing the pixels of a bounding box one by one.
        float lo = -std::numeric_limits<float>::infinity(), hi = std::numeric_limits<float>::infinity();
        bool empty = false;
        for (int e = 0; e < 3; ++e) {
            const float xa = t.x[e], ya = t.y[e], xb = t.x[(e + 1) % 3], yb = t.y[(e + 1) % 3];
            // s * ((xb - xa)(y - ya) - (yb - ya)(x - xa)) >= 0
            const float A = s * ((xb - xa) * (yc - ya) + (yb - ya) * xa);
            // The edge condition is rewritten as A + B * x >= 0. Its zero at -A / B bounds the row
            // from the left if B is positive and from the right if negative; a level edge has B =
            // 0 and either admits the row or rejects it.
            const float B = -s * (yb - ya);
            if (B > 0)
                lo = std::max(lo, -A / B);
            else if (B < 0)
                hi = std::min(hi, -A / B);
            else if (A < 0)
                empty = true;
        }
        if (empty || lo > hi)
            continue;
        // The first and last pixels whose centres lie within the stretch: lo = 2.3 and hi = 5.7
        // give columns 2 to 5, with centres at 2.5 to 5.5. The ends are then cut to the layer.
        const int xs = std::max(0, int(std::ceil(lo - 0.5f)));
        const int xe = std::min(width - 1, int(std::floor(hi - 0.5f)));
        for (int x = xs; x <= xe; ++x)
            pixel(x, y);
    }
}

// Working buffers with one entry per pixel or per row. They hold leftovers from the frame before,
// so a pass has to write a value before another reads it.
struct Scratch
{
    std::vector<float> modelDepth, sceneDepth, strength, across;
    std::vector<int> modelFace;
    // Per row, the columns [first, last] where the model is (first > last: none), and where
    // the outline may be.
    std::vector<int> modelFirst, modelLast, edgeFirst, edgeLast;

    void resize(std::size_t pixels, int rows)
    {
        for (auto* v : {&modelDepth, &sceneDepth, &strength, &across})
            v->resize(pixels);
        modelFace.resize(pixels);
        for (auto* v : {&modelFirst, &modelLast, &edgeFirst, &edgeLast})
            v->resize(std::size_t(rows));
    }
};

struct Frame
{
    QRect rect; // the layer within the full frame
    std::vector<RasterTriangle> triangles;
    // Filled in ascending triangle index, which is the drawing order. Blending relies on that
    // order within a band.
    std::vector<std::vector<int>> bins; // triangle indices per band, in drawing order
};

// Takes the items to world space, clips, culls and lights their triangles, and appends what can be
// seen to the frame with its interpolation planes. Then it sorts them into bands. Everything the
// rasterising passes need is settled here, on one thread.
void buildTriangles(Frame& frame, const std::vector<DrawItem>& items, const ViewProjection& camera,
                    const std::vector<std::pair<Node*, Light*>>& lights, std::vector<QImage>& textures)
{
    const glm::mat4 viewProjection = camera.projection * camera.view;
    const float W = float(camera.size.width()), H = float(camera.size.height());
    const float ox = float(frame.rect.x()), oy = float(frame.rect.y());
    textures.reserve(items.size() * 2);
    int order = 0;
    for (const auto& item : items) {
        const Geometry& g = *item.node->geometry;
        const glm::mat4 mvp = viewProjection * item.world;
        // The inverse transpose keeps normals at right angles to their surface when a node is
        // scaled unevenly, where the plain matrix would tilt them.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.world)));
        // A mirroring transform reverses the winding, and with it the cross product. The flag
        // turns the geometric normal back outwards.
        const bool mirrored = glm::determinant(glm::mat3(item.world)) < 0;
        const auto& pos = g.positions();
        const auto& uvs = g.uvs();
        const auto& normals = g.normals();
        std::vector<glm::vec4> clip(pos.size());
        for (std::size_t i = 0; i < pos.size(); ++i)
            clip[i] = mvp * glm::vec4(pos[i], 1);
        for (const auto& element : g.elements()) {
            const Material& m = *g.materialFor(element);
            const QImage* texture = nullptr;
            bool textureIsTransparency = false;
            // A diffuse texture takes precedence; the transparency texture is sampled when there
            // is no diffuse one.
            const QImage& source = !m.diffuseTexture.isNull() ? m.diffuseTexture : m.transparentTexture;
            if (!source.isNull()) {
                // sampleTexture needs this format. A picture already in it is shared instead of
                // copied, as QImage copies on write.
                textures.push_back(source.format() == QImage::Format_ARGB32 ? source
                                                                             : source.convertToFormat(QImage::Format_ARGB32));
                texture = &textures.back();
                textureIsTransparency = m.diffuseTexture.isNull();
            }
            const float alpha = m.diffuse.a * m.transparency * item.opacity;
            // Indices are read in threes, and one or two left over at the end are ignored.
            for (std::size_t k = 0; k + 2 < element.indices.size(); k += 3) {
                const std::uint32_t idx[3] = {element.indices[k], element.indices[k + 1], element.indices[k + 2]};
                // An index beyond the vertices drops its triangle instead of reading past the
                // array.
                if (idx[0] >= pos.size() || idx[1] >= pos.size() || idx[2] >= pos.size())
                    continue;
                const glm::vec3 p0(item.world * glm::vec4(pos[idx[0]], 1));
                const glm::vec3 p1(item.world * glm::vec4(pos[idx[1]], 1));
                const glm::vec3 p2(item.world * glm::vec4(pos[idx[2]], 1));
                glm::vec3 geometric = glm::cross(p1 - p0, p2 - p0);
                // Corners in one line have no normal, and normalising a zero vector would spread
                // NaN through the shading.
                if (glm::length(geometric) < 1e-12f)
                    continue;
                geometric = glm::normalize(mirrored ? -geometric : geometric);
                // Flat facets: one normal per triangle, the mean of its vertices' normals, so the
                // two triangles of a facet shade and outline as one plane.
                glm::vec3 worldNormal = geometric;
                // Vertex normals are used when there is one per vertex. If they are missing or
                // cancel each other out, the geometric normal stands.
                if (normals.size() == pos.size()) {
                    const glm::vec3 n = normalMatrix * (normals[idx[0]] + normals[idx[1]] + normals[idx[2]]);
                    if (glm::length(n) > 1e-6f)
                        worldNormal = glm::normalize(n);
                }

                ClipVertex in[3];
                for (int v = 0; v < 3; ++v)
                    in[v] = {clip[idx[v]], idx[v] < uvs.size() ? uvs[idx[v]] : glm::vec2(0)};
                ClipVertex poly[4];
                const int n = clipNear(in, poly);
                // Nothing is left in front of the near plane. For the rest w is positive, so the
                // divisions below are sound.
                if (n < 3)
                    continue;
                // Facing: the eye's side of the face's plane.
                const glm::vec3 eye = glm::vec3(glm::inverse(camera.view)[3]);
                // Facing is decided in world space from the triangle's true plane, not from the
                // averaged normal, which may lean away from it.
                const bool facesEye = glm::dot(geometric, eye - p0) > 0;
                if (!facesEye && !m.doubleSided)
                    continue;
                // A double-sided face seen from behind is lit on the side the eye sees.
                const glm::vec3 litNormal = facesEye ? worldNormal : -worldNormal;
                const glm::vec3 centroid = (p0 + p1 + p2) / 3.0f;
                // One light value at the middle of the face. It colours the triangle where the
                // gradient from the corners cannot be used.
                const glm::vec3 light = shade(m, centroid, litNormal, lights);
                const glm::vec3 rgb = litColour(m, light);
                const glm::vec3 viewNormal = glm::normalize(glm::mat3(camera.view) * litNormal);
                // The light at the corners, for lit faces wholly in front of the eye.
                RasterTriangle corners;
                glm::vec3 cornerRgb[3];
                bool lightAcross = m.lightingModel != LightingModel::constant && !texture;
                const glm::vec3 ps[3] = {p0, p1, p2};
                // The corners come from the whole triangle before clipping, so the pieces cut from
                // it share one gradient.
                for (int v = 0; v < 3 && lightAcross; ++v) {
                    const glm::vec4 c = clip[idx[v]];
                    // A corner at or behind the eye's plane has no usable screen position, so the
                    // face falls back to the single colour.
                    if (c.w <= 1e-6f) {
                        lightAcross = false;
                        break;
                    }
                    corners.x[v] = (c.x / c.w + 1) / 2 * W - ox;
                    corners.y[v] = (1 - c.y / c.w) / 2 * H - oy;
                    cornerRgb[v] = litColour(m, shade(m, ps[v], litNormal, lights));
                }
                if (lightAcross) {
                    const float det = (corners.x[1] - corners.x[0]) * (corners.y[2] - corners.y[0])
                                      - (corners.x[2] - corners.x[0]) * (corners.y[1] - corners.y[0]);
                    // Seen almost edge-on, the corners nearly line up on the screen and plane()
                    // would divide by next to nothing.
                    lightAcross = std::abs(det) > 1e-6f;
                }
                glm::vec3 lightPlanes[3];
                if (lightAcross)
                    for (int k = 0; k < 3; ++k) {
                        const float values[3] = {cornerRgb[0][k], cornerRgb[1][k], cornerRgb[2][k]};
                        lightPlanes[k] = plane(corners, values);
                    }

                // Splits the clipped polygon into triangles around its first vertex: four vertices
                // give (0, 1, 2) and (0, 2, 3), three give the triangle itself.
                for (int fan = 1; fan + 1 < n; ++fan) {
                    const ClipVertex* vs[3] = {&poly[0], &poly[fan], &poly[fan + 1]};
                    RasterTriangle t;
                    for (int v = 0; v < 3; ++v) {
                        const glm::vec4 c = vs[v]->clip;
                        const float iw = 1.0f / c.w;
                        // From -1…1 to pixels, then relative to the layer: with W = 200, a value
                        // of 0.5 lands at 150. The y axis is turned round because rows count
                        // downwards.
                        t.x[v] = (c.x * iw + 1) / 2 * W - ox;
                        t.y[v] = (1 - c.y * iw) / 2 * H - oy;
                        t.invW[v] = iw;
                        t.uvOverW[v] = vs[v]->uv * iw;
                    }
                    t.area = (t.x[1] - t.x[0]) * (t.y[2] - t.y[0]) - (t.x[2] - t.x[0]) * (t.y[1] - t.y[0]);
                    // Too thin to define planes, and it would cover practically no pixel centre.
                    if (std::abs(t.area) < 1e-8f)
                        continue;
                    const float minY = std::min({t.y[0], t.y[1], t.y[2]});
                    const float maxY = std::max({t.y[0], t.y[1], t.y[2]});
                    // Keeps rows whose centres lie inside: a triangle from y = 2.3 to 5.7 gets
                    // rows 2 to 5. One that slips between two centres ends up with minY above maxY
                    // and is dropped.
                    t.minY = std::max(0, int(std::ceil(minY - 0.5f)));
                    t.maxY = std::min(frame.rect.height() - 1, int(std::floor(maxY - 0.5f)));
                    if (t.minY > t.maxY)
                        continue;
                    const float maxX = std::max({t.x[0], t.x[1], t.x[2]}), minX = std::min({t.x[0], t.x[1], t.x[2]});
                    if (maxX < 0 || minX > frame.rect.width())
                        continue;
                    // Planes are built in layer coordinates, so the passes evaluate them at x +
                    // 0.5 and y + 0.5 of the layer.
                    t.invWPlane = plane(t, t.invW);
                    if (texture) {
                        const float us[3] = {t.uvOverW[0].x, t.uvOverW[1].x, t.uvOverW[2].x};
                        const float vs2[3] = {t.uvOverW[0].y, t.uvOverW[1].y, t.uvOverW[2].y};
                        t.uPlane = plane(t, us);
                        t.vPlane = plane(t, vs2);
                    }
                    t.colour = glm::vec4(rgb * alpha, alpha);
                    t.material = &m;
                    t.texture = texture;
                    t.textureIsTransparency = textureIsTransparency;
                    t.alphaScale = alpha;
                    t.viewNormal = viewNormal;
                    t.isModel = item.isModel;
                    t.itemOrder = order;
                    // Colour is multiplied by alpha here because blend expects premultiplied
                    // input.
                    t.colour = glm::vec4(rgb * alpha, alpha);
                    t.hasLightPlanes = lightAcross;
                    if (lightAcross) {
                        t.redPlane = lightPlanes[0];
                        t.greenPlane = lightPlanes[1];
                        t.bluePlane = lightPlanes[2];
                    }
                    frame.triangles.push_back(t);
                }
            }
        }
        ++order;
    }
    const int bands = (frame.rect.height() + bandHeight - 1) / bandHeight;
    frame.bins.assign(std::size_t(std::max(bands, 0)), {});
    // A triangle is listed in each band it touches: rows 20 to 70 put it in bands 0, 1 and 2. A
    // pass then looks at its own band's list and not at the whole scene.
    for (int i = 0; i < int(frame.triangles.size()); ++i) {
        const auto& t = frame.triangles[std::size_t(i)];
        for (int b = t.minY / bandHeight; b <= t.maxY / bandHeight && b < bands; ++b)
            frame.bins[std::size_t(b)].push_back(i);
    }
}

// Returns the part of the frame the items can touch, from the corners of their bounding boxes. It
// may be larger than needed but encloses what is drawn, so the buffers can be cut down to it.
QRect projectedBounds(const std::vector<DrawItem>& items, const ViewProjection& camera, int margin)
{
    const QRect whole(QPoint(0, 0), camera.size);
    const glm::mat4 viewProjection = camera.projection * camera.view;
    float minX = std::numeric_limits<float>::max(), minY = minX, maxX = -minX, maxY = -minX;
    for (const auto& item : items) {
        const glm::vec3 lo = item.node->geometry->boundsMin(), hi = item.node->geometry->boundsMax();
        for (int i = 0; i < 8; ++i) {
            // The three bits of i pick low or high per axis: i = 5 is binary 101 and gives high x,
            // low y, high z.
            const glm::vec3 corner(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
            const glm::vec4 c = viewProjection * item.world * glm::vec4(corner, 1);
            if (c.w <= 1e-6f)
                return whole; // crosses the eye's plane: take the whole frame
            const float x = (c.x / c.w + 1) / 2 * camera.size.width();
            const float y = (1 - c.y / c.w) / 2 * camera.size.height();
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    if (items.empty())
        return {};
    // Rounded outwards and widened by the margin, which leaves room for the outline beyond the
    // head's edge. A QRect built from two points includes both.
    const QRect r(QPoint(int(std::floor(minX)) - margin, int(std::floor(minY)) - margin),
                  QPoint(int(std::ceil(maxX)) + margin, int(std::ceil(maxY)) + margin));
    return r.intersected(whole);
}

} // namespace

// Builds the view and projection for one picture size. The hit test has to use the same size and
// point of view as the drawing, or points will not match pixels.
ViewProjection ViewProjection::make(const NodePtr& sceneRoot, const NodePtr& pointOfView, QSize size)
{
    ViewProjection vp;
    vp.size = size;
    // Without a camera on the point of view, the default camera's settings apply.
    Camera camera;
    if (pointOfView && pointOfView->camera)
        camera = *pointOfView->camera;
    if (pointOfView) {
        // The camera looks along its node's -z; scale does not shape the view.
        const glm::mat4 world = pointOfView->worldTransform();
        const glm::vec3 eye(world[3]);
        const glm::quat q = pointOfView->worldOrientation();
        // The view is built from position and orientation alone, which keeps a scaled parent node
        // from stretching the picture.
        vp.view = glm::lookAt(eye, eye + q * glm::vec3(0, 0, -1), q * glm::vec3(0, 1, 0));
    }
    double zNear = camera.zNear, zFar = camera.zFar;
    if (camera.automaticallyAdjustsZRange && sceneRoot) {
        // Fit the depth range to the visible geometry, seen from the camera.
        double nearest = std::numeric_limits<double>::max(), farthest = 0;
        bool any = false;
        sceneRoot->enumerate([&](Node& node) {
            if (node.isHidden)
                return false;
            if (node.geometry && !node.geometry->positions().empty()) {
                const glm::mat4 m = vp.view * node.worldTransform();
                const glm::vec3 lo = node.geometry->boundsMin(), hi = node.geometry->boundsMax();
                for (int i = 0; i < 8; ++i) {
                    const glm::vec3 corner(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
                    // The camera looks along -z in view space, so the sign is turned to make depth
                    // positive in front of it.
                    const double depth = -(m * glm::vec4(corner, 1)).z;
                    nearest = std::min(nearest, depth);
                    farthest = std::max(farthest, depth);
                    any = true;
                }
            }
            return true;
        });
        // Leaves 5 percent on both sides: depths 8 to 12 give a range of 7.6 to 12.61. If a box
        // reaches behind the camera, nearest is negative and the near plane becomes zFar / 5000,
        // since it has to stay above zero. With nothing in front, the camera's own range is kept.
        if (any && farthest > 0) {
            zFar = farthest * 1.05 + 0.01;
            zNear = std::max(nearest * 0.95, zFar / 5000);
        }
    }
    vp.zNear = zNear;
    // The projection divides by the difference of the two planes, so they must not coincide.
    vp.zFar = std::max(zFar, zNear * 1.001);
    const double aspect = size.height() > 0 ? double(size.width()) / size.height() : 1;
    vp.projection = glm::perspective(float(camera.fieldOfView() * std::numbers::pi / 180), float(aspect), float(vp.zNear),
                                     float(vp.zFar));
    return vp;
}

// Gives x and y in pixels from the top left and z as depth between 0 at the near plane and 1 at
// the far plane. The point has to be in front of the eye, as the result is divided by w.
glm::vec3 ViewProjection::project(const glm::vec3& world) const
{
    const glm::vec4 c = projection * view * glm::vec4(world, 1);
    const glm::vec3 ndc = glm::vec3(c) / c.w;
    return {(ndc.x + 1) / 2 * size.width(), (1 - ndc.y) / 2 * size.height(), (ndc.z + 1) / 2};
}

// Undoes project: feeding back its x, y and z returns the world point. Depth is not linear, so z
// has to come from project or be one of the plane values 0 and 1.
glm::vec3 ViewProjection::unproject(const glm::vec3& screen) const
{
    const glm::vec4 ndc(screen.x / size.width() * 2 - 1, 1 - screen.y / size.height() * 2, screen.z * 2 - 1, 1);
    const glm::vec4 w = glm::inverse(projection * view) * ndc;
    return glm::vec3(w) / w.w;
}

// Starts at the eye and aims at the point's place on the far plane. The direction has unit length,
// so distances measured along it are world distances.
void ViewProjection::ray(QPointF screen, glm::vec3& origin, glm::vec3& direction) const
{
    origin = glm::vec3(glm::inverse(view)[3]);
    const glm::vec3 far = unproject({float(screen.x()), float(screen.y()), 1});
    direction = glm::normalize(far - origin);
}

void RenderedLayer::placeInto(QImage& frame, QRect previous) const
{
    // Only what changes is written: the rows and columns around the layer are cleared (within
    // `previous`, the area an earlier layer covered, or everywhere when it is null) and the
    // layer is copied in, row by row.
    const QRect whole = frame.rect();
    // An empty placement has bottom -1, so the loop below treats the rows as lying outside the
    // layer and clears them entirely.
    const QRect placed = image.isNull() ? QRect() : QRect(offset, image.size()).intersected(whole);
    const QRect clear = previous.isNull() ? whole : previous.intersected(whole);
    auto* bits = reinterpret_cast<QRgb*>(frame.bits());
    // Row length in pixels, from the image's own byte count, so padding at the end of a row is
    // respected.
    const auto stride = std::size_t(frame.bytesPerLine() / 4);
    for (int y = clear.top(); y <= clear.bottom(); ++y) {
        QRgb* line = bits + std::size_t(y) * stride;
        // A row without any of the layer is cleared across the old area. QRect's right edge is
        // inclusive, hence the + 1.
        if (y < placed.top() || y > placed.bottom()) {
            std::fill(line + clear.left(), line + clear.right() + 1, 0u);
            continue;
        }
        // With an old area of columns 10 to 50 and a layer at 30 to 70, columns 10 to 29 are
        // cleared here. The rest is overwritten by the copy below, so no pixel is written twice.
        if (clear.left() < placed.left())
            std::fill(line + clear.left(), line + placed.left(), 0u);
        if (clear.right() > placed.right())
            std::fill(line + placed.right() + 1, line + clear.right() + 1, 0u);
    }
    if (placed.isEmpty())
        return;
    const QImage source = image.format() == QImage::Format_ARGB32_Premultiplied
                              ? image
                              : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = placed.top(); y <= placed.bottom(); ++y) {
        // The part that falls outside the frame is skipped: an offset of -5 starts reading at the
        // layer's column 5.
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y - offset.y())) + (placed.left() - offset.x());
        std::copy(from, from + placed.width(), bits + std::size_t(y) * stride + placed.left());
    }
}

QImage RenderedLayer::toFrame() const
{
    QImage frame(frameSize, QImage::Format_ARGB32_Premultiplied);
    if (frame.isNull())
        return frame;
    // A new QImage has undefined contents. The null rectangle makes placeInto clear everything
    // around the layer.
    placeInto(frame, QRect());
    return frame;
}

// Runs the whole drawing and returns the covered part of the frame. When there is nothing to draw
// the image stays null while frameSize is set, so toFrame still yields a clear picture of the
// right size.
RenderedLayer SoftwareRenderer::renderLayer(const NodePtr& sceneRoot, const NodePtr& pointOfView, QSize size,
                                            const RenderOptions& options)
{
    RenderedLayer layer;
    layer.frameSize = size;
    if (!sceneRoot || size.isEmpty())
        return layer;
    const int threads = threadCount(options);
    // Runs before the camera, the items and the lights read their transforms, so that what
    // constraints change shows in this frame.
    sceneRoot->applyConstraints();
    const ViewProjection camera = ViewProjection::make(sceneRoot, pointOfView, size);
    const auto items = collectItems(sceneRoot, options);
    std::vector<std::pair<Node*, Light*>> lights;
    sceneRoot->enumerate([&](Node& node) {
        if (node.isHidden)
            return false;
        if (node.light)
            lights.emplace_back(&node, node.light.get());
        return true;
    });

    // Outline reach in pixels: thicker lines on bigger frames, so they read alike.
    int reach = 1;
    // A scale of 1 on a frame whose shorter side is 1800 gives 2 pixels; at 400 it would round to
    // 0 and is held at 1.
    if (options.outline)
        reach = std::max(1, int(std::lround(options.outline->scale * std::min(size.width(), size.height()) / 900.0)));

    Frame frame;
    // The margin holds lines that stand `reach` pixels outside the head and the extra pixel that
    // smoothing adds.
    frame.rect = projectedBounds(items, camera, reach + 2);
    if (frame.rect.isEmpty())
        return layer;
    std::vector<QImage> textures;
    buildTriangles(frame, items, camera, lights, textures);

    const int w = frame.rect.width(), h = frame.rect.height();
    const auto pixels = std::size_t(w) * std::size_t(h);
    QImage colour(w, h, QImage::Format_ARGB32_Premultiplied);
    if (colour.isNull())
        return layer;
    // The per-pixel buffers live on between frames (per calling thread): a frame only resizes them.
    thread_local Scratch scratch;
    // The passes use references taken here on the calling thread. Naming `scratch` inside a band's
    // lambda would reach the helper thread's own empty buffers, because a thread_local is not
    // captured.
    scratch.resize(pixels, h);
    auto& modelFirst = scratch.modelFirst;
    auto& modelLast = scratch.modelLast;
    auto& modelDepth = scratch.modelDepth; // 1/w of the nearest model face, 0 where none
    auto& modelFace = scratch.modelFace;   // that face's triangle, -1 where none
    auto& sceneDepth = scratch.sceneDepth;
    // Taken once before the bands start, since the non-const bits() may detach the image and the
    // threads should share one pointer.
    auto* const colourBits = reinterpret_cast<QRgb*>(colour.bits());
    const auto colourStride = std::size_t(colour.bytesPerLine() / 4);
    auto colourLine = [&](int y) { return colourBits + std::size_t(y) * colourStride; };

    // Pass 1 and 3 together: the model's depth and, per pixel, the face (hence its normal).
    parallelBands(h, threads, [&](int y0, int y1) {
        // A band clears its own rows just before it fills them. Depth 0 stands for infinitely far,
        // as 1/w is positive for drawn faces.
        std::fill(modelDepth.begin() + std::ptrdiff_t(y0) * w, modelDepth.begin() + std::ptrdiff_t(y1) * w, 0.0f);
        std::fill(modelFace.begin() + std::ptrdiff_t(y0) * w, modelFace.begin() + std::ptrdiff_t(y1) * w, -1);
        for (int y = y0; y < y1; ++y) {
            std::fill_n(colourLine(y), w, 0u);
            // An empty row gets first = w and last = -1, so the min and max below work from the
            // first pixel on.
            modelFirst[std::size_t(y)] = w;
            modelLast[std::size_t(y)] = -1;
        }
        // y0 is a multiple of bandHeight even when one thread does the work, so this is the band's
        // own bin.
        for (int i : frame.bins[std::size_t(y0 / bandHeight)]) {
            const auto& t = frame.triangles[std::size_t(i)];
            if (!t.isModel)
                continue;
            rasterise(t, w, y0, y1, [&](int x, int y) {
                const float iw = t.invWPlane.x + t.invWPlane.y * (x + 0.5f) + t.invWPlane.z * (y + 0.5f);
                const auto p = std::size_t(y) * w + x;
                modelFirst[std::size_t(y)] = std::min(modelFirst[std::size_t(y)], x);
                modelLast[std::size_t(y)] = std::max(modelLast[std::size_t(y)], x);
                // Larger 1/w is nearer. On a tie the triangle drawn first keeps the pixel.
                if (iw > modelDepth[p]) {
                    modelDepth[p] = iw;
                    modelFace[p] = i;
                }
            });
        }
        // The colour pass starts from the model's finished depth, so faces hidden by a nearer one
        // are rejected before they are shaded. It works on a copy because the outline still needs
        // the model's depth alone.
        std::copy(modelDepth.begin() + std::ptrdiff_t(y0) * w, modelDepth.begin() + std::ptrdiff_t(y1) * w,
                  sceneDepth.begin() + std::ptrdiff_t(y0) * w);
    });

    // Pass 2: the whole scene, depth-tested against the model's depth.
    parallelBands(h, threads, [&](int y0, int y1) {
        for (int i : frame.bins[std::size_t(y0 / bandHeight)]) {
            const auto& t = frame.triangles[std::size_t(i)];
            const Material& m = *t.material;
            rasterise(t, w, y0, y1, [&](int x, int y) {
                const float px = x + 0.5f, py = y + 0.5f;
                const float iw = t.invWPlane.x + t.invWPlane.y * px + t.invWPlane.z * py;
                const auto p = std::size_t(y) * w + x;
                // Equal depth passes, which lets the nearest model face through against the value
                // it wrote itself. As the first pass ignores opacity, even a see-through model
                // face hides what lies behind it from materials that read depth.
                if (m.readsFromDepthBuffer && iw < sceneDepth[p])
                    return;
                glm::vec4 c = t.colour;
                if (t.hasLightPlanes) {
                    // Clamped, because a plane evaluated at a pixel centre near the edge can run
                    // slightly past its corner values.
                    auto at = [&](const glm::vec3& q) { return std::clamp(q.x + q.y * px + q.z * py, 0.0f, 1.0f); };
                    c = glm::vec4(at(t.redPlane), at(t.greenPlane), at(t.bluePlane), 1) * t.alphaScale;
                } else if (t.texture) {
                    // Undoes the division by w. Halfway on the screen between u = 0 at w = 1 and u
                    // = 1 at w = 3, u/w is 1/6 and 1/w is 2/3, so u is 0.25 and not 0.5: the
                    // nearer half takes more of the screen.
                    const float u = (t.uPlane.x + t.uPlane.y * px + t.uPlane.z * py) / iw;
                    const float v = (t.vPlane.x + t.vPlane.y * px + t.vPlane.z * py) / iw;
                    const glm::vec4 s = sampleTexture(*t.texture, u, v);
                    // A transparency picture scales the lit colour by its alpha. A diffuse picture
                    // replaces the colour, so its texels are shown without the lighting, and they
                    // are premultiplied here because the sample has straight alpha.
                    if (t.textureIsTransparency)
                        c *= s.a;
                    else
                        c = glm::vec4(glm::vec3(s) * s.a, s.a) * t.alphaScale;
                }
                if (c.a <= 0)
                    return;
                // See-through pixels leave the depth alone, so what is drawn after them behind the
                // same spot can still appear.
                if (m.writesToDepthBuffer && c.a >= 0.999f)
                    sceneDepth[p] = iw;
                blend(colourLine(y)[x], c);
            });
        }
    });

    // Pass 4: silhouettes and creases of the model, from its depth and face normals.
    if (options.outline) {
        const OutlineSettings& o = *options.outline;
        auto& strength = scratch.strength;
        // Normals are in view space, where the eye lies along +z.
        const glm::vec3 toEye(0, 0, 1);
        // The rows' stretches where the outline can be: the cross below samples rows y ± reach
        // at columns x ± reach, so nothing outside the model's columns on those rows widened
        // by `reach` can mark (and the smoothing widens that by one more on each side).
        auto& edgeFirst = scratch.edgeFirst;
        auto& edgeLast = scratch.edgeLast;
        parallelBands(h, threads, [&](int y0, int y1) {
            for (int y = y0; y < y1; ++y) {
                const auto ya = std::size_t(std::max(0, y - reach)), yb = std::size_t(std::min(h - 1, y + reach));
                const int first = std::max(0, std::min(modelFirst[ya], modelFirst[yb]) - reach);
                const int last = std::min(w - 1, std::max(modelLast[ya], modelLast[yb]) + reach);
                edgeFirst[std::size_t(y)] = first;
                edgeLast[std::size_t(y)] = last;
                float* row = strength.data() + std::size_t(y) * w;
                if (first > last) {
                    std::fill_n(row, w, 0.0f);
                    continue;
                }
                // The buffer still holds the last frame's lines, so columns outside the stretch
                // are zeroed. The smoothing and the final blend read them.
                std::fill(row, row + first, 0.0f);
                std::fill(row + last + 1, row + w, 0.0f);
                for (int x = first; x <= last; ++x) {
                    // Roberts cross over the diagonal neighbours at `reach` pixels.
                    const int xa = std::max(0, x - reach), xb = std::min(w - 1, x + reach);
                    const int ya = std::max(0, y - reach), yb = std::min(h - 1, y + reach);
                    // Ordered so that 0 and 1 are the ends of one diagonal and 2 and 3 of the
                    // other, as the differences below rely on it.
                    const std::size_t s[4] = {std::size_t(ya) * w + xa, std::size_t(yb) * w + xb,
                                              std::size_t(ya) * w + xb, std::size_t(yb) * w + xa};
                    // Counts the corners that lie on the model: 0 is background, 1 to 3 is the
                    // head's edge, and 4 goes on to the search for inner lines.
                    const int covered = (modelFace[s[0]] >= 0) + (modelFace[s[1]] >= 0) + (modelFace[s[2]] >= 0)
                                        + (modelFace[s[3]] >= 0);
                    float e = 0;
                    if (covered == 0) {
                        strength[std::size_t(y) * w + x] = 0;
                        continue;
                    }
                    if (covered < 4) {
                        e = 1; // silhouette
                    } else if (modelFace[s[0]] == modelFace[s[1]] && modelFace[s[0]] == modelFace[s[2]]
                               && modelFace[s[0]] == modelFace[s[3]]) {
                        e = 0; // inside one flat face: no crease, no step (most of the head)
                    } else {
                        const glm::vec3 n[4] = {frame.triangles[std::size_t(modelFace[s[0]])].viewNormal,
                                                frame.triangles[std::size_t(modelFace[s[1]])].viewNormal,
                                                frame.triangles[std::size_t(modelFace[s[2]])].viewNormal,
                                                frame.triangles[std::size_t(modelFace[s[3]])].viewNormal};
                        // Creases: how far the normals turn across the pixel.
                        const float turn = std::max(1 - glm::dot(n[0], n[1]), 1 - glm::dot(n[2], n[3]));
                        // One minus the cosine is 0 for equal normals and about 0.13 for a turn of
                        // 30 degrees. The line fades in between the threshold and 2.5 times that
                        // value, so soft bends draw fainter than sharp ones.
                        const float normalEdge = glm::smoothstep(o.normalThreshold, o.normalThreshold * 2.5f, turn);
                        // Depth steps (one surface in front of another), relative to the distance; the
                        // threshold rises on surfaces seen at a grazing angle, where depth changes fast
                        // without any step.
                        float d[4];
                        // Turns 1/w back into distance along the view. The division is sound
                        // because all four samples hit the model and so have a depth above 0.
                        for (int k = 0; k < 4; ++k)
                            d[k] = 1 / modelDepth[s[k]];
                        const float step = std::sqrt((d[1] - d[0]) * (d[1] - d[0]) + (d[3] - d[2]) * (d[3] - d[2]));
                        // 0 for a face looking straight at the eye, 1 for one seen edge-on.
                        const float grazing = 1 - std::abs(glm::dot(n[0], toEye));
                        // Starts to rise at 1 / depthNormalThreshold and reaches 1 edge-on. With a
                        // setting of 2, a grazing value of 0.75 gives (0.75 - 0.5) / 0.5 = 0.5.
                        const float fromGrazing =
                            std::clamp((grazing - 1 / o.depthNormalThreshold) / (1 - 1 / o.depthNormalThreshold), 0.0f, 1.0f);
                        // Grows with distance and with the spacing of the samples, as both widen
                        // the depth change of a plain slope. A setting of 1.5 at distance 10 and
                        // reach 2 gives 0.3 for a face seen head-on.
                        const float threshold =
                            o.depthThreshold * 0.01f * d[0] * reach * (1 + fromGrazing * o.depthNormalThresholdScale);
                        const float depthEdge = glm::smoothstep(threshold, threshold * 1.5f, step);
                        // The stronger cue wins, so a crease that is also a step is not drawn
                        // darker than either.
                        e = std::max(normalEdge, depthEdge);
                    }
                    strength[std::size_t(y) * w + x] = e;
                }
            }
        });
        if (options.smoothOutline) {
            // A small tent filter softens the stair steps of the lines.
            auto& across = scratch.across;
            // The filter runs in two steps, across the rows into a second buffer and then down the
            // columns back into `strength`. With separate buffers a band can read its neighbours'
            // rows while they are being worked on.
            parallelBands(h, threads, [&](int y0, int y1) {
                for (int y = y0; y < y1; ++y) {
                    float* row = across.data() + std::size_t(y) * w;
                    // One column wider than the lines themselves, since the filter spreads them by
                    // a pixel.
                    const int first = std::max(0, edgeFirst[std::size_t(y)] - 1);
                    const int last = std::min(w - 1, edgeLast[std::size_t(y)] + 1);
                    if (first > last) {
                        std::fill_n(row, w, 0.0f);
                        continue;
                    }
                    std::fill(row, row + first, 0.0f);
                    std::fill(row + last + 1, row + w, 0.0f);
                    for (int x = first; x <= last; ++x) {
                        const std::size_t p = std::size_t(y) * w + x;
                        const float l = x > 0 ? strength[p - 1] : 0, r = x + 1 < w ? strength[p + 1] : 0;
                        across[p] = (l + 2 * strength[p] + r) / 4;
                    }
                }
            });
            parallelBands(h, threads, [&](int y0, int y1) {
                for (int y = y0; y < y1; ++y) {
                    // Rows y - 1 … y + 1 of `across` feed this row.
                    int first = w, last = -1;
                    // Takes in the rows above and below because a line there reaches into this
                    // one. Outside the resulting stretch `strength` is already 0 from the edge
                    // pass.
                    for (int k = std::max(0, y - 1); k <= std::min(h - 1, y + 1); ++k) {
                        first = std::min(first, edgeFirst[std::size_t(k)] - 1);
                        last = std::max(last, edgeLast[std::size_t(k)] + 1);
                    }
                    first = std::max(0, first);
                    last = std::min(w - 1, last);
                    for (int x = first; x <= last; ++x) {
                        const std::size_t p = std::size_t(y) * w + x;
                        const float u = y > 0 ? across[p - w] : 0, d = y + 1 < h ? across[p + w] : 0;
                        // The factor makes up for the darkness lost in blurring. An upright line
                        // one pixel wide at strength 1 drops to 0.5 with 0.25 on both sides, and
                        // comes out as 0.8 and 0.4.
                        strength[p] = std::min(1.0f, (u + 2 * across[p] + d) / 4 * 1.6f);
                    }
                }
            });
        }
        // Premultiplied, so multiplying the whole vector by the strength fades colour and alpha
        // together.
        const glm::vec4 c(glm::vec3(o.colour) * o.colour.a, o.colour.a);
        // Blended last and over clear pixels as well, which is how the silhouette can stand
        // outside the head.
        parallelBands(h, threads, [&](int y0, int y1) {
            for (int y = y0; y < y1; ++y) {
                auto* line = colourLine(y);
                for (int x = 0; x < w; ++x) {
                    const float e = strength[std::size_t(y) * w + x];
                    if (e > 0)
                        blend(line[x], c * e);
                }
            }
        });
    }

    layer.image = std::move(colour);
    // Tells placeInto where the cut-out layer belongs in the full frame.
    layer.offset = frame.rect.topLeft();
    return layer;
}

QImage SoftwareRenderer::render(const NodePtr& sceneRoot, const NodePtr& pointOfView, QSize size,
                                const RenderOptions& options)
{
    return renderLayer(sceneRoot, pointOfView, size, options).toFrame();
}

// Tests the ray through a screen point against the triangles below the start node and returns the
// hits from near to far. It works on the geometry itself, so it needs no rendered frame.
std::vector<HitResult> SoftwareRenderer::hitTest(const NodePtr& sceneRoot, const ViewProjection& camera, QPointF point,
                                                 const HitTestOptions& options)
{
    std::vector<HitResult> hits;
    const NodePtr start = options.rootNode ? options.rootNode : sceneRoot;
    if (!start)
        return hits;
    glm::vec3 origin, direction;
    camera.ray(point, origin, direction);
    start->enumerate([&](Node& node) {
        if (options.ignoreHiddenNodes && node.isEffectivelyHidden())
            return false;
        // A node without geometry may still have children that can be hit, so the walk goes on.
        if (!node.geometry)
            return true;
        const glm::mat4 world = node.worldTransform();
        const auto& pos = node.geometry->positions();
        for (const auto& element : node.geometry->elements()) {
            const bool doubleSided = node.geometry->materialFor(element)->doubleSided;
            for (std::size_t k = 0; k + 2 < element.indices.size(); k += 3) {
                const std::uint32_t idx[3] = {element.indices[k], element.indices[k + 1], element.indices[k + 2]};
                if (idx[0] >= pos.size() || idx[1] >= pos.size() || idx[2] >= pos.size())
                    continue;
                const glm::vec3 a(world * glm::vec4(pos[idx[0]], 1));
                const glm::vec3 b(world * glm::vec4(pos[idx[1]], 1));
                const glm::vec3 c(world * glm::vec4(pos[idx[2]], 1));
                // Möller–Trumbore.
                const glm::vec3 e1 = b - a, e2 = c - a;
                const glm::vec3 pv = glm::cross(direction, e2);
                const float det = glm::dot(e1, pv);
                // The ray runs along the triangle's plane, or the triangle has no area, and the
                // division below would fail.
                if (std::abs(det) < 1e-12f)
                    continue;
                const glm::vec3 normal = glm::cross(e1, e2);
                const bool facesRay = glm::dot(normal, direction) < 0;
                // A double-sided material can be hit from behind even with culling on, in line
                // with what the drawing shows.
                if (options.backFaceCulling && !facesRay && !doubleSided)
                    continue;
                const float inv = 1 / det;
                const glm::vec3 tv = origin - a;
                // u and v are the weights of corners b and c, and 1 - u - v is that of a. The
                // point is inside when none of the three is negative.
                const float u = glm::dot(tv, pv) * inv;
                if (u < 0 || u > 1)
                    continue;
                const glm::vec3 qv = glm::cross(tv, e1);
                const float v = glm::dot(direction, qv) * inv;
                if (v < 0 || u + v > 1)
                    continue;
                const float t = glm::dot(e2, qv) * inv;
                // The plane is met behind the eye, or at it, so nothing is visible there.
                if (t <= 0)
                    continue;
                HitResult hit;
                // The hit shares ownership of its node, which stays valid if the scene changes
                // afterwards.
                hit.node = node.shared_from_this();
                std::copy(idx, idx + 3, hit.indices);
                hit.worldPoint = origin + direction * t;
                hit.localPoint = glm::vec3(glm::inverse(world) * glm::vec4(hit.worldPoint, 1));
                hit.distance = t;
                hits.push_back(hit);
            }
        }
        return true;
    });
    // Sorted before it is shortened, so firstFoundOnly keeps the nearest hit and not the first one
    // met in the tree. Equal distances stay in tree order.
    std::stable_sort(hits.begin(), hits.end(), [](const HitResult& a, const HitResult& b) { return a.distance < b.distance; });
    if (options.firstFoundOnly && hits.size() > 1)
        hits.resize(1);
    return hits;
}

} // namespace quillmere::head3d
