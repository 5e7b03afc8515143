/*
 * Drives CMainSystemBase step by step through start-up, scene changes and fades. The fixture puts
 * the system, a bundle manager and a loader that can be held busy on one node, and hands the
 * system a fade screen and recording managers. Registered scenes and managers write into one
 * shared event list, so a test proves an order by comparing that list. Expected complaints are
 * taken out of the log and counted.
 */
#include <gmock/gmock.h>

#include "app/scenes/game_scenes.h"
#include "core/system/fade_screen.h"
#include "core/system/main_system_base.h"
#include "support/stages/small_content.h"

namespace brisel::test {
namespace {

using testing::ElementsAre;
using Events = std::vector<std::string>;

// Notes the path of each package it is handed, in the order received. A package that is not loaded
// yet shows up as "unloaded", so the expected lists also prove that loading comes before
// initialize(). The log is held by reference and must outlive the manager.
struct RecordingManager : IManager {
    RecordingManager(Events& log, std::vector<uint32_t> wanted) : events(log), ids(std::move(wanted)) {}

    bool initialize(const std::vector<CAssetBundle*>& packages) override {
        for (const CAssetBundle* package : packages) events.push_back(package->isLoaded() ? package->path() : "unloaded");
        return true;
    }
    void release() override {}
    std::vector<uint32_t> getAssetBundleIds() const override { return ids; }

    Events& events;
    std::vector<uint32_t> ids;
};

// The test adds it to the system's node and registers it nowhere else; the system has to find it
// there.
struct SwitchedLoader : Component, ILoader {
    bool isLoading() const override { return isBusy; }
    bool isBusy = false;
};

class MainSystem : public SmallContent {
protected:
    // Each inner list becomes one manager and the package ids it asks for. May be called again
    // within a test, as it begins with start() and replaces both pointers.
    void boot(const std::vector<std::vector<uint32_t>>& managers = {}) {
        start();
        for (const char* scene : {"A", "B"}) engine::registerScene(scene, [this, scene] { events.push_back(scene); });
        Node& node = Node::create("MainSystem");
        system = &node.addComponent<CMainSystemBase>();
        node.addComponent<CAssetBundleMgr>();
        loader = &node.addComponent<SwitchedLoader>();
        system->setFadeObject(&addFadeScreen());
        for (const auto& ids : managers) system->addManager(std::make_unique<RecordingManager>(events, ids));
    }
    // False means that the state was not reached within the limit of 60; tests use that to show
    // that something still holds the system back.
    bool initializes() {
        return reaches([this] { return system->isInitialized(); }, 60);
    }
    bool finishesChanging() {
        return reaches([this] { return !system->isChangingScene(); }, 60);
    }

    Events events;
    CMainSystemBase* system = nullptr;
    SwitchedLoader* loader = nullptr;
};

// Managers {3, 1}, {} and {2} give 3, 1, 2: neither the managers nor the ids within one are
// sorted. The empty list adds no path and accounts for the one "id list is null".
TEST_F(MainSystem, StartsItsManagersInOrderOnceTheLoadersAreIdle) {
    for (const uint32_t id : {1, 2, 3}) add(id);
    boot({{3, 1}, {}, {2}});
    loader->isBusy = true;
    EXPECT_FALSE(initializes());
    EXPECT_THAT(events, ElementsAre());
    loader->isBusy = false;
    ASSERT_TRUE(initializes());
    EXPECT_THAT(events, ElementsAre("000_000_00003.pak", "000_000_00001.pak", "000_000_00002.pak"));
    EXPECT_EQ(log.take("id list is null"), 1u);
}

// Package 1 is passed to list() but not to add(), package 2 to neither; both must end the program
// with status 1 and a message that names the file.
TEST_F(MainSystem, QuitsAndNamesAPackageThatItCannotHave) {
    list(1);
    for (const uint32_t id : {1, 2}) {
        boot({{id}});
        EXPECT_FALSE(initializes());
        EXPECT_EQ(engine().exitStatus(), 1);
        EXPECT_EQ(log.take("can't start without the package " + CAssetBundleMgr::fileName(id)), 1u);
    }
    log.clear();
}

TEST_F(MainSystem, QuitsWhenALoaderWaitsForAMissingPackage) {
    boot();
    loader->isBusy = true;
    step(10);
    // The request comes ten steps in, while the system is already held up by the busy loader, so
    // the missing package has to be noticed during the wait.
    CAssetBundleMgr::Instance()->reference(7);
    step(2);
    EXPECT_EQ(engine().exitStatus(), 1);
    EXPECT_EQ(log.take("000_000_00007.pak"), 2u);
}

TEST_F(MainSystem, ASceneChangeWaitsForTheFadeTheLoadersAndTheBlock) {
    boot();
    ASSERT_TRUE(initializes());
    loader->isBusy = true;
    system->setBlockChangeScene(true);
    ASSERT_TRUE(system->changeScene("A", false));
    EXPECT_FALSE(finishesChanging());
    // The picture is fully covered by now, so what still delays the change is the loader and the
    // block; they are lifted one at a time below.
    EXPECT_EQ(system->fadeScreen()->materialColor().a, 1.0f);
    loader->isBusy = false;
    EXPECT_FALSE(finishesChanging());
    system->setBlockChangeScene(false);
    EXPECT_TRUE(finishesChanging());

    // A is the current scene already: with false the request is refused, with true the scene is
    // loaded again, which makes the second "A" in the list.
    EXPECT_FALSE(system->changeScene("A", false));
    EXPECT_TRUE(system->changeScene("A", true));
    EXPECT_TRUE(finishesChanging());
    EXPECT_THAT(events, ElementsAre("A", "A"));
    EXPECT_NE(system->fadeScreen(), nullptr);
}

TEST_F(MainSystem, AChangeBehindAFinishedFadeReplacesTheSceneOnlyAfterItsCallerReturns) {
    struct Caller : Component {
        void tick() override {
            // The exchange clears the wish before asking, so there is one request even if it is
            // refused.
            if (std::exchange(asks, false) && system->changeScene("B", false)) events->push_back("asked");
        }
        void destroyed() override { events->push_back("caller gone"); }
        CMainSystemBase* system = nullptr;
        Events* events = nullptr;
        bool asks = true;
    };
    boot();
    ASSERT_TRUE(initializes());
    system->changeScene("A", false);
    ASSERT_TRUE(finishesChanging());
    // The screen is still covered from the change to A, so the next change has no fade to wait for
    // and could replace the scene at once, in the middle of the caller's tick().
    ASSERT_TRUE(system->fadeScreen()->isFadeOut());

    Caller& caller = Node::create("Caller").addComponent<Caller>();
    caller.system = system;
    caller.events = &events;
    // Before the caller's first tick no change is running either, so the size check keeps the wait
    // from ending at the start.
    EXPECT_TRUE(reaches([this] { return events.size() > 1 && !system->isChangingScene(); }, 60));
    EXPECT_THAT(events, ElementsAre("A", "asked", "caller gone", "B"));
}

// The second request arrives five steps in, before A was loaded. It is reported, yet it wins: B is
// loaded and A is skipped.
TEST_F(MainSystem, ASecondSceneChangeReplacesTheFirst) {
    boot();
    ASSERT_TRUE(initializes());
    system->changeScene("A", false);
    step(5);
    system->changeScene("B", false);
    step(90);
    EXPECT_THAT(events, ElementsAre("B"));
    EXPECT_EQ(log.take("already execute scene change process"), 1u);
}

// The game names only registered scenes; this guards against a name that is not.
TEST_F(MainSystem, AChangeToASceneThatIsNotThereEnds) {
    boot();
    ASSERT_TRUE(initializes());
    // The name is not checked when the change is requested, hence true; the failure shows up at
    // loading, and the change must still come to its end.
    EXPECT_TRUE(system->changeScene("C", false));
    EXPECT_TRUE(finishesChanging());
    EXPECT_EQ(log.take("can't find scene:C"), 1u);
}

TEST_F(MainSystem, AFadeGoesOnFromWhereTheLastOneWas) {
    boot();
    CFadeScreen& fade = *system->fadeScreen();
    EXPECT_FALSE(fade.isActive());
    fade.startFadeOut(0.5f);
    EXPECT_TRUE(fade.isFade() && fade.isFadeOut());
    step(9);
    const float reached = fade.materialColor().a;
    EXPECT_NEAR(reached, 0.5f, 0.01f);

    // The fade-in begins at the alpha the interrupted fade-out had reached, about 0.5, instead of
    // jumping to full cover. It is still active after sixty steps and over one step later.
    fade.startFadeIn(1.0f);
    EXPECT_NEAR(fade.materialColor().a, reached, 0.02f);
    step(60);
    EXPECT_TRUE(fade.isActive());
    step();
    EXPECT_FALSE(fade.isActive() || fade.isFade());
}

}  // namespace
}  // namespace brisel::test
