/*
 * Feeds damaged files to the code that reads them and to the running game. The first test takes
 * one sound sample for each entry of fileKinds(), makes sure its reader accepts it, and then
 * passes in damaged copies, which may be accepted, or refused with a word in the log. The other
 * two tests put damaged assets, or damaged settings and saves, where the game finds them and play
 * through playAsFarAsPossible, which stops the game and empties its log again. The play tests
 * damage a fresh copy of sound bytes in each case, so harm does not pile up from one case to the
 * next.
 */
#include <filesystem>

#include "characters/model/char_anim_mgr.h"
#include "characters/monster/npc_status_src_mgr.h"
#include "combat/combination_attack.h"
#include "combat/magic/magic_effect_src_mgr.h"
#include "combat/skill_mgr.h"
#include "core/config/brisel_config.h"
#include "core/save/own_data.h"
#include "core/save/system_save_data.h"
#include "core/system/main_system.h"
#include "effects/billboard/billboard_data.h"
#include "effects/effect_tables.h"
#include "effects/model/model_effect_record.h"
#include "effects/particle/particle_data.h"
#include "engine/assets/model.h"
#include "engine/assets/model_data.h"
#include "engine/assets/package.h"
#include "engine/audio/clip_reader.h"
#include "engine/platform/files.h"
#include "items/catalogue/item_src_mgr.h"
#include "map/floor_data.h"
#include "resources/packages/asset_bundle_mgr.h"
#include "resources/sound/sound_param.h"
#include "resources/sprites/sprite_data.h"
#include "screens/system/win_title.h"
#include "soak/soak.h"
#include "story/quest_mgr.h"
#include "story/scene/event_scene_data_mgr.h"
#include "story/story_mgr.h"
#include "support/build_paths.h"
#include "ui/layout/window_data.h"
#include "ui/messages/message_data.h"
#include "ui/text/sprite_font_data.h"
#include "ui/window_mgr.h"

namespace brisel::test {
namespace {

namespace fs = std::filesystem;
using engine::AssetKind;
using engine::Bytes;
using engine::ByteView;

// File names are appended to the result as they are, so no separator is added between the
// platform's folder and the name.
std::string packageFolder(const std::string& content) {
    return content + "/" + BriselConfig::PlatformPath(false);
}

Bytes packageBytes(const std::string& fileName) {
    return engine::readFile(packageFolder(inBuild("content")) + fileName).value();
}

// Each call reads into a new Table, so nothing left by one damaged read can help or spoil the
// next.
template <class Table>
bool readsRecord(ByteView bytes) {
    return Table().read(bytes);
}

template <class Manager>
bool loadsTable(ByteView bytes) {
    Manager manager;
    const bool isWhole = manager.load(bytes);
    // Runs after a refused load too, so that clearing a half-filled table is tried as well as
    // clearing a whole one.
    manager.release();
    return isWhole;
}

// Brings decoders that throw into line with the readers that return a bool: a refusal becomes a
// logged message and false. Only AssetError counts as a refusal; any other exception goes on to
// the test.
template <auto DECODE>
bool decodes(ByteView bytes) {
    try {
        DECODE(bytes);
        return true;
    } catch (const engine::AssetError& problem) {
        log::error("{}", problem.what());
        return false;
    }
}

// Decoding alone does not show whether the data can be used, so this also builds the model, makes
// one instance of it and destroys that at once.
void copyModel(ByteView bytes) {
    engine::Model(engine::decodeModel(bytes)).root().instantiate().destroyNow();
}

/// Reads the asset as a package does, and decodes a sound to its end as playing it would.
template <AssetKind KIND>
bool decodesAsset(ByteView bytes) {
    constexpr int64_t PIECE_FRAMES = 4096;
    std::shared_ptr<engine::Package> package;
    // The bytes go into a newly encoded package of one asset, so the wrapping is sound and
    // whatever is refused is the asset itself.
    try {
        package = engine::Package::decode(engine::encodePackage({{"asset", KIND, Bytes(bytes.begin(), bytes.end())}}));
    } catch (const engine::AssetError& problem) {
        log::error("{}", problem.what());
        return false;
    }
    if constexpr (KIND == AssetKind::Sound) {
        const auto clip = package->find<engine::AudioClip>("asset");
        engine::ClipReader reader(clip);
        // A damaged length may be any number; the sample lasts a second or two.
        const int64_t end = std::min<int64_t>(clip->frames(), 8 * engine::SAMPLE_RATE);
        std::vector<float> stereo(2 * PIECE_FRAMES);
        // A clip of 10000 frames is mixed from 0, 4096 and 8192. The last piece reaches past the
        // end of the clip, so the reader meets that case too. With a length of zero or below
        // nothing is mixed.
        for (int64_t position = 0; position < end; position += PIECE_FRAMES) reader.mixInto(stereo, position, 1, 1);
    }
    return true;
}

// Here zero means success, so the result is turned into the true and false of the other readers.
bool readsVersionFile(ByteView bytes) {
    const bool isAccepted = CAssetVersion().read(bytes) == 0;
    // A file cut within its header is refused by code alone, and the manager reports it.
    if (!isAccepted && bytes.size() < CAssetVersion::size) log::error("broken version data");
    return isAccepted;
}

/// A kind of file: the first asset of a kind in a package, or with no kind the package itself.
struct FileKind {
    std::string package;
    std::optional<AssetKind> asset;
    // Returns whether the bytes were accepted. A reader that returns false must have logged
    // something, or the test fails.
    bool (*read)(ByteView);

    // Unpacks the file anew on each call. The package must hold an asset of the wanted kind,
    // because the search result is used directly.
    Bytes sample() const {
        if (!asset) return packageBytes(package);
        const auto files = engine::unpack(packageBytes(package));
        return std::ranges::find(files, *asset, &engine::AssetFile::kind)->bytes;
    }
};

// The same package may appear more than once, read in different ways: that of (52, 0, 0) is tried
// as a whole package, as a table and as a sound.
std::vector<FileKind> fileKinds() {
    const auto table = [](MulId id, bool (*read)(ByteView)) {
        return FileKind{CAssetBundleMgr::fileName(id), AssetKind::Data, read};
    };
    return {
        {"version.pak", AssetKind::Data, readsVersionFile},
        {CAssetBundleMgr::fileName(MulId(52, 0, 0)), std::nullopt, decodes<engine::Package::decode>},
        {CAssetBundleMgr::fileName(MulId(1, 8, 10000)), AssetKind::Model, decodes<copyModel>},
        {CAssetBundleMgr::fileName(MulId(4, 1, 0)), AssetKind::Model, decodes<copyModel>},
        table({0, 1, 0}, readsRecord<t_SpriteFonts>),
        table({0, 2, 10}, readsRecord<t_MessageData>),
        table({0, 3, 0}, readsRecord<t_EffectAttributeHeader>),
        table({0, 3, 1}, readsRecord<t_ParticleEffectHeader>),
        table({0, 3, 2}, readsRecord<t_Billboards>),
        table({0, 3, 4}, readsRecord<t_ModelEffectHeader>),
        table({0, 3, 11}, readsRecord<t_ParticleEffectHeader>),
        table({0, 4, 1}, loadsTable<CNpcStatusSrcMgr>),
        table({0, 4, 2}, readsRecord<t_FloorHeader>),
        table({0, 4, 3}, loadsTable<CCharAnimMgr>),
        table({0, 4, 4}, loadsTable<CEventSceneDataMgr>),
        table({0, 4, 5}, loadsTable<CStoryMgr>),
        table({0, 4, 6}, loadsTable<CQuestMgr>),
        table({0, 5, 0}, loadsTable<CItemSrcMgr>),
        table({0, 5, 2}, loadsTable<CMagicEffectSrcMgr>),
        table({0, 6, 0}, loadsTable<CSkillMgr>),
        table({0, 6, 2}, loadsTable<CCombinationAttackMgr>),
        table({0, 14, 0}, readsRecord<t_WindowDataHeader>),
        table({50, 0, 0}, readsRecord<t_SoundEffectHeader>),
        table({52, 0, 0}, readsRecord<t_SoundParamHeader>),
        table({100, 0, 1}, readsRecord<t_SpriteData>),
        {CAssetBundleMgr::fileName(MulId(100, 0, 1)), AssetKind::Texture, decodesAsset<AssetKind::Texture>},
        {CAssetBundleMgr::fileName(MulId(52, 0, 0)), AssetKind::Sound, decodesAsset<AssetKind::Sound>},
    };
}

TEST_P(Soak, EveryReaderSurvivesDamageAndSaysWhatIsWrong) {
    constexpr int ROUNDS_PER_CASE = 20;
    start("");
    const std::vector<FileKind> kinds = fileKinds();
    for (const int number : cases(2 * std::ssize(kinds), 100'000 / ROUNDS_PER_CASE)) {
        // Case numbers go round the list, so neighbouring cases damage different kinds. With 27
        // kinds, case 30 takes the entry at index 3, the second of the two models.
        const FileKind& kind = kinds[number % kinds.size()];
        Dice dice = beginCase(number, kind.package);
        const Bytes sound = kind.sample();
        // If the undamaged sample were refused, the refusals below would prove nothing about
        // damage.
        ASSERT_TRUE(kind.read(sound));
        for (int round = 0; round < ROUNDS_PER_CASE; ++round) {
            const bool isAccepted = kind.read(dice.damage(sound));
            EXPECT_TRUE(isAccepted || !log.problems().empty()) << "refused without a word in round " << round;
            // Without this, a message from one round would excuse a silent refusal in a later one.
            log.clear();
            step();
        }
    }
}

/// Plays a little of everything. Damage may keep the game from getting there; it must not crash it or hang a step.
void playAsFarAsPossible(Driver& game, const std::function<void()>& enter) {
    try {
        enter();
        game.runAlong({1, 0, 0}, Driver::SECOND);
        game.tap(Driver::MIDDLE);
        game.step(Driver::SECOND);
    } catch (const Stuck& stuck) {
        fmt::print(stderr, "{}\n", stuck.what());
    }
    // Reached whether or not the game got stuck, so the caller can replace files with the game
    // stopped, and complaints about the damage do not count against the next case.
    game.stop();
    game.log.clear();
}

// What a reader accepts may still hold any number at all, and only the running game shows what comes of that.
TEST_P(Soak, TheGameSurvivesADamagedAsset) {
    const TempFolder content;
    fs::copy(inBuild("content"), content.path(), fs::copy_options::recursive);
    // The game plays from the temporary copy, which leaves the build's own content as it was.
    options.contentFolder = content.path();
    std::vector<std::string> packages = {content / engine::BUILT_IN_PACKAGE};
    for (const FileKind& kind : fileKinds()) {
        const std::string path = packageFolder(content.path()) + kind.package;
        // Several kinds share a package, and a path listed twice would be damaged twice as often
        // as the others.
        if (std::ranges::find(packages, path) == packages.end()) packages.push_back(path);
    }

    for (const int number : cases(std::ssize(packages), 2000)) {
        const std::string& path = packages[number % packages.size()];
        Dice dice = beginCase(number, path);
        const Bytes sound = engine::readFile(path).value();
        std::vector<engine::AssetFile> assets = engine::unpack(sound);
        Bytes& victim = assets[dice.below(assets.size())].bytes;
        // Only one asset's bytes are damaged and the package is encoded again around them, so the
        // damage gets past the unpacking and reaches the asset's own reader.
        victim = dice.damage(victim);
        ASSERT_FALSE(engine::writeFile(path, engine::encodePackage(assets)));

        // A save from the case before would otherwise still be there when the new game begins.
        engine::removeFile(dataFolder / "save0.bin");
        playAsFarAsPossible(*this, [&] {
            newGame();
            warp(MulId(250, 6, 3));
        });
        // Puts the sound package back, so that the next case has one damaged package and not two.
        ASSERT_FALSE(engine::writeFile(path, sound));
    }
}

TEST_P(Soak, TheGameSurvivesDamagedSavesAndSettings) {
    newGame();
    warp(MulId(2, 0, 0xFFFE));
    const std::string savePath = COwnData::Instance()->saveFilePath();
    const Bytes settings = engine::readFile(dataFolder / "system.bin").value();
    CReadVariable save(engine::readFile(savePath).value());
    ASSERT_TRUE(save.decrypt());
    // The decrypted bytes are kept once as the pattern; each case damages a copy of them and
    // encrypts the result again.
    const Bytes plain(save.buffer().begin(), save.buffer().end());

    for (const int number : cases(16, 2000)) {
        Dice dice = beginCase(number, "save and settings");
        // The settings are replaced before the game starts, and the save only at the title, before
        // Continue is tapped.
        ASSERT_FALSE(engine::writeFile(dataFolder / "system.bin", dice.damage(settings)));
        start();
        toTitle();
        // Damage under the cipher, since that above it rarely gets past the padding.
        CWriteVariable damaged;
        damaged.putBinary(dice.damage(plain));
        ASSERT_FALSE(engine::writeFile(savePath, damaged.encrypt()));
        playAsFarAsPossible(*this, [&] {
            tap<CWinTitle>(CWinTitle::BUTTON_Continue);
            runUntil(isInField, 5 * SECOND);
        });
    }
    stop();
}

}  // namespace
}  // namespace brisel::test
