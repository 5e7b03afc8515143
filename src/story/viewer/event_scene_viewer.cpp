/*
 * Lists the scene files and plays the one that is picked, as a debugging aid. `created` reads and
 * sorts the files, and `started` launches `startUp`, which brings up the main system. Until that
 * is initialized `debugUi` draws nothing, so no scene can be picked too early. A pick goes from
 * `showList` to `play`, which replaces the running scene.
 */
#include "story/viewer/event_scene_viewer.h"

#include <algorithm>

#include "core/maths/saturate.h"
#include "core/system/main_system.h"
#include "core/util/brisel_utility.h"
#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/render/debug_ui.h"
#include "map/map.h"
#include "story/scene/event_scene.h"
#include "ui/messages/message.h"

namespace brisel {
namespace {

constexpr const char* SCENE_FILE_EXTENSION = ".scb";
constexpr Vec2 LIST_SIZE{150.0f, 256.0f};
constexpr float BUTTON_WIDTH = 140.0f;
constexpr Vec2 CLOCK_SIZE{256.0f, 32.0f};
/// The clock also counts frames, at the rate that scene writers think in.
constexpr float FRAMES_PER_SECOND = 30.0f;

// Ends in a slash, because `scbpath` does, so `play` can append a file name directly.
std::string sceneFolder() {
    return engine::contentFolder() + "/" + CEventSceneViewer::scbpath;
}

bool isSystemReady() {
    return CMainSystem::Instance() && CMainSystem::Instance()->isInitialized();
}

}  // namespace

void CEventSceneViewer::created() {
    for (const std::string& path : engine::listFilesHolding(sceneFolder(), SCENE_FILE_EXTENSION)) {
        CReadVariable file = BriselUtility::read(path);
        m_aBin.emplace_back().read(file);
    }
    // Scenes with equal identifiers keep the order in which their files were listed.
    std::ranges::stable_sort(m_aBin, {}, [](const t_Scene& scene) { return scene.m_mId.m_value; });
    node().keepAcrossScenes();
}

void CEventSceneViewer::started() {
    startRoutine(startUp());
}

Routine CEventSceneViewer::startUp() {
    Node::create("MainSystem").addComponent<CMainSystem>().setFadeObject(m_goFadeObject);
    // The map's light is set up only once the main system reports that it is initialized.
    co_await until(isSystemReady);
    CMap::Instance()->initializeLight();
}

void CEventSceneViewer::debugUi() {
    if (!isSystemReady()) return;
    // The list comes first: widgets are told apart by their order, and the clock comes and goes.
    showList();
    if (m_eventscene) {
        // At 30 frames a second, a time of 2.5 seconds gives a frame count of 75.
        const float time = m_eventscene->time();
        engine::debug_ui::label(
            {static_cast<float>(engine::screen::width()) - CLOCK_SIZE.x, 0.0f, CLOCK_SIZE.x, CLOCK_SIZE.y},
            CMessage::format("{0}sec {1}fp", time, saturate(time * FRAMES_PER_SECOND)));
    }
}

void CEventSceneViewer::showList() {
    const Vec2 contentSize(BUTTON_WIDTH, szButton * static_cast<float>(m_aBin.size()));
    // The view hands back its scroll position, which must be stored and passed in again on the
    // next call, or the list would not stay scrolled.
    m_guiPosition = engine::debug_ui::beginScrollView({m_listPosition.x, m_listPosition.y, LIST_SIZE.x, LIST_SIZE.y},
                                                      m_guiPosition, contentSize);
    for (size_t i = 0; i < m_aBin.size(); ++i) {
        const std::string id = m_aBin[i].m_mId.ToString();
        // Before the first pick `m_current` is empty and equals no index, so no row is marked.
        const std::string caption = i == m_current ? ">>" + id + "<<" : "  " + id + "  ";
        // `play` may replace the entry but leaves the list's length alone, so the loop can go on
        // after it.
        if (engine::debug_ui::button({0.0f, szButton * static_cast<float>(i), BUTTON_WIDTH, szButton}, caption))
            play(i);
    }
    engine::debug_ui::endScrollView();
}

void CEventSceneViewer::play(size_t index) {
    m_current = index;
    // Read anew, so that a scene can be edited and packed while the viewer runs. A bad file leaves the last reading.
    CReadVariable file = BriselUtility::read(sceneFolder() + m_aBin[index].m_mId.ToString() + SCENE_FILE_EXTENSION);
    if (t_Scene fresh; fresh.read(file)) m_aBin[index] = std::move(fresh);

    // The old scene is destroyed at once, before its successor is created, so that the two do not
    // overlap.
    if (m_eventscene) m_eventscene->node().destroyNow();
    m_eventscene = &Node::create("eventscene").addComponent<CEventScene>();
    m_eventscene->start(CEventSceneData(m_aBin[index]), true, false);
}

}  // namespace brisel
