#pragma once

#include "story/scene/event_scene.h"

namespace brisel {

class CCharShape;

/// A character while it plays its part in an event scene: its own time line and the commands that are running.
class CEventScene::CAvatar {
public:
    CAvatar(CChar& chr, CEventSceneData::Chunks chunks);

    /// False once the character has been terminated; nothing else may be asked of the avatar then.
    bool exists() const;
    CChar& chr() const { return *m_chr; }
    CCharShape& shape() const;
    Node& transform() const { return *m_transform; }
    CEventSceneData::Chunks& chunks() { return m_chunks; }
    CTimedEffects& effects() { return m_lstEffect; }

    /// Each starts the timed command of its kind.
    void move(const CChunk& chunk);
    void turn(const CChunk& chunk);
    void scale(const CChunk& chunk);
    void fade(const CChunk& chunk);
    /// Plays an `e_Animation` or, above those, the motion of that code.
    void setMotion(uint32_t mMotion, float spd, float crossFadeSpd);

    /// Moves, turns and scales follow the scene's clock; fades and effects count `deltaTime`.
    void update(float time, float deltaTime);

private:
    void updateMove(float time);
    void updateTurn(float time);
    void updateScale(float time);
    void updateFade(float deltaTime);
    void setAlpha(float alpha);
    void face(const Quat& rotation);
    float groundUnder(const Vec3& point) const;

    Ref<CChar> m_chr;
    Ref<Node> m_transform;
    CEventSceneData::Chunks m_chunks;

    std::optional<t_ChunkAvatarMove> m_chkMove;
    Vec3 m_posOrg;
    Vec3 m_posTgt;
    float m_tmMove = 0.0f;
    std::optional<t_ChunkAvatarTurn> m_chkTurn;
    Quat m_rotOrg;
    Quat m_rotTgt;
    float m_tmRot = 0.0f;
    std::optional<t_ChunkAvatarScale> m_chkScale;
    Vec3 m_sclOrg;
    float m_tmScl = 0.0f;
    std::optional<t_ChunkAvatarFade> m_chkFade;
    float m_alphaFade = 0.0f;  ///< at the start
    float m_tmFade = 0.0f;     ///< seconds still to run
    CTimedEffects m_lstEffect;
};

}  // namespace brisel
