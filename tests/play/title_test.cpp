/*
 * Drives the title screen and its settings by taps, and the launch when the expansion file is
 * missing, broken and finally good. The first test changes settings, restarts the game and expects
 * them to have lasted. The second swaps in a file service that it steers by hand while the game's
 * message boxes ask for another try.
 */
#include "core/save/own_data.h"
#include "core/save/system_save_data.h"
#include "core/system/main_system.h"
#include "engine/assets/package.h"
#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "screens/system/win_config.h"
#include "screens/system/win_obb_loader.h"
#include "screens/system/win_title.h"
#include "screens/system/win_wait.h"
#include "support/pictures.h"
#include "support/play.h"
#include "ui/controls/ctrl_button.h"
#include "ui/message_box.h"

namespace brisel::test {
namespace {

// Read afresh at each call, so a check after a tap sees what that tap changed.
const t_Config& settings() {
    return CMainSystem::Instance()->systemsavedata()->config();
}

TEST_F(Play, Title) {
    start();
    runUntil([] { return findWindow<CWinWait>(); });
    toTitle();
    EXPECT_TRUE(window<CWinTitle>().find(CWinTitle::BUTTON_Continue)->hide());
    const engine::Image title = screenshot("title");
    step(2 * SECOND);
    EXPECT_GT(differingPixels(title, engine().screenshot()), 5000) << "the sky stands still";

    tap<CWinTitle>(CWinTitle::BUTTON_Config);
    const CWinCtrlBase& volume = *window<CWinConfig>().find(CWinConfig::METER_BgmVolume);
    // A quarter of the width right of the middle is three quarters along the meter, hence 0.75.
    tap(centerOf(volume) + Vec2(volume.width() * 0.25f, 0.0f));
    EXPECT_NEAR(settings().bgmVolume, 0.75f, 0.01f);
    tap<CWinConfig>(CWinConfig::TEXT_SeLow);
    EXPECT_EQ(settings().seVolume, 0.0f);
    step(SECOND);
    screenshot("settings_sound");
    tap<CWinConfig>(CWinConfig::RADIO_Input);
    screenshot("settings_touch");
    tap<CWinConfig>(CWinConfig::RADIO_Quality);
    tap<CWinConfig>(CWinConfig::RADIO_ShadowQualityHigh);
    // Used twice: to measure the tab's brightness before and under the question, and as the tap
    // that the question must swallow.
    const Vec2 tabPoint = centerOf(*window<CWinConfig>().find(CWinConfig::RADIO_Sound)) + Vec2(-80.0f, 0.0f);
    const int tabBrightness = brightness(pixelAt(screenshot("settings_picture"), tabPoint));

    // The question greys the settings and keeps taps from them; No keeps the changes.
    tap<CWinConfig>(CWinConfig::BUTTON_Close);
    window<CMessageBox>();
    tap(tabPoint);
    EXPECT_FALSE(window<CWinConfig>().find<CWinCtrlRadio>(CWinConfig::RADIO_Sound)->check());
    EXPECT_LT(brightness(pixelAt(screenshot("settings_question"), tabPoint)), tabBrightness / 2);
    tap<CMessageBox>(CMessageBox::BUTTON_NO);
    // A copy, because it is compared with the settings after the restart and after a later change.
    const t_Config kept = settings();
    EXPECT_EQ(kept.shadowQuality, 3);

    restart();
    toTitle();
    EXPECT_EQ(settings(), kept);
    tap<CWinTitle>(CWinTitle::BUTTON_Config);
    tap<CWinConfig>(CWinConfig::TEXT_BgmHigh);
    // The change applies at once, before the question is answered; Yes then takes it back to the
    // kept 0.75.
    EXPECT_EQ(settings().bgmVolume, 1.0f);
    tap<CWinConfig>(CWinConfig::BUTTON_Close);
    tap<CMessageBox>(CMessageBox::BUTTON_YES);
    EXPECT_EQ(settings(), kept);
    EXPECT_FALSE(findWindow<CWinConfig>());
}

/// Storage that is missing at first, and a download that arrives when the test writes its file.
struct SlowExpansionFiles : engine::ExpansionFiles {
    std::optional<std::string> folder() override { return storage; }
    // Looks only at whether the file exists, so a broken one is handed over too and fails when it
    // is opened.
    std::optional<std::string> mainFile(const std::string& in) override {
        const std::string path = in + "/main.obb";
        return engine::fileExists(path) ? std::optional(path) : std::nullopt;
    }
    // Only counts the requests; the test writes the file itself.
    void fetch() override { ++fetches; }

    std::optional<std::string> storage;
    int fetches = 0;
};

TEST_F(Play, ExpansionFileIsRetried) {
    const auto service = std::make_shared<SlowExpansionFiles>();
    // Set before the start, and shared, so the test can change the storage while the game runs.
    options.expansionFiles = service;
    const std::string file = dataFolder / "main.obb";
    start();
    EXPECT_EQ(window<CMessageBox>().caption(), "External storage is not available!");
    EXPECT_TRUE(engine::screen::isKeptAwake());
    screenshot("expansion_no_storage");
    tap<CMessageBox>(CMessageBox::BUTTON_OK);
    EXPECT_EQ(window<CMessageBox>().caption(), "External storage is not available!");

    service->storage = dataFolder.path();
    tap<CMessageBox>(CMessageBox::BUTTON_OK);
    step(2 * SECOND);
    // Two seconds of waiting must not ask for the download again.
    EXPECT_EQ(service->fetches, 1);
    screenshot("expansion_fetching");

    // A false result means the write succeeded. Three stray bytes make no package, so the error
    // must name this file.
    ASSERT_FALSE(engine::writeFile(file, engine::Bytes{1, 2, 3}));
    EXPECT_THAT(window<CMessageBox>().caption(), testing::AllOf(testing::StartsWith("error:"), testing::EndsWith(file)));
    EXPECT_FALSE(findWindow<CWinOBBLoader>()->isLoadedExtensionFile());

    // With the broken file gone, the retry finds nothing and has to fetch a second time.
    engine::removeFile(file);
    tap<CMessageBox>(CMessageBox::BUTTON_OK);
    EXPECT_EQ(service->fetches, 2);
    ASSERT_FALSE(engine::writeFile(file, engine::encodePackage({{.name = "data", .bytes = {1}}})));
    toTitle();
    EXPECT_FALSE(engine::screen::isKeptAwake());
}

}  // namespace
}  // namespace brisel::test
