#include "ui/window_mgr.h"

#include <algorithm>

#include "core/config/brisel_config.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "resources/packages/asset_bundle.h"

namespace brisel {
namespace {

constexpr int PRIORITY_PER_WINDOW = 128;

bool hasPriorityClass(const CWindowBase& window) {
    return window.priorityStyle() != e_WinStyle::NORMAL;
}

bool mustStayAbove(const CWindowBase& upper, const CWindowBase& window) {
    return hasPriorityClass(upper) && (!hasPriorityClass(window) || upper.priority() > window.priority());
}

}  // namespace

engine::Camera* CWindowMgr::Camera() {
    return Instance() ? Instance()->m_camera.get() : nullptr;
}

void CWindowMgr::created() {
    engine::onSceneLoaded(*this, [this] { release(); });
    becomeInstance();
    m_fontKind = BriselConfigBase::DefaultFontKind();
    m_camera = node().component<engine::Camera>();
    m_goDrag = &Node::create("Drag Object");
    m_goDrag->setLayer(e_LayerId::Window);
    m_goDrag->keepAcrossScenes();
    m_szScreen = Vec2(engine::screen::width(), engine::screen::height());
}

void CWindowMgr::started() {
    m_cInput = CInput::Instance();
}

void CWindowMgr::destroyed() {
    if (m_goDrag) m_goDrag->destroyNow();
    resignInstance();
}

// Layouts.

std::vector<uint32_t> CWindowMgr::getAssetBundleIds() const {
    return {BriselConfigBase::WindowAssetbundleId()};
}

bool CWindowMgr::initialize(const std::vector<CAssetBundle*>& aAB) {
    if (aAB.empty()) return true;
    for (const CSerializableScript& script : aAB.front()->scripts()) load(script.m_buffer);
    return true;
}

bool CWindowMgr::load(std::span<const uint8_t> buffer) {
    t_WindowDataHeader header;
    if (!header.read(buffer)) return false;
    for (t_WindowData& data : header.m_aWindowData) m_dicWindowResource[data.m_mId] = std::move(data);
    return true;
}

bool CWindowMgr::load(std::string_view assetname) {
    if (const auto script = CSerializableScript::builtIn(assetname)) return load(script->m_buffer);
    log::error("can't find resource:{}.asset", assetname);
    return false;
}

const t_WindowData* CWindowMgr::findResource(uint32_t id) const {
    const auto found = m_dicWindowResource.find(id);
    if (found != m_dicWindowResource.end()) return &found->second;
    log::error("can't open window resource:{}", MulId(id));
    return nullptr;
}

// Opening and removing.

CWindowBase* CWindowMgr::open(const engine::ComponentType& type, bool isOfClass, uint32_t uid,
                              const t_WindowData& tData, CWindowBase* cParent) {
    if (isOfClass) {
        if (CWindowBase* existing = find(uid)) {
            log::info("already opened window:{}", MulId(uid));
            return existing;
        }
        removeWindow(uid);
    }

    Node& windowNode = Node::create("window:" + MulId::ToString(uid));
    windowNode.setLayer(e_LayerId::Window);
    auto& window = static_cast<CWindowBase&>(windowNode.addComponent(type));
    m_dicWindow[uid] = &window;
    try {
        window.initialize(uid, tData, cParent);
    } catch (const RecordError& failure) {
        log::error("can't open window resource:{}:{}", MulId(tData.m_mId), failure.what());
        discard(window);
        windowNode.destroyNow();
    }
    if (window.isExpired()) return nullptr;

    m_aWindow.insert(window.hasStyle(e_WinStyle::OPENBOTTOM) ? m_aWindow.end() : m_aWindow.begin(), &window);
    bringToTop(window);
    return &window;
}

bool CWindowMgr::removeWindow(uint32_t id) {
    CWindowBase* window = findAny(id);
    if (!window) {
        log::error("can't remove Window:{}", MulId(id));
        return false;
    }
    remove(*window);
    return true;
}

void CWindowMgr::remove(CWindowBase& cWindow) {
    if (!cWindow.isClose()) cWindow.close(0);
    if (cWindow.isExpired()) return;
    discard(cWindow);
    cWindow.release();
    cWindow.node().destroyNow();
}

void CWindowMgr::discard(CWindowBase& cWindow) {
    if (findAny(cWindow.uid()) == &cWindow) m_dicWindow.erase(cWindow.uid());
    std::erase_if(m_aWindow, [&](const CWindowBase* window) { return window == &cWindow; });
}

void CWindowMgr::closeWindow(uint32_t eLayer) {
    std::vector<CWindowBase*> chosen = windows();
    std::erase_if(chosen,
                  [eLayer](const CWindowBase* window) { return !(eLayer & engine::layerBit(window->layer())); });
    closeEach(chosen);
    for (CWindowBase* window : chosen) {
        if (!window->isExpired()) remove(*window);
    }
}

void CWindowMgr::closeEach(const std::vector<CWindowBase*>& aWindow) {
    // A window already fading out is left to its fade: closing it again would only warn that it is closed.
    for (CWindowBase* window : aWindow) {
        if (!window->isExpired() && !window->isClose()) window->close(0);
    }
}

void CWindowMgr::release() {
    closeEach(windows());
    m_dicWindow.clear();
    m_aWindow.clear();
    m_winLastHit.reset();
    m_cCollision.reset();
}

// The stack.

CWindowBase* CWindowMgr::findAny(uint32_t uid) const {
    const auto found = m_dicWindow.find(uid);
    return found == m_dicWindow.end() ? nullptr : found->second.get();
}

CWindowBase* CWindowMgr::find(uint32_t id) const {
    CWindowBase* window = findAny(id);
    return window && !window->isClose() ? window : nullptr;
}

std::vector<CWindowBase*> CWindowMgr::windows() const {
    std::vector<CWindowBase*> alive;
    for (CWindowBase* window : m_aWindow) {
        if (window) alive.push_back(window);
    }
    return alive;
}

bool CWindowMgr::isInStack(const CWindowBase& cWindow) const {
    return std::ranges::any_of(m_aWindow, [&](const CWindowBase* window) { return window == &cWindow; });
}

CWindowBase* CWindowMgr::topWindow() const {
    for (CWindowBase* window : m_aWindow) {
        if (window) return window;
    }
    return nullptr;
}

CWindowBase* CWindowMgr::topMostWindow() const {
    CWindowBase* top = topWindow();
    return top && hasPriorityClass(*top) ? top : nullptr;
}

void CWindowMgr::bringToTop(CWindowBase& cWindow) {
    if (cWindow.hasStyle(e_WinStyle::NOBRINGTOTOP)) return;
    for (size_t i = 0; i + 1 < m_aWindow.size(); ++i) {
        if (m_aWindow[i] != &cWindow) continue;
        const CWindowBase* next = m_aWindow[i + 1];
        if (next && !mustStayAbove(*next, cWindow)) return;
        std::swap(m_aWindow[i], m_aWindow[i + 1]);
    }
}

bool CWindowMgr::isDisable(const CWindowBase& cWindow) const {
    for (const CWindowBase* window : m_aWindow) {
        if (!window) continue;
        if (window == &cWindow || !hasPriorityClass(*window)) return false;
        if (!window->hasStyle(e_WinStyle::NOECLIPSE)) return true;
    }
    return false;
}

// The frame.

template <class Visit>
void CWindowMgr::forEachWindow(Visit visit) {
    m_aVisited = m_aWindow;
    for (auto window = m_aVisited.rbegin(); window != m_aVisited.rend(); ++window) {
        if (*window) visit(**window);
    }
}

void CWindowMgr::update() {
    if (focusObject()) pollKeyboard();
    if (!m_cInput) return;

    const Vec2 screen(engine::screen::width(), engine::screen::height());
    if (screen != m_szScreen) {
        m_szScreen = screen;
        forEachWindow([](CWindowBase& window) { window.onResizeScreen(); });
    }
    updateWindows();
    forEachWindow([](CWindowBase& window) { window.render(); });
    if (isDragging()) renderDragObject();
    m_cCollision = procCollision();
    procMouse(m_cCollision);
}

void CWindowMgr::updateWindows() {
    std::erase_if(m_aWindow, [](const CWindowBase* window) { return !window; });
    int priority = 0;
    forEachWindow([&priority](CWindowBase& window) {
        window.update(priority);
        priority += PRIORITY_PER_WINDOW;
    });
    forEachWindow([this](CWindowBase& window) {
        if (window.isClose() && !window.isFade()) remove(window);
    });
}

std::string CWindowMgr::getCaption(uint32_t mCaptionId) const {
    if (mCaptionId == 0) return "";
    return (m_iCaptionData ? m_iCaptionData->find(mCaptionId) : std::nullopt).value_or("null");
}

void CWindowMgr::play(uint32_t mSE) {
    if (mSE != 0 && m_iSoundEffect) m_iSoundEffect->play(mSE);
}

}  // namespace brisel
