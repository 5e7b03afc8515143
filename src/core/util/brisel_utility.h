#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/layers.h"
#include "core/prelude.h"
#include "core/records/variable.h"

namespace engine {
class Camera;
class Collider;
class Material;
class Texture;
}  // namespace engine

namespace brisel {

struct t_Material;

/// Which of a wanted width and height stays when the screen's aspect decides the other.
enum class e_ResolutionPriority { Auto, Width, Height };
BRISEL_ENUM_NAMES(e_ResolutionPriority, Auto, Width, Height);

/// Small helpers that the whole game shares.
class BriselUtility {
public:
    /// Looks up the message sheet that `getSpanTime` takes its words from.
    static void initalize();
    static void release();

    // Colours. Packed ones are 0xAARRGGBB.

    static Color U32toColor(uint32_t uColor) { return engine::toColor(U32toColor32(uColor)); }
    static Color32 U32toColor32(uint32_t uColor) {
        return {uint8_t(uColor >> 16), uint8_t(uColor >> 8), uint8_t(uColor), uint8_t(uColor >> 24)};
    }
    /// Truncates and clamps each channel.
    static uint32_t ColorToU32(const Color& color);
    static Color32 Color32Mag(Color32 color, float mag);
    static Color32 Color32Mul(Color32 a, Color32 b);

    // Nodes and components.

    static Node* findTransform(Node& root, std::string_view target) { return root.find(target); }
    /// Of every renderer on and below the node, active or not.
    static std::vector<std::shared_ptr<engine::Material>> getMaterials(const Node& go);
    /// Sets the layer of the whole subtree. Nothing happens for a null node or without `bRecursive`.
    static void setLayer(Node* go, e_LayerId eLayer, bool bRecursive);
    /// Enables or disables the game's components, renderers and colliders among those that still exist.
    static void setComponetsState(const std::vector<Ref<Component>>& aComponent, bool enable);
    /// The first `T` on or below the scene's node of that name.
    template <class T>
    static T* getGameComponent(std::string_view sName) {
        const Node* go = Node::findInScene(sName);
        return go ? go->componentInTree<T>() : nullptr;
    }
    template <class T>
    static std::vector<T*> getGameComponents() {
        std::vector<T*> found;
        for (const Node* root : engine::rootNodes()) {
            if (!root->isActive()) continue;
            for (T* component : root->componentsInTree<T>()) found.push_back(component);
        }
        return found;
    }
    /// Every active `T` on or below the node that lies on the layer.
    template <class T>
    static std::vector<T*> getComponentsInGameObject(const Node& go, e_LayerId eLayerId) {
        std::vector<T*> found = go.componentsInTree<T>();
        std::erase_if(found, [eLayerId](const T* component) { return component->node().layer() != eLayerId; });
        return found;
    }
    /// Every component on the node and its active descendants that is not a `T`.
    template <class T>
    static std::vector<Ref<Component>> getComponentsWithoutType(const Node& go) {
        std::vector<Ref<Component>> found;
        for (Component* component : go.componentsInTree()) {
            if (!dynamic_cast<T*>(component)) found.emplace_back(component);
        }
        return found;
    }
    static Vec3 getColliderCenter(const engine::Collider* col);

    // Cameras and the screen.

    /// An orthographic camera in screen pixels that clears nothing and sees the layers of the mask.
    static engine::Camera& addUICamera(Node& go, uint32_t eLayer, float depth);
    /// The orthographic size that makes one unit a pixel.
    static float uiCameraSize();
    static Vec3 pixelPerfect(const Vec3& pos) { return {std::floor(pos.x), std::floor(pos.y), pos.z}; }
    static Vec2 pixelPerfect(const Vec2& pos) { return pixelPerfect(pos.x, pos.y); }
    static Vec2 pixelPerfect(float x, float y) { return {std::floor(x), std::floor(y)}; }
    /// Keeps the screen's aspect, and rescales the configuration's safe area.
    static void setResolution(int w, int h, bool bFullscreen, e_ResolutionPriority ePriority);
    static void setResolution(int minW, int maxW, int minH, int maxH, bool bFullscreen, e_ResolutionPriority ePriority);
    /// True for a position outside the view; `res` is then where the line towards it meets the frame, in pixels from
    /// the top left. For a position inside, `res` is the position's own pixel.
    static bool calcOutsidePosition(Vec3& res, const Vec3& pos, const engine::Camera& camera, float frameWidth);
    static void screenShot(engine::Texture& rt, const std::string& path);
    /// What the main camera shows at a touch in normalised screen units.
    static engine::Collider* getCollider(const Vec2& posTouch, uint32_t layerMask);
    static engine::Collider* getCollider(Vec3& rPos, const Vec2& posTouch, uint32_t layerMask);

    // Time.

    static int64_t getUnixTime();
    static int64_t getUnixTime(std::chrono::system_clock::time_point targetTime);
    static std::chrono::sys_seconds getDateTime(int64_t unixtime);
    static std::chrono::seconds getPastTimeSpan(uint32_t utime);
    /// How long ago that was, as "5 minutes", in hours or in days.
    static std::string getSpanTime(uint32_t utime);

    // Text.

    /// How many UTF-16 units fit into `maxChar` when those from code 256 on count double; -1 when all do.
    static int clampZenHan(std::u16string_view str, int maxChar);
    static bool isValidSQL(std::string_view str);
    static bool isInvalidSQL(std::string_view str) { return !isValidSQL(str); }
    static std::string stripslashes(std::string_view str);
    static std::string escapestring(std::string_view str);
    /// The `MulId` or `FiveCC` that a name spells before its first blank or "("; 0 when it is neither.
    static uint32_t ConvertId(std::string_view sId);

    // Files and materials.

    static const std::string& getSaveRootPath();
    static std::optional<std::vector<uint8_t>> load(const std::string& path);
    /// A reader over no data when the file is missing.
    static CReadVariable read(const std::string& path);
    static std::shared_ptr<engine::Material> buildMaterial(const t_Material& tMaterial);
};

}  // namespace brisel
