/*
 * Sets up the scene that map object tests share and gives them short ways to build objects, touch
 * them and read the outcome. Each test begins in a new game with the hero at cell (3, 3), and
 * objects land two cells north of him unless a place is given. An object replies to a touch
 * through setEnterResult(), which touch() reads back from the hero or from a throwaway Mover.
 * Flags go through the COwnData singleton, so objects given the same flag affect one another.
 */
#pragma once

#include <gmock/gmock.h>

#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "combat/skill_data.h"
#include "core/maths/dir.h"
#include "core/save/flag.h"
#include "core/save/own_data.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "map/area/area.h"
#include "map/map.h"
#include "mapobjects/map_object.h"
#include "mapobjects/warps/warp.h"
#include "resources/models/mesh_mgr.h"
#include "resources/sound/sound_effect_mgr.h"
#include "support/play.h"

namespace brisel::test {

using Answer = e_EnterResult;
using Params = std::vector<uint16_t>;

/// A bomb or a missile, as map objects see it.
struct Mover : IObject {
    explicit Mover(e_ObjectType kind) : m_kind(kind) {}
    e_ObjectType type() const override { return m_kind; }
    void setEnterResult(Answer result) override { answer = result; }
    void setDamageHitData(const t_SkillHitData*) override {}

    e_ObjectType m_kind;
    // Stays None when the object gives no answer, which tests tell apart from Through.
    Answer answer = Answer::None;
};

/// The hero stands in the middle of an empty room of the cellars, where the real templates can be set down.
class Objects : public Play {
protected:
    static constexpr uint16_t F1 = t_Flag::Kind_Gimmick | 501;
    static constexpr uint16_t F2 = t_Flag::Kind_Gimmick | 502;

    void SetUp() override {
        newGame();
        warp(MulId::Id(1, 1, CWarp::UPSTAIRS));
        teleport(roomCell(0, 3, 3));
    }

    /// Two cells north of the hero's place.
    static Vec3 spot() { return roomCell(0, 3, 1); }
    static COwnData& own() { return *COwnData::Instance(); }
    // Clearing is also a setFlag() call: the Not bit is added to the flag, so set(F1, false) sends
    // F1 | Not.
    static void set(uint16_t flag, bool value = true) { own().setFlag(value ? flag : flag | t_Flag::Not); }
    static bool holds(uint16_t flag) { return own().checkFlag(flag); }

    static Node& copyOf(const std::string& name, const Vec3& place = spot()) {
        Node& copy = CMeshMgr::Instance()->reference(MulId(10, 1, 0), false)->reference(name, true)->instantiate();
        copy.setPosition(place);
        return copy;
    }

    /// Sets a template down and initialises it, which must answer `accepts`.
    template <class T>
    static T& make(const std::string& name, const Params& param, bool accepts = true, uint8_t type = 0,
                   const Vec3& place = spot()) {
        Node& copy = copyOf(name, place);
        T* object = copy.componentInTree<T>();
        // An abstract T cannot be added, so its template must already carry a concrete subclass; a
        // plain T is added when the template lacks it.
        if constexpr (!std::is_abstract_v<T>) {
            if (!object) object = &copy.addComponent<T>();
        }
        // EXPECT_EQ does not end the test, so a refused object is still returned and can be struck
        // or touched afterwards.
        EXPECT_EQ(static_cast<IMapObject*>(object)->initialize(CMap::Instance()->id(), type, Dir::South, param), accepts)
            << name;
        return *object;
    }

    static Answer touch(ICollideObject& object, const Vec3& power = {0.0f, 0.0f, 0.1f}) {
        // Without this reset an object that stays silent would seem to repeat the previous answer.
        hero().setEnterResult(Answer::None);
        object.enter(hero(), power);
        return hero().enterResult();
    }
    static Answer touch(ICollideObject& object, e_ObjectType kind) {
        Mover mover(kind);
        object.enter(mover, {});
        return mover.answer;
    }

    /// A blow that fells the hero wherever he stands.
    static void fellTheHero() {
        t_SkillHitData blow;
        blow.m_eDamageType = e_DamageType::Normal;
        blow.m_fAtkF = 100000.0f;
        hero().damaged(nullptr, 0, blow, hero().position(), hero().position());
    }

    static Color32 tintOf(const Component& object, engine::PropertyId property = "_Color0") {
        return engine::toColor32(object.node().componentInTree<engine::Renderer>()->material()->color(property));
    }

    /// How many voices play that sound now.
    static size_t sounding(MulId sound) {
        // Voices with no sound assigned are skipped before id() is read.
        const auto plays = [&](const CAudioSource& voice) { return voice.se() && voice.se()->id() == sound; };
        const CSoundEffectMgr& player = *CSoundEffectMgr::Instance();
        return static_cast<size_t>(std::ranges::count_if(player.voices2d(), plays) +
                                   std::ranges::count_if(player.voices3d(), plays));
    }
};

}  // namespace brisel::test
