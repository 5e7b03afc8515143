/*
 * Compiles a scene from one script into separate time lines for the map, the camera and each
 * member of the cast. A running clock, `m_time`, stamps every command; commands share a moment
 * until a `wait` or a line that waits for the player moves the clock on. The order of the steps
 * matters: names come first, because positions are looked up among them, then the camera and the
 * cast, which the script lines rely on.
 */
#include "pack/story/scene_script.h"

#include <algorithm>

#include "characters/model/animation_types.h"
#include "core/save/flag.h"

namespace pack {
namespace {

using brisel::t_Scene;
using brisel::t_ScenePosition;

constexpr float DEFAULT_FOV = 50.0f;
constexpr engine::Vec3 ABOVE_HEAD{0.0f, 2.2f, 0.0f};
/// The script goes on this much after a line that waits for the player, so that what follows waits too.
constexpr float BEAT_SECONDS = 0.1f;

struct ScriptCommand {
    std::string_view name;
    uint32_t kind;
    std::string_view mainKey;  ///< what a value without keys stands for
    bool waitsForPlayer = false;
};

// `addLine` looks commands up by these names, with "avatar" in place of the cast member's own
// name. A main key must be one that `fill` reads itself, such as "position" or "motion", or one
// that `importInto` can match to the payload.
constexpr ScriptCommand SCRIPT_COMMANDS[] = {
    {"map.Create", t_Scene::ChunkMap_Create, "mMapId"},
    {"map.Effect", t_Scene::ChunkMap_Effect, "mEffect"},
    {"map.Words", t_Scene::ChunkMap_Words, "mWords", true},
    {"map.Door", t_Scene::ChunkMap_Door, "mDoor"},
    {"map.Window", t_Scene::ChunkMap_Window, "mWindow", true},
    {"map.Fade", t_Scene::ChunkMap_Fade, "alpha"},
    {"map.BG", t_Scene::ChunkMap_BG, "type"},
    {"map.Flag", t_Scene::ChunkMap_Flag, "flag"},
    {"map.Sysmsg", t_Scene::ChunkMap_Sysmsg, "mWords", true},
    {"map.End", t_Scene::ChunkMap_End, "flag"},
    {"map.BGM", t_Scene::ChunkMap_BGM, "mBGM"},
    {"camera.Set", t_Scene::ChunkCamera_Set, "position"},
    {"camera.Move", t_Scene::ChunkCamera_Move, "position"},
    {"camera.Look", t_Scene::ChunkCamera_Look, "look"},
    {"camera.Fov", t_Scene::ChunkCamera_Fov, "fov"},
    {"camera.Shake", t_Scene::ChunkCamera_Shake, "length"},
    {"avatar.Move", t_Scene::ChunkAvatar_Move, "position"},
    {"avatar.Turn", t_Scene::ChunkAvatar_Turn, "look"},
    {"avatar.Scale", t_Scene::ChunkAvatar_Scale, "scale"},
    {"avatar.Active", t_Scene::ChunkAvatar_Active, "active"},
    {"avatar.Fade", t_Scene::ChunkAvatar_Fade, "alpha"},
    {"avatar.Weapon", t_Scene::ChunkAvatar_Weapon, "weapon"},
    {"avatar.Motion", t_Scene::ChunkAvatar_Motion, "motion"},
    {"avatar.Skill", t_Scene::ChunkAvatar_Skill, "mSkill"},
    {"avatar.Effect", t_Scene::ChunkAvatar_Effect, "mEffect"},
    {"avatar.Words", t_Scene::ChunkAvatar_Words, "mWords", true},
};

t_ScenePosition placeOf(brisel::MulId id) {
    t_ScenePosition place;
    place.m_mId = id;
    return place;
}

/// An `e_Animation` by its name, or else a clip.
uint32_t motionCode(const Source& motion) {
    // Animation names are tried first, so a clip whose code equals one of them can't be reached by
    // that name. No motion at all gives 0.
    if (!motion) return 0;
    const auto animation = brisel::enumFromName<brisel::e_Animation>(motion.text());
    return animation ? static_cast<uint32_t>(*animation) : motion.fiveCC().m_value;
}

}  // namespace

t_Scene SceneScript::compile(Packer& packer, brisel::MulId id, const Source& source) {
    source.allowKeys({"map", "floor", "places", "cast", "camera", "script"});
    SceneScript script(packer);
    t_Scene& scene = script.m_scene;
    scene.m_mId = id;
    scene.m_map.m_mMapId = source.get("map", brisel::MulId::zero);
    scene.m_map.m_mFloorId = source.get("floor", brisel::MulId::zero);
    // Must come before any call of `position`, which would otherwise take a name for an
    // identifier.
    script.nameCastAndPlaces(source);

    const Source camera = source.require("camera");
    camera.allowKeys({"position", "look", "fov"});
    scene.m_camera.m_position = script.position(camera.require("position"));
    scene.m_camera.m_look = script.position(camera.require("look"));
    scene.m_camera.m_fov = camera.get("fov", DEFAULT_FOV);

    for (const Source::Entry& role : source["cast"].entries()) script.addAvatar(role);
    for (const Source& line : source.require("script").items()) script.addLine(line);
    if (!script.m_hasEnd) source.fail("without a map.End the scene would never hand the game back");
    return scene;
}

// Cast members are numbered by the size of the map, which starts with two entries. A cast of hero,
// guard and smith keeps the hero as the player and gives the others (1, 0, 2) and (1, 0, 3). A
// place may build on the cast or on places before it, not on later ones, and may not reuse a name.
void SceneScript::nameCastAndPlaces(const Source& source) {
    m_places = {{"self", placeOf(t_ScenePosition::RELATIVE)}, {"hero", placeOf(t_ScenePosition::PLAYER)}};
    for (const Source::Entry& role : source["cast"].entries()) {
        m_places.try_emplace(role.key.text(), placeOf(brisel::MulId(1, 0, m_places.size())));
    }
    for (const auto& [name, place] : source["places"].entries()) {
        if (!m_places.try_emplace(name.text(), position(place)).second) name.fail("this name is taken");
    }
}

void SceneScript::addAvatar(const Source::Entry& role) {
    role.value.allowKeys({"npc", "position", "look", "active"});
    // Taken before the avatar is added, so it is that avatar's index. An index stays valid while
    // the vector grows, where a pointer would not.
    m_avatarIndex[role.key.text()] = m_scene.m_aAvatar.size();
    brisel::t_SceneAvatar& avatar = m_scene.m_aAvatar.emplace_back();
    avatar.m_mId = m_places.at(role.key.text()).m_mId;
    // Everybody except the player has to say which character to show.
    if (avatar.m_mId != t_ScenePosition::PLAYER) avatar.m_mNpcId = role.value.require("npc").id();
    avatar.m_isActive = role.value.get("active", true);
    avatar.m_position = position(role.value.require("position"));
    avatar.m_look = position(role.value.require("look"));
}

void SceneScript::addLine(const Source& line) {
    if (line.entries().size() != 1) line.fail("a line is one command, such as \"hero.Motion: wave\" or \"wait: 1\"");
    const auto& [key, value] = line.entries().front();
    if (key.text() == "wait") {
        m_time += value.real();
        return;
    }

    // "hero.Motion" splits into "hero" and, if the hero is in the cast, becomes "avatar.Motion"
    // for the lookup. The bare "avatar.Motion" is refused below unless somebody in the cast has
    // that name, since it would belong to nobody.
    const std::string who = key.text().substr(0, key.text().find('.'));
    const auto avatar = m_avatarIndex.find(who);
    const bool isAvatar = avatar != m_avatarIndex.end();
    const std::string name = isAvatar ? "avatar" + key.text().substr(who.size()) : key.text();
    const auto command = std::ranges::find(SCRIPT_COMMANDS, name, &ScriptCommand::name);
    if (command == std::end(SCRIPT_COMMANDS) || (!isAvatar && who == "avatar")) {
        key.fail("is no command of the map, the camera or somebody in the cast");
    }

    // "hero.Motion: wave" becomes a map with `motion` set to wave; a list counts as a value
    // without keys too. An empty value passes unchanged, so a required field is still reported.
    const Source fields = value.isMap() || !value ? value : Source().with(command->mainKey, value);
    auto& ownLine = who == "camera" ? m_scene.m_camera.m_aChunk : m_scene.m_map.m_aChunk;
    addCommand(isAvatar ? m_scene.m_aAvatar[avatar->second].m_aChunk : ownLine, command->kind, fields);
    // Added after the command has its time: two lines of words at 3.0 get the times 3.0 and 3.1.
    if (command->waitsForPlayer) m_time += BEAT_SECONDS;
    m_hasEnd |= command->kind == t_Scene::ChunkMap_End;
}

void SceneScript::addCommand(std::vector<brisel::t_SceneChunk>& timeLine, uint32_t kind, const Source& source) {
    brisel::t_SceneChunk& chunk = timeLine.emplace_back();
    chunk.m_chunk = kind;
    chunk.m_time = m_time;
    // The kind decides the type of the payload, and `fill` is instantiated for each type it can
    // have. The bytes are taken only once all fields are set.
    std::visit(
        [&](auto payload) {
            fill(payload, source);
            chunk.m_data = bytesOf(payload, source.where());
        },
        *brisel::createChunkPayload(kind));
}

// Fields that need the names of this scene or a motion code are read here and taken out of `rest`;
// `importInto` gets what remains. Each block applies only to payloads that have the field.
template <class Payload>
void SceneScript::fill(Payload& payload, const Source& source) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): trimmed below for payloads with those fields.
    Source rest = source;
    if constexpr (requires { payload.m_position; }) {
        payload.m_position = position(source.require("position"));
        rest = rest.without({"position"});
    }
    if constexpr (requires { payload.m_look; }) {
        // Somebody who moves without a `look` faces the place they walk to. It is read from
        // `source`, since `rest` has already lost its position.
        const bool facesItsGoal = Payload::KIND == t_Scene::ChunkAvatar_Move && !source.has("look");
        payload.m_look = position(source.require(facesItsGoal ? "position" : "look"));
        rest = rest.without({"look"});
    }
    if constexpr (requires { payload.m_mMotion; }) {
        payload.m_mMotion = motionCode(source["motion"]);
        rest = rest.without({"motion"});
    }
    // These defaults go in before `importInto`, so that keys in the script can replace them. The
    // field of view starts from the scene's opening camera.
    if constexpr (requires { payload.m_speed; }) payload.m_speed = 1.0f;
    if constexpr (requires { payload.m_fov; }) payload.m_fov = m_scene.m_camera.m_fov;
    if constexpr (requires { payload.m_flag; }) payload.m_flag = brisel::t_Flag::None;
    if constexpr (requires { payload.m_offset; }) payload.m_offset = ABOVE_HEAD;
    m_packer.importInto(payload, rest, {{"mSkill", "skill"}, {"mEffect", "effect"}, {"mWords", "EVENT message"}});
}

// Either a name or identifier alone, or a list of one with three offsets. Offsets add up: if door
// is [hero, 1, 0, 0], then [door, 0, 0, 2] is the hero's place with offset (1, 0, 2).
t_ScenePosition SceneScript::position(const Source& source) const {
    const std::vector<Source> parts = source.isList() ? source.items(4) : source.items(1);
    const auto named = m_places.find(parts[0].text());
    t_ScenePosition place = named != m_places.end() ? named->second : placeOf(parts[0].id());
    if (source.isList()) place.m_offset += engine::Vec3(parts[1].real(), parts[2].real(), parts[3].real());
    return place;
}

}  // namespace pack
