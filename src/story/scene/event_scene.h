#pragma once

#include <memory>
#include <unordered_map>

#include "core/system/hold.h"
#include "story/scene/event_scene_data.h"
#include "story/scene/timed_effects.h"

namespace engine {
class Camera;
class Light;
}  // namespace engine

namespace brisel {

class CChar;
class CPlayer;
class CMessageBox;
class CWindowBase;
class CWinWordsBalloon;
enum class e_MessageBoxKind;

/// Plays one event scene, in place over the current map or on a stage of its own. While it exists, characters, the
/// map and the pickups behave as they do in an event.
class CEventScene : public Component {
public:
    class CAvatar;

    /// How the holds that a scene takes name it.
    static constexpr std::string_view HOLDER = "the scene";

    CEventScene();
    ~CEventScene() override;

    static CEventScene* Instance() { return m_instance; }

    /// Takes the hero out of the user's hands until the scene ends, which gives him back.
    void holdHero(CPlayer& player);

    /// Plays a copy of the scene.
    void start(const CEventSceneData& esd, bool isViewer, bool isSeamless);
    bool isLoading() const { return m_IsLoading; }
    /// The scene's clock, in seconds.
    float time() const { return m_time; }
    /// Who plays the hero, and who plays any avatar.
    CChar* player() const;
    CChar* findChar(uint32_t mId) const;
    CWinWordsBalloon* balloon() const;

    /// Resolves a position against a reference node, which may be null.
    static Vec3 position(const t_ScenePosition& pos, const Node* trans);
    /// The rotation that faces `look` from the node.
    static Quat rotation(const t_ScenePosition& look, const Node& trans);
    static void setTransform(Node& trans, const t_ScenePosition& pos, const t_ScenePosition& look);
    /// One step of a timed move or turn; false once it is done. A relative target stays where it was when the command
    /// fired, any other is followed.
    static bool move(Node* trans, const t_ScenePosition& pos, const Vec3& posOrg, const Vec3& posTgt, float now,
                     float begin, float length);
    static bool look(Node* trans, const t_ScenePosition& posLook, const Quat& rotOrg, const Quat& rotTgt, float now,
                     float begin, float length);
    /// How far a timed command has come, from 0 to 1; none once it is done.
    static std::optional<float> progress(float now, float begin, float length);

    void created() override;
    void fixedTick() override;
    void tick() override;
    void destroyed() override;

private:
    using CChunk = CEventSceneData::CChunk;
    using dlRegistChunk = void (CEventScene::*)(const CChunk& chunk, CAvatar* avatar);

    // Beginning and end.
    Routine load(CEventSceneData esd);
    void createAvatars(const CEventSceneData& esd);
    void placeCamera(const CEventSceneData& esd);
    Routine awaitAvatarModels();
    void leaveStage();
    void endInPlace();
    void takeOverField();
    void handBackField();

    // The time line.
    bool isHeld();
    void fireDueChunks();
    void decodeChunk(CEventSceneData::Chunks& chunks, CAvatar* avatar, uint32_t kindChunk);
    void fire(const CChunk& chunk, CAvatar* avatar);
    void showWords(const CChunk& chunk, uint32_t mWords, Node* bind, const Vec3& offset, float wait);

    void registChunkMap_Effect(const CChunk& chunk, CAvatar*);
    void registChunkMap_Words(const CChunk& chunk, CAvatar*);
    void registChunkMap_Door(const CChunk& chunk, CAvatar*);
    void registChunkMap_Window(const CChunk& chunk, CAvatar*);
    void registChunkMap_Fade(const CChunk& chunk, CAvatar*);
    void registChunkMap_BG(const CChunk& chunk, CAvatar*);
    void registChunkMap_Flag(const CChunk& chunk, CAvatar*);
    void registChunkMap_Sysmsg(const CChunk& chunk, CAvatar*);
    void registChunkMap_End(const CChunk& chunk, CAvatar*);
    void registChunkMap_BGM(const CChunk& chunk, CAvatar*);
    void registChunkCamera_Set(const CChunk& chunk, CAvatar*);
    void registChunkCamera_Move(const CChunk& chunk, CAvatar*);
    void registChunkCamera_Look(const CChunk& chunk, CAvatar*);
    void registChunkCamera_Fov(const CChunk& chunk, CAvatar*);
    void registChunkCamera_Shake(const CChunk& chunk, CAvatar*);
    void registChunkAvatar_Move(const CChunk& chunk, CAvatar* avatar);
    void registChunkAvatar_Turn(const CChunk& chunk, CAvatar* avatar);
    void registChunkAvatar_Scale(const CChunk& chunk, CAvatar* avatar);
    void registChunkAvatar_Active(const CChunk& chunk, CAvatar* avatar);
    void registChunkAvatar_Fade(const CChunk& chunk, CAvatar* avatar);
    void registChunkAvatar_Weapon(const CChunk& chunk, CAvatar* avatar);
    void registChunkAvatar_Motion(const CChunk& chunk, CAvatar* avatar);
    void registChunkAvatar_Skill(const CChunk& chunk, CAvatar* avatar);
    void registChunkAvatar_Effect(const CChunk& chunk, CAvatar* avatar);
    void registChunkAvatar_Words(const CChunk& chunk, CAvatar* avatar);
    bool onSysmsg(e_MessageBoxKind eKind, int iMsgBoxId);

    // The camera.
    Quat rotationForCamera(const t_ScenePosition& look, const Node& trans);
    bool lookForCamera(const t_ScenePosition& posLook, float length);
    void beginCameraMove(const t_ScenePosition& pos, float begin, float length);
    void beginCameraLook(const t_ScenePosition& look, float begin, float length);
    void beginCameraFov(float fov, float begin, float length);
    bool moveCamera(const t_ScenePosition& pos, float length);
    bool zoomCamera(float fov, float length);
    void shakeCamera();
    void steadyCamera();
    void updateCameraChunk();

    static inline CEventScene* m_instance = nullptr;

    Ref<engine::Camera> m_camera;
    Ref<Node> m_transform;
    bool m_IsLoading = false;
    float m_time = 0.0f;
    bool m_isSeamless = false;
    bool m_isViewer = false;
    CEventSceneData::Chunks m_aChunkMap;
    Ref<CWinWordsBalloon> m_cWordsBalloon;
    Ref<CWindowBase> m_cWindow;
    Ref<CMessageBox> m_winSysmsg;
    float m_tmSysmsg = 0.0f;
    Ref<CWindowBase> m_winShare;  ///< set only when this scene opened it
    Ref<CChar> m_player;
    Holding<CPlayer> m_heroControl;
    std::vector<std::unique_ptr<CAvatar>> m_aAvatar;
    std::unordered_map<uint32_t, Ref<CChar>> m_dcChar;
    CTimedEffects m_lstEffect;

    // A running Set shares its start values with Move, Look and Fov: the latest command sets them.
    CEventSceneData::Chunks m_aChunkCamera;
    std::optional<t_ChunkCameraSet> m_chkCameraSet;
    std::optional<t_ChunkCameraMove> m_chkCameraMove;
    Vec3 m_posCamera;
    Vec3 m_posCameraTgt;
    Vec3 m_posCameraCur;  ///< without the shake
    float m_tmPosCamera = 0.0f;
    std::optional<t_ChunkCameraLook> m_chkCameraLook;
    Quat m_rotCamera;
    Quat m_rotCameraTgt;
    Quat m_rotCameraCur;  ///< without the shake
    float m_tmRotCamera = 0.0f;
    std::optional<t_ChunkCameraFov> m_chkCameraFov;
    float m_fovCamera = 0.0f;
    float m_tmFovCamera = 0.0f;
    std::optional<t_ChunkCameraShake> m_chkCameraShake;
    float m_tmShake = 0.0f;
    Ref<engine::Light> m_light;
    Vec3 m_deltaLook;
};

}  // namespace brisel
