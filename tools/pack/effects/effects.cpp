// The five effect tables: docs/content/effects.md.

#include "core/maths/angle.h"
#include "effects/billboard/billboard_data.h"
#include "effects/effect_ids.h"
#include "effects/effect_tables.h"
#include "effects/model/model_effect_record.h"
#include "effects/particle/particle_data.h"
#include "pack/frame/packer.h"
#include "resources/packages/asset_bundle_id.h"
#include "resources/sprites/sprite_base.h"

namespace pack::effects {
namespace {

using namespace brisel;

/// The sheet of all billboards. Those that only draw particles must be numbered after it.
constexpr MulId SHEET{9, 1, 0};
/// The layers after an effect's first are numbered from here.
constexpr MulId LAYERS{9, 2, 0};
/// Every sound with this upper part is an effect.
constexpr uint32_t FIELD_SOUNDS = 53;

// Joins the named flags into one number. Their order does not matter, naming one twice changes
// nothing, and an empty list gives 0.
uint32_t readFlag(const Source& names) {
    using F = e_EffectFlag;
    static const std::map<std::string, uint32_t> BITS = {
        {"loop", F::Loop_Loop},      {"animation", F::Loop_Animation},
        {"bind", F::Bind},           {"world", F::NotBindAngle},
        {"collision", F::Collision}, {"facing", F::Billboard},
        {"upright", F::YBillboard},  {"gather", F::Gather},
    };
    uint32_t flag = 0;
    for (const Source& name : names.items()) {
        const auto found = BITS.find(name.text());
        // The next line uses found, so this relies on fail() not returning.
        if (found == BITS.end()) name.fail("is not a flag of an effect");
        flag |= found->second;
    }
    return flag;
}

// Each frame is a list of three fields whose order counts: picture, color and the number for
// m_frame.
std::vector<t_BillboardFrame> readFrames(const Source& frames) {
    std::vector<t_BillboardFrame> result;
    for (const Source& frame : frames.items()) {
        const std::vector<Source> fields = frame.items(3);
        result.push_back({.m_texid = fields[0].fiveCC(), .m_color = fields[1].winColor(), .m_frame = fields[2].real()});
    }
    if (result.empty()) frames.fail("needs a frame");
    return result;
}

// Collects the records of all effects in six tables. addSounds and addEffect fill them in memory,
// and write() puts them into their packages once everything has been read. One effect may add
// records to several tables, tied together by their ids.
class EffectTables {
public:
    explicit EffectTables(Packer& packer) : m_packer(packer) {}

    void addSounds();
    void addEffect(const Source::Entry& entry);
    void write();

private:
    /// What every kind of layer has.
    struct Head {
        MulId id;
        MulId link;
        FiveCC bone;
        uint32_t flag;
    };

    void addLayer(MulId id, MulId link, const Source& layer);
    void addRedirect(MulId id, const Source& source);
    // The reference points at the newest element of the list, so finish filling it before another
    // billboard is added.
    t_Billboard& newBillboard(const Head& head);
    void addBillboard(const Head& head, const Source& source);
    void addTrail(const Head& head, const Source& source);
    void addShake(const Head& head, const Source& source);
    void addParticles(const Head& head, const Source& source);
    static t_ParticleEffect readMotion(const Head& head, const Source& source);
    void addModel(const Head& head, const Source& source);

    Packer& m_packer;
    t_SoundEffectHeader m_sounds;
    t_EffectAttributeHeader m_redirects;
    t_Billboards m_billboards;
    t_ParticleEffectHeader m_particles;
    t_ParticleEffectHeader m_cubes;
    t_ModelEffectHeader m_models;
    // Both counters are raised before use, so the first sprite gets the number after SHEET and the
    // first further layer the one after LAYERS. They run on across all effects, which keeps the
    // numbers distinct.
    uint32_t m_lastSprite = SHEET;
    uint32_t m_lastLayer = LAYERS;
};

void EffectTables::addSounds() {
    for (const auto& [package, contents] : m_packer.loadEntries("sounds", "")) {
        // "remain" stands among the sounds but is not one; left in, its key would be read as an id
        // below.
        const Source sounds = contents.without({"remain"});
        for (const Source::Entry& sound : sounds.entries()) {
            if (sound.key.id().Upper() != FIELD_SOUNDS) continue;
            // Declaring the sound as an effect lets layers and other tables refer to it like any
            // effect. The same id also names the clip within its package.
            const MulId id = m_packer.declare("effect", sound.key);
            m_sounds.m_aData.push_back({.m_id = id, .m_mAssetBundle = package.id(), .m_idClip = id});
        }
    }
}

// The game plays an effect's layers as a chain of links, which is built from its end.
void EffectTables::addEffect(const Source::Entry& entry) {
    std::vector<Source> layers = entry.value.items();
    if (layers.empty()) entry.key.fail("needs a layer");
    // The first layer alone decides the kind, since it is the one that gets the effect's own id.
    // Cubes are declared as a kind of their own, apart from the ids that are referred to as
    // "effect".
    const bool isForDispatcher = !layers.front().has("cubes");
    const MulId id = m_packer.declare(isForDispatcher ? "effect" : "cube effect", entry.key);

    MulId link;
    // A text at the end names another effect to go on with after the last layer. It is taken so
    // only if something stands before it, because the effect needs a layer to carry its own id.
    if (layers.size() > 1 && layers.back().isText()) {
        link = m_packer.refer("effect", layers.back());
        layers.pop_back();
    }
    // Runs backwards because a layer must know the id of its follower. With three layers in the
    // first effect, the last gets LAYERS + 1, the middle one LAYERS + 2 with a link to LAYERS + 1,
    // and the first gets the effect's id with a link to LAYERS + 2. The test comes before the
    // decrement, so the unsigned index still reaches 0 and stops there.
    for (size_t i = layers.size(); i-- > 0;) {
        const MulId layerId = i == 0 ? id : MulId(++m_lastLayer);
        addLayer(layerId, link, layers[i]);
        link = layerId;
    }
}

void EffectTables::addLayer(MulId id, MulId link, const Source& layer) {
    layer.allowKeys({"billboard", "trail", "shake", "particles", "cubes", "model", "elements"});
    if (layer.entries().size() != 1) layer.fail("must be of exactly one kind");
    const auto& [kind, given] = layer.entries().front();
    // These two kinds can only stand at the end of a list, with neither a layer nor the name of an
    // effect after them.
    if (link != 0 && (kind.text() == "elements" || kind.text() == "cubes")) kind.fail("cannot lead to another layer");
    // Redirects leave before bone and flags are read, as their record has room for neither.
    if (kind.text() == "elements") return addRedirect(id, given);

    const Head head{id, link, given.get("bone", FiveCC()), readFlag(given["flags"])};
    // Every kind may have these two keys and they are already in head. Taking them out lets each
    // function below allow just its own keys.
    const Source source = given.without({"bone", "flags"});
    if (kind.text() == "billboard") addBillboard(head, source);
    if (kind.text() == "trail") addTrail(head, source);
    if (kind.text() == "shake") addShake(head, source);
    if (kind.text() == "particles") addParticles(head, source);
    // Cubes share the motion of particles but get no sprite, so their m_mBillboardId stays unset.
    if (kind.text() == "cubes") m_cubes.m_aParticleEffect.push_back(readMotion(head, source));
    if (kind.text() == "model") addModel(head, source);
}

void EffectTables::addRedirect(MulId id, const Source& source) {
    source.allowKeys({"None", "Fire", "Water", "Earth", "Light", "Dark"});
    // An element that is not given falls back to None. With None and Fire given, Water, Earth,
    // Light and Dark all lead to the effect of None. As None is itself looked up this way, it can
    // never be left out.
    const auto effectOf = [&](const char* element) {
        return m_packer.refer("effect", source.has(element) ? source[element] : source.require("None"));
    };
    m_redirects.m_aEffectAttribute.push_back({.m_mId = id,
                                              .m_mNoneId = effectOf("None"),
                                              .m_mFireId = effectOf("Fire"),
                                              .m_mWaterId = effectOf("Water"),
                                              .m_mEarthId = effectOf("Earth"),
                                              .m_mLightId = effectOf("Light"),
                                              .m_mDarkId = effectOf("Dark")});
}

// Starts a record for billboards, trails, shakes and the sprites of particles alike, which all
// share one table and the one sheet. The caller sets the remaining fields, whose meaning depends
// on the flags.
t_Billboard& EffectTables::newBillboard(const Head& head) {
    t_Billboard& billboard = m_billboards.aBillboard.emplace_back();
    billboard.m_mId = head.id;
    billboard.m_mMaterial = SHEET;
    billboard.m_mLink = head.link;
    billboard.m_fcBone = head.bone;
    billboard.m_flag = head.flag;
    return billboard;
}

void EffectTables::addBillboard(const Head& head, const Source& source) {
    source.allowKeys({"frames", "size", "spin", "up", "origin"});
    t_Billboard& billboard = newBillboard(head);
    const Vec2 size = source.get("size", Vec2(1.0f));
    billboard.m_width = size.x;
    billboard.m_height = size.y;
    billboard.m_rotate = source.get("spin", 0.0f);
    billboard.m_yoffset = source.get("up", 0.0f);
    // Here the field holds a member of e_BillboardOrigin; in a trail the same field holds a bone.
    billboard.m_origin = static_cast<uint32_t>(source.get("origin", e_BillboardOrigin::Center));
    billboard.aFrame = readFrames(source.require("frames"));
}

// A trail is stored as a billboard whose fields are put to other uses: width, height and rotate
// carry x, y and z of the tip, and origin the second bone. The flag set here is what tells the two
// apart, so a tip of (0, 1.5, 0) becomes a height of 1.5.
void EffectTables::addTrail(const Head& head, const Source& source) {
    source.allowKeys({"frames", "tip", "tipBone"});
    t_Billboard& trail = newBillboard(head);
    // Added to the flags from the content, not put in their place. Exactly one of the two is
    // chosen, by whether a tipBone is given.
    trail.m_flag |= source.has("tipBone") ? e_EffectFlag::Trajectory : e_EffectFlag::TrajectoryAxis;
    trail.m_origin = source.get("tipBone", FiveCC());
    const Vec3 tip = source.get("tip", Vec3());
    trail.m_width = tip.x;
    trail.m_height = tip.y;
    trail.m_rotate = tip.z;
    trail.aFrame = readFrames(source.require("frames"));
}

// A shake has no picture. Its frames carry the strength in the alpha of their color, falling in
// three stages from 255 to 60.
void EffectTables::addShake(const Head& head, const Source& source) {
    constexpr uint8_t STRENGTHS[] = {255, 150, 60};
    source.allowKeys({"size", "roll", "seconds"});
    t_Billboard& shake = newBillboard(head);
    shake.m_flag |= e_EffectFlag::CameraShake;
    shake.m_width = shake.m_height = source.require("size").real();
    shake.m_rotate = source.get("roll", 0.0f);
    // The stages share the time equally, so 0.6 seconds gives three frames of 0.2. The division is
    // done in floating point, as real() is no integer.
    const float stage = source.require("seconds").real() / std::size(STRENGTHS);
    for (const uint8_t strength : STRENGTHS) {
        shake.aFrame.push_back({.m_texid = {}, .m_color = WinColor(0, 0, 0, strength), .m_frame = stage});
    }
}

// Makes two records: the motion in the particle table, and a billboard for the look of one
// particle, joined by m_mBillboardId.
void EffectTables::addParticles(const Head& head, const Source& source) {
    // The keys for the look are taken out first, because readMotion refuses keys it does not know.
    t_ParticleEffect effect = readMotion(head, source.without({"sprite", "color", "frames", "spin"}));
    effect.m_mBillboardId = ++m_lastSprite;
    m_particles.m_aParticleEffect.push_back(effect);

    // Bone and link stay empty here, since they belong to the particle effect, which has them from
    // head.
    t_Billboard& sprite = newBillboard({effect.m_mBillboardId, {}, {}, e_EffectFlag::Loop_Loop});
    // A plain size of 1, as the particle record brings its own start and end sizes.
    sprite.m_width = sprite.m_height = 1.0f;
    sprite.m_rotate = source.get("spin", 0.0f);
    if (source.has("frames")) {
        sprite.aFrame = readFrames(source["frames"]);
    } else {
        // Without a list of frames, both sprite and color are required and make up a single frame.
        sprite.aFrame = {{.m_texid = source.require("sprite").fiveCC(),
                          .m_color = source.require("color").winColor(),
                          .m_frame = 1.0f}};
    }
}

// Serves particles and cubes alike and leaves m_mBillboardId for the caller to set.
t_ParticleEffect EffectTables::readMotion(const Head& head, const Source& source) {
    source.allowKeys(
        {"count", "every", "life", "range", "at", "accel", "damping", "speed", "pitch", "yaw", "size", "alpha"});
    // The shortest and the longest life. They are stored as mean and spread, so 1 and 3 become a
    // lifetime of 2 with a rate of 2.
    const Vec2 life = source.require("life").as<Vec2>();
    const Vec2 speed = source.get("speed", Vec2());
    // Together the defaults for pitch and yaw cover all directions, so an effect that gives
    // neither spreads to every side.
    const Vec2 pitch = source.get("pitch", Vec2(-90.0f, 90.0f));
    const Vec2 yaw = source.get("yaw", Vec2(-180.0f, 180.0f));
    // Start, end and fade time, in this order; alpha below is laid out the same way, and its
    // default stays at 1 from start to end.
    const Vec3 size = source.require("size").as<Vec3>();
    const Vec3 alpha = source.get("alpha", Vec3(1.0f));
    // Saturating keeps an angle too large for int16_t at the limit. A plain cast could wrap the
    // upper end of a range round to the negative side.
    const auto binary = [](float degrees) { return saturate<int16_t>(static_cast<float>(Angle::Deg2Ang(degrees))); };
    return {.m_mId = head.id,
            .m_mBillboardId = {},
            .m_mLink = head.link,
            .m_fcBone = head.bone,
            .m_flag = head.flag,
            .m_num = source.get<int16_t>("count", 1),
            .m_span = source.get("every", 0.0f),
            .m_lifeTime = (life.x + life.y) * 0.5f,
            .m_lifeTimeRate = life.y - life.x,
            .m_generateRange = source.get("range", 0.0f),
            .m_offset = source.get("at", Vec3()),
            .m_accel = source.get("accel", Vec3()),
            .m_damping = source.get("damping", 0.0f),
            .m_minSpeed = speed.x,
            .m_maxSpeed = speed.y,
            .m_minAngleX = binary(pitch.x),
            .m_maxAngleX = binary(pitch.y),
            .m_minAngleY = binary(yaw.x),
            .m_maxAngleY = binary(yaw.y),
            .m_startSize = size[0],
            .m_endSize = size[1],
            .m_sizeFadeTime = size[2],
            .m_startAlpha = alpha[0],
            .m_endAlpha = alpha[1],
            .m_alphaFadeTime = alpha[2]};
}

void EffectTables::addModel(const Head& head, const Source& source) {
    source.allowKeys({"mesh", "clip", "at", "turn", "scale", "color", "colors"});
    t_ModelEffect effect{.m_mId = head.id,
                         .m_mMesh = source.require("mesh").id(),
                         .m_fcAnim = source.get("clip", FiveCC("play")),
                         .m_mLink = head.link,
                         .m_fcBone = head.bone,
                         .m_flag = head.flag,
                         .m_offset = source.get("at", Vec3()),
                         .m_rotate = source.get("turn", Vec3()),
                         .m_scale = source.get("scale", engine::VEC3_ONE),
                         .m_color = source.get("color", WinColor(128, 128, 128, 255)),
                         .m_aFrame = {}};
    // Each row is a color and the number for m_frame. Unlike the frames of a billboard, the list
    // may be empty, and the model then keeps m_color alone.
    for (const Source& frame : source["colors"].items()) {
        const std::vector<Source> fields = frame.items(2);
        const Color32 color = fields[0].color();
        effect.m_aFrame.push_back(
            {.m_color = WinColor(color.r, color.g, color.b, color.a).packed(), .m_frame = fields[1].real()});
    }
    m_models.m_aModelEffect.push_back(std::move(effect));
}

// Call this once, after the last effect. All six records are added, whether or not their tables
// have entries.
void EffectTables::write() {
    m_packer.package(AssetBundleId::SeData).addRecord("sounds", m_sounds);
    m_packer.package(AssetBundleId::EffectAttribute).addRecord("redirects", m_redirects);
    m_packer.package(AssetBundleId::BillboardEffect).addRecord("billboards", m_billboards);
    m_packer.package(AssetBundleId::ParticleEffect).addRecord("particles", m_particles);
    m_packer.package(AssetBundleId::CubeEffect).addRecord("cubes", m_cubes);
    m_packer.package(AssetBundleId::ModelEffectBin).addRecord("modeleffect.bin", m_models);
}

const Kind EFFECTS("effects", [](Packer& packer) {
    EffectTables tables(packer);
    packer.attempt([&] { tables.addSounds(); });
    for (const Source::Entry& entry : packer.loadEntries("effects", "")) {
        // Each effect has an attempt of its own, whereas the sounds above share a single one.
        packer.attempt([&] { tables.addEffect(entry); });
    }
    tables.write();
});

}  // namespace
}  // namespace pack::effects
