/*
 * Draws one camera's picture: it gathers the running renderers that matter into items, sorts them,
 * draws a shadow map for them and then draws the items themselves. `collect` serves both the view
 * and the shadow map, each with its own test of what matters. The shadow map has to come first,
 * because it binds a framebuffer of its own and because `lightsOn` reads the shadow light it
 * leaves behind. Light sets are cached per layer and the view matrix is fixed at construction, so
 * an object serves a single draw.
 */
#include "engine/render/pipeline/camera_pass.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/running.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

/// By `ShadowQuality`.
constexpr int SHADOW_MAP_SIZES[] = {0, 512, 1024, 2048};
/// The shadow map covers a multiple of this, so that its texels keep their size while the camera moves.
constexpr float SHADOW_SPAN_STEP = 8.0f;
/// How far towards the sun, beyond what is seen, things still cast their shadow into the view.
constexpr float CASTER_REACH = 30.0f;
/// Drawing this many indices out of view costs less than another call.
constexpr uint32_t BRIDGED_INDICES = 3 * 64;
/// Room for an outline around a posed figure.
constexpr float POSE_MARGIN = 0.1f;

// Relies on the order of the queues: everything up to and including `Water` gets a light set, and
// whatever is queued later is drawn without one.
bool isLit(const Shader& shader) {
    return shader.queue <= Shader::Queue::Water;
}

// The first match in running order wins, and null means that no light on these layers casts a
// shadow.
const Light* firstShadowLight(LayerMask layers) {
    for (const Light* light : Running<Light>::all())
        if (light->kind == Light::Kind::Directional && light->shadowStrength > 0.0f && (light->layers & layers))
            return light;
    return nullptr;
}

bool drawsSilhouettes(const Camera& camera) {
    return camera.replacementShader && camera.replacementShader == Shader::find("Custom/Sheer");
}

// Figures on these layers must mark their pixels in the stencil buffer, so that a silhouette
// camera drawing over the same depth buffer can leave those pixels out.
LayerMask layersWithSilhouettes() {
    LayerMask layers = 0;
    for (const Camera* camera : Running<Camera>::all())
        if (drawsSilhouettes(*camera)) layers |= camera->layers;
    return layers;
}

/// The whole sub-mesh, or of a mesh with patches each run of those in view.
std::vector<SubMesh> rangesInView(const Renderer& renderer, size_t subMesh,
                                  const std::function<bool(const Bounds&)>& matters) {
    // Only a mesh of one sub-mesh has patches, so `subMesh` matters on this path alone.
    if (renderer.mesh->patches().empty()) return {renderer.mesh->subMesh(subMesh)};
    std::vector<SubMesh> ranges;
    for (const Mesh::Patch& patch : renderer.mesh->patches()) {
        if (!matters(patch.bounds.transformed(renderer.node().localToWorld()))) continue;
        const uint32_t first = patch.range.firstIndex;
        // Needs the patches in ascending index order. With a run of indices 0 to 299 and a next
        // patch of 300 indices at 450, 450 <= 300 + 192 holds, so the run grows to 450 + 300 - 0 =
        // 750 indices and draws 150 unseen ones. A patch at 500 would start a new run.
        if (!ranges.empty() && first <= ranges.back().firstIndex + ranges.back().indexCount + BRIDGED_INDICES)
            ranges.back().indexCount = first + patch.range.indexCount - ranges.back().firstIndex;
        else
            ranges.push_back(patch.range);
    }
    return ranges;
}

/// The room that a thing takes together with its shadow, down to the height `ground`.
Bounds withShadow(Bounds bounds, const Vec3& sunlight, float ground) {
    // The distance along the light from the top of the thing to the ground: a top 10 above it and
    // a `sunlight.y` of -0.5 give 20. The floor of 0.01 keeps the result finite when the light is
    // level or shines upwards.
    const float length = std::max(bounds.max.y - ground, 0.0f) / std::max(-sunlight.y, 0.01f);
    const Bounds thing = bounds;
    bounds.include(thing.min + sunlight * length);
    bounds.include(thing.max + sunlight * length);
    // Moving the lower corner along the light has pushed it below the ground, so the bottom is set
    // back to the ground, or to the thing's own bottom if that is lower.
    bounds.min.y = std::min(thing.min.y, ground);
    return bounds;
}

/// Null for a thing that casts no shadow.
const Shader* casterShader(const Renderer& renderer, const Material& material) {
    // The shader may be dereferenced because `collect` drops items whose material has none.
    const Shader& shader = *material.shader();
    if (renderer.shadowCasting == ShadowCasting::Off || material.color().a < 0.5f) return nullptr;
    if (shader.queue <= Shader::Queue::Fading) return Shader::find("Engine/Caster");
    // Beyond the `Fading` queue a thing casts only if its renderer asks for two-sided shadows and
    // its shader has the property "_X".
    const bool casts = renderer.shadowCasting == ShadowCasting::TwoSided && shader.hasProperty("_X");
    return casts ? Shader::find("Engine/BillboardCaster") : nullptr;
}

}  // namespace

Mesh makeScreenQuad() {
    return Mesh({.positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}}, .indices = {0, 1, 2, 0, 2, 3}});
}

CameraPass::CameraPass(Device& device, const Camera& camera, Mesh& screenQuad, uint64_t drawNumber)
    : m_device(device), m_camera(camera), m_screenQuad(screenQuad), m_drawNumber(drawNumber) {
    m_view.viewProjection = camera.projection() * camera.worldToView();
    m_view.eye = camera.node().position();
    m_view.forward = camera.node().forward();
    m_view.time = gameTime();
}

void CameraPass::draw(Texture& target) {
    const Frustum view(m_view.viewProjection);
    std::vector<Item> items = collect([&](const Bounds& bounds) { return view.touches(bounds); });
    // Done here and not in `collect`, because the shadow map collects through the same method and
    // does need these renderers.
    std::erase_if(items, [](const Item& item) { return item.renderer->shadowCasting == ShadowCasting::ShadowsOnly; });
    if (!m_camera.replacementShader) {
        const LayerMask figures = layersWithSilhouettes();
        for (Item& item : items)
            if (figures & layerBit(item.renderer->node().layer())) item.special = DrawCall::Special::MarkVisible;
    } else {
        // This has to look at each item's own shader, so it comes before the replacement below.
        std::erase_if(items, [](const Item& item) { return !isLit(*item.shader); });
        for (Item& item : items) {
            item.shader = m_camera.replacementShader;
            if (drawsSilhouettes(m_camera)) item.special = DrawCall::Special::WhereHidden;
        }
    }
    sortForDrawing(items);
    drawShadowMap(items);

    m_device.beginPass(target, m_camera.depthTarget.get(), m_camera.pixelViewport());
    // The clear also wipes depth and stencil. A camera that is to find the silhouette marks of an
    // earlier one must therefore use `ClearMode::Nothing`.
    if (m_camera.clearMode != ClearMode::Nothing) m_device.clear(m_camera.clearColor, true);
    drawItems(items);
}

std::vector<CameraPass::Item> CameraPass::collect(const std::function<bool(const Bounds&)>& matters) const {
    std::vector<Item> items;
    for (Renderer* renderer : Running<Renderer>::all()) {
        if (!(m_camera.layers & layerBit(renderer->node().layer()))) continue;
        if (!renderer->mesh || renderer->materials.empty()) continue;
        // A renderer without bounds counts as seen, whatever the test says.
        if (const auto bounds = renderer->bounds(); bounds && !matters(*bounds)) continue;
        if (auto* figure = dynamic_cast<SkinnedRenderer*>(renderer)) {
            // Posing waits until the renderer's own bounds have passed. The posed mesh is already
            // in world space, so its bounds are tested without a transform.
            const auto& posed = figure->posedMesh(m_drawNumber).bounds();
            if (posed && !matters(posed->grown(POSE_MARGIN))) continue;
        }
        for (size_t i = 0; i < renderer->mesh->subMeshCount(); ++i) {
            // Sub-meshes beyond the last material share it: with two materials, sub-mesh 2 takes
            // material 1. The check for empty materials above keeps `size() - 1` from wrapping
            // round.
            const Material* material = renderer->materials[std::min(i, renderer->materials.size() - 1)].get();
            if (!material || !material->shader() || renderer->mesh->subMesh(i).indexCount == 0) continue;
            if (material->shader()->blend != Shader::Blend::Off && material->color().a <= 0.0f) continue;
            for (const SubMesh& range : rangesInView(*renderer, i, matters))
                items.push_back({renderer, material, range, material->shader()});
        }
    }
    return items;
}

// Opaque things go from near to far, which saves shading; everything else from far to near. What marks the pixels where
// it shows comes after the scenery that may hide it.
void CameraPass::sortForDrawing(std::vector<Item>& items) const {
    for (Item& item : items) {
        // An orthographic camera sorts by the position of the node instead of the centre of the
        // bounds, so there the placing of nodes decides what covers what.
        const auto bounds = m_camera.orthographic ? std::nullopt : item.renderer->bounds();
        const glm::dvec3 place = bounds ? bounds->center() : item.renderer->node().position();
        item.depth = dot(place - glm::dvec3(m_view.eye), glm::dvec3(m_view.forward));
    }
    // Opaque items at depths 3 and 8 sort as 3, 8; others sort by -8, -3, so the one at 8 is drawn
    // first. Sub-meshes of one renderer have equal depths and, where the other keys agree too, the
    // stable sort keeps them in order.
    std::ranges::stable_sort(items, {}, [](const Item& item) {
        const bool isOpaque = item.shader->queue == Shader::Queue::Opaque;
        const bool comesLate = isOpaque && item.special == DrawCall::Special::MarkVisible;
        return std::tuple(item.shader->queue, comesLate, isOpaque ? item.depth : -item.depth);
    });
}

// A posed mesh is in world space already, so `model` keeps its default for it. The item's range
// was taken from the renderer's own mesh, so posing must leave the indices in the same order.
DrawCall CameraPass::callFor(const Item& item) {
    DrawCall call{item.shader, item.material, item.renderer->mesh.get(), item.range};
    call.special = item.special;
    if (auto* skinned = dynamic_cast<SkinnedRenderer*>(item.renderer))
        call.mesh = &skinned->posedMesh(m_drawNumber);
    else
        call.model = item.renderer->node().localToWorld();
    return call;
}

// Call it only after `drawShadowMap`, as a cached set keeps the shadow strength it was built with.
// `layer` must lie in 0 to 31, and the reference stays good as long as the pass does.
const LightSet& CameraPass::lightsOn(int layer) {
    if (m_lights[layer]) return *m_lights[layer];
    LightSet& set = m_lights[layer].emplace();
    const auto rgb = [](const Color& color) { return Vec3(color.r, color.g, color.b); };
    set.ambient = rgb(lighting().ambient);

    std::vector<Light*> lights = Running<Light>::all();
    std::erase_if(lights,
                  [&](const Light* light) { return !(light->layers & layerBit(layer)) || light->intensity <= 0; });
    // Shadow casters move to the front so that one of them takes the sun's place, even if a plain
    // directional light was listed earlier.
    std::ranges::stable_partition(lights, [](const Light* light) { return light->shadowStrength > 0.0f; });
    int directionals = 0;
    for (const Light* light : lights) {
        const Vec3 color = rgb(light->color) * light->intensity;
        if (light->kind == Light::Kind::Point) {
            // Point lights beyond the room in the set are dropped, and a range of zero would
            // divide by zero below. The fourth component holds the inverse range, 0.25 for a range
            // of 4.
            if (set.pointCount == std::ssize(set.pointColors) || light->range <= 0.0f) continue;
            set.pointPlaces[set.pointCount] = Vec4(light->node().position(), 1.0f / light->range);
            set.pointColors[set.pointCount++] = color;
        } else if (++directionals == 1) {
            set.sunDirection = -light->node().forward();
            set.sunColor = color;
            // The map holds the depths of one light only, so a layer whose sun is another light
            // gets no shadows.
            set.shadowStrength = light == m_shadowLight ? light->shadowStrength : 0.0f;
        } else if (directionals == 2) {
            set.fillDirection = -light->node().forward();
            set.fillColor = color;
        }
    }
    return set;
}

// Empty when nothing in `seen` is lit and receives shadows; the caller then skips the shadow map.
std::optional<Bounds> CameraPass::shadowedRegion(const std::vector<Item>& seen, const Mat4& sunView) const {
    std::optional<Bounds> receivers;
    for (const Item& item : seen) {
        const auto bounds =
            isLit(*item.shader) && item.renderer->receivesShadows ? item.renderer->bounds() : std::nullopt;
        if (!bounds) continue;
        if (!receivers) receivers = bounds;
        receivers->include(bounds->min);
        receivers->include(bounds->max);
    }
    if (!receivers) return {};

    // Follow the four edges of the view through the heights at which anything stands.
    std::optional<Bounds> region;
    const Rect pixels = m_camera.pixelViewport();
    const float farthest = lighting().shadowDistance;
    for (const float x : {pixels.x, pixels.xMax()}) {
        for (const float y : {pixels.y, pixels.yMax()}) {
            const Ray edge = m_camera.screenRay({x, y});
            // Gives the distance along the edge to a height. From a height of 10 with a
            // `direction.y` of -0.5, receivers between 0 and 2 are met at 16 and 20. An edge that
            // hardly descends never gets there, so it runs from 0 to `farthest` instead.
            const auto reaching = [&](float height, float otherwise) {
                return edge.direction.y < -1e-3f ? (height - edge.origin.y) / edge.direction.y : otherwise;
            };
            for (const float along : {reaching(receivers->max.y, 0.0f), reaching(receivers->min.y, farthest)}) {
                const Vec3 point =
                    transformPoint(sunView, edge.origin + edge.direction * std::clamp(along, 0.0f, farthest));
                if (!region) region = Bounds{point, point};
                region->include(point);
            }
        }
    }
    return region;
}

// Each early return leaves `m_shadowLight` null, which makes `lightsOn` report a shadow strength
// of 0.
void CameraPass::drawShadowMap(const std::vector<Item>& seen) {
    const int size = SHADOW_MAP_SIZES[static_cast<int>(lighting().shadows)];
    const Light* sun = firstShadowLight(m_camera.layers);
    // A camera that paints over another's picture, or into a picture of its own, does without.
    if (size == 0 || !sun || m_camera.clearMode == ClearMode::Nothing || m_camera.target) return;
    // The view starts at the world's origin and not at the camera, so the texel grid stays put
    // while the camera moves.
    const Mat4 sunView = viewMatrix({}, sun->node().rotation());
    const std::optional<Bounds> region = shadowedRegion(seen, sunView);
    if (!region) return;

    // Moving by whole texels keeps the shadows' edges from crawling.
    const Vec2 span = (glm::floor(Vec2(region->size()) / SHADOW_SPAN_STEP) + 1.0f) * SHADOW_SPAN_STEP + 2.0f;
    const Vec2 texel = span / static_cast<float>(size);
    const Vec2 low = glm::floor((Vec2(region->center()) - span * 0.5f) / texel) * texel;
    ViewUniforms fromSun;
    // The view looks along negative z, so the largest z is the nearest: a region from -50 to -10
    // gives a near plane of 10 - 30 = -20 and a far plane of 51.
    fromSun.viewProjection =
        glm::ortho(low.x, low.x + span.x, low.y, low.y + span.y, -region->max.z - CASTER_REACH, -region->min.z + 1.0f) *
        sunView;

    m_device.beginShadowPass(size);
    const Frustum lit(fromSun.viewProjection);
    const Frustum view(m_view.viewProjection);
    float ground = m_view.eye.y;
    for (const Item& item : seen)
        if (const auto bounds = item.renderer->bounds()) ground = std::min(ground, bounds->min.y);
    // Something outside the view still counts if the room swept by its shadow reaches into it.
    const auto shadesView = [&](const Bounds& caster) {
        return lit.touches(caster) && view.touches(withShadow(caster, sun->node().forward(), ground));
    };
    for (Item& item : collect(shadesView)) {
        item.shader = casterShader(*item.renderer, *item.material);
        if (item.shader) m_device.draw(fromSun, callFor(item));
    }
    m_shadowLight = sun;
    // Takes clip coordinates from -1 to 1 into the 0 to 1 of texture coordinates and depth: -1
    // becomes 0 and 1 stays 1.
    m_view.worldToShadow = composeMatrix(Vec3(0.5f), {}, Vec3(0.5f)) * fromSun.viewProjection;
    m_view.shadowTexel = std::max(texel.x, texel.y);
    m_view.softShadows = lighting().shadows == ShadowQuality::High;
}

// Relies on the order from `sortForDrawing`: the first item that isn't opaque triggers the sky,
// and with none the sky comes after the loop.
void CameraPass::drawItems(const std::vector<Item>& items) {
    bool skyIsDue = m_camera.clearMode == ClearMode::Sky;
    bool hasBackdrop = false;
    for (const Item& item : items) {
        if (item.shader->queue != Shader::Queue::Opaque && std::exchange(skyIsDue, false)) drawSky();
        const bool refracts = item.shader->queue == Shader::Queue::Water && item.material->number("_WaterMode") > 1.0f;
        // The copy is made once, before the first refracting water, and so holds the opaque things
        // and any sky. Later waters read the same copy and don't show each other.
        if (refracts && !std::exchange(hasBackdrop, true)) m_device.copyBackdrop();

        DrawCall call = callFor(item);
        if (isLit(*item.shader)) {
            call.lights = &lightsOn(item.renderer->node().layer());
            call.shadowed = call.lights->shadowStrength > 0.0f && item.renderer->receivesShadows;
        }
        m_device.draw(m_view, call);
    }
    if (skyIsDue) drawSky();
}

// It lies on the far plane and comes after the opaque things, so that only the pixels they leave open are shaded.
void CameraPass::drawSky() {
    const Material sky(Shader::find("Engine/Sky"));
    // The quad's corners are clip coordinates, so the inverse matrix passed as the model leads
    // from them back to the world.
    m_device.draw(m_view, {sky.shader(), &sky, &m_screenQuad, m_screenQuad.subMesh(0), inverse(m_view.viewProjection)});
}

}  // namespace engine
