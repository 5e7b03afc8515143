/*
 * Checks saving and loading through a real file in a temporary folder. A record written by hand
 * fixes the format, and cut or altered copies of it show that loading either refuses a file and
 * leaves the live data alone, or yields values that are in range. putRecord enciphers plain bytes
 * first, while putFile writes bytes as they are, so damage can be placed on either side of the
 * cipher. The last test makes saving itself fail.
 */
#include <gmock/gmock.h>

#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "characters/task/char_mgr.h"
#include "core/save/own_data.h"
#include "engine/engine.h"
#include "engine/platform/files.h"
#include "items/inventory/equip_item_box.h"
#include "items/inventory/item_data_one.h"
#include "map/map.h"
#include "support/item_tables.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace brisel::test {
namespace {

engine::EngineOptions savingIn(const TempFolder& folder) {
    engine::EngineOptions options;
    options.dataFolder = folder.path();
    return options;
}

// The order of the members matters: the engine's options are built from the folder, so the folder
// must come first, and own is destroyed before the engine. The constructor body runs after all of
// them, when the engine for the nodes exists.
struct SaveFile : testing::Test, ItemTables {
    SaveFile() {
        Node& managers = Node::create("managers");
        managers.addComponent<CCharMgr>();
        managers.addComponent<CMap>();
    }

    engine::Bytes file() const { return engine::readFile(folder / "save0.bin").value(); }
    /// Straight to the file: these tests write thousands.
    void putFile(engine::ByteView bytes) const {
        std::ofstream(folder / "save0.bin", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    }
    // Enciphers correctly whatever it is given, so a test can spoil the record inside and get past
    // the cipher to the reader of the record.
    void putRecord(engine::ByteView plain) const {
        CWriteVariable writer;
        writer.putBinary(plain);
        putFile(writer.encrypt());
    }
    /// The live state, as the bytes that a save would hold.
    engine::Bytes state() {
        // The live objects are gathered into the record first; without this the comparison would
        // miss changes that are not in the record yet.
        own.buildSavedata();
        return encoded(own.savedata());
    }
    // Values that later serve as an index are checked after every load attempt. The fatal
    // assertions only leave this function, so the caller has to wrap it in ASSERT_NO_FATAL_FAILURE
    // to stop.
    void expectEveryIndexInRange() {
        const t_SaveData& record = own.savedata();
        ASSERT_TRUE(own.getEquipItemBox(own.equipset()));
        ASSERT_TRUE(record.m_dirResurrection < 4 && record.m_epGarbage < e_EquipPart::Num);
        ASSERT_TRUE(record.m_eMenu >= e_Menu::EquipSet && record.m_eMenu <= e_Menu::Quest);
        for (int slot = 0; slot < t_SaveData::SHORTCUT_NUM; ++slot) {
            ASSERT_LT(own.getShortCutInfo(slot).m_idxEquipset, EQUIP_SET_NUM);
            ASSERT_LT(own.getShortCutInfo(slot).m_eTreasure, e_Treasure::Num);
        }
        for (const auto& item : own.itembox().dcItemData())
            ASSERT_TRUE(item->isValid() && item->rank() < ITEM_RANK_NUM);
    }

    LogCapture log;
    TempFolder folder;
    engine::Engine engine{savingIn(folder)};
    COwnData own;
};

// Builds the plain record as hex, field by field in file order, with numbers little-endian:
// 00000102 is 0x02010000, the map 2.1.0. Any change to the saved fields has to be repeated here.
engine::Bytes handwrittenSave() {
    std::string text =
        "02 41C3A9  01000000 02 03000000 04000000"  // name "Aé", version, slot, two times
        "00000102 78563412 05"                      // map 2.1.0, seed, area
        "030005FA 00002041 0000A041  E8030000 03"   // revival map and place, money, revival direction
        "00 07" +
        std::string(2 * 251, '0') +
        "01 02"                                                       // keys of dungeon 1, potions, bombs
        "02 81 41 04"                                                 // what the menus remember
        "0000803F 00000040 00400000 00001643 0100 01000300 0000003F"  // the player, with one abnormal state
        "0100 00010000  0100 02000000  0100 04000000  0100 08000000  0100 10000000"                  // five flag stores
        "0100 03000000"                                                                              // quest states
        "01  2A00000000000000 00001001 82 0000003F 0000803E 00000000 00000000 01 00000002 0000803F"  // an item
        "01000000";                                                                                  // the current set
    // Each set is its number and 31 more bytes. In set 1 the 2A is the lowest byte of the item's
    // id above, which puts that item in the set. The number is printed in decimal but read as hex,
    // which agrees only up to 9.
    for (int set = 0; set < 9; ++set)
        text += fmt::format("{:02} {}{}", set, set == 1 ? "2A" : "00", std::string(62, '0'));
    return hexBytes(text + "01  02000102 0000F041 0900000000000000 01 01 02 0304"  // a floor with one spawn group
                           "0200  FFFFFFFF 0A000B00"                               // movable objects
                           "15000000 01010000 00000000 00000000 00000000");        // shortcuts
}

TEST_F(SaveFile, LoadsARecordWrittenByHand) {
    putRecord(handwrittenSave());
    ASSERT_EQ(own.load(), 0);
    const t_SaveData& record = own.savedata();
    // Encoding the loaded record must give the same bytes again, so loading neither drops nor
    // adjusts anything in it.
    EXPECT_EQ(encoded(record), handwrittenSave());

    EXPECT_EQ(std::tuple(own.name(), own.money(), own.potion(), own.bomb(), record.m_aKeyNum[1]),
              std::tuple("Aé", 1000, 1, 2, 7));
    EXPECT_EQ(std::tuple(record.m_mMap, record.m_seed, record.m_area), std::tuple(MulId(2, 1, 0), 0x12345678u, 5));
    EXPECT_EQ(std::tuple(record.m_mapResurrection, record.m_posResurrection, record.m_dirResurrection),
              std::tuple(MulId(250, 5, 3), Vec2(10, 20), 3));
    EXPECT_EQ(std::tuple(record.m_epGarbage, record.m_iskEquipItem, record.m_eMenu),
              std::tuple(e_EquipPart::Armor, e_ItemSortKey::Rank, e_Menu::Quest));
    const t_PlayerSave& player = record.m_tPlayeSave;
    EXPECT_EQ(std::tuple(player.m_position, player.m_angBody, player.m_hp, player.m_aASO.at(0).m_tmPast),
              std::tuple(Vec2(1, 2), 16384, 150.0f, 0.5f));
    // Each store holds a different bit, 8, 1, 2, 3 and 4 in file order, so two stores read in the
    // wrong order would be noticed. Quest 0 has the state 3, which reads as cleared through
    // 0x5000.
    EXPECT_TRUE(own.checkFlags(std::vector<uint16_t>{8, 0x2001, 0x1002, 0x4004, 0x5000}) &&
                own.checkMapFlag(MulId(250, 0, 3)));
    // The record does not hold this value. It follows from the treasure flag 0x1002, which raises
    // the 300 of a new game.
    EXPECT_EQ(own.hpBase(), 400.0f);

    const auto weapon = own.equipitembox().get(e_EquipPart::Weapon);
    ASSERT_TRUE(weapon);
    // Rank and lock share the byte 0x82: the top bit is the lock and the rest is rank 2.
    EXPECT_EQ(std::tuple(weapon->name(), weapon->rank(), weapon->isLock(), weapon->attack(e_AttributeKind::Fire)),
              std::tuple("Fiery Sword", 2, true, 8.0f));
    const t_FloorSaveData& floor = record.m_aFloorSaveData.at(0);
    EXPECT_EQ(std::tuple(floor.m_tmRepop, floor.m_fsdIndex, floor.m_aPopSaveData.at(0).m_state),
              std::tuple(30.0f, 9u, e_PopState::Active));
    // The first stored object is all FF, which means unset. The second holds 10 and 11, and the
    // height comes from the argument.
    EXPECT_EQ(own.getGimmickPosition({}, 1), Vec3(10, 0, 11));
    EXPECT_EQ(own.getShortCutInfo(1), t_ShortCutInfo(1));
    EXPECT_THAT(log.problems(), testing::IsEmpty());
}

TEST_F(SaveFile, IsEncipheredAsEarlierVersionsWere) {
    // The name "nanasi" and the first byte of the version, by `openssl enc -des-cbc` under the build's key and vector.
    ASSERT_EQ(own.save(), 0);
    engine::Bytes firstBlock = file();
    // Eight bytes are one block: the count, six letters and one byte of the version. In CBC mode
    // the first block depends on no later bytes, so the rest of the save may vary.
    firstBlock.resize(8);
    EXPECT_EQ(firstBlock, hexBytes("5B719F8DCF6C0515"));
}

TEST_F(SaveFile, BringsBackWhatWasSaved) {
    EXPECT_FALSE(own.isExistSaveFile());
    EXPECT_EQ(own.load(), -1);
    own.setName("Wren");
    own.setFlag(0x1028);
    own.setFlag(0x3001);
    own.itembox().create(SHIELD, 3)->setLock(true);
    // The heirloom goes into set 8, which is not the current one, so the sets out of use must be
    // saved and linked to their items as well.
    own.getEquipItemBox(8)->update(EquipItemUIDs{own.itembox().create(HEIRLOOM, 4)->uid()}, true);
    ASSERT_EQ(own.save(), 0);
    const engine::Bytes before = state();

    // clear keeps the name, so it is changed separately; otherwise a load that forgot the name
    // would pass.
    own.setName("Other");
    own.clear();
    ASSERT_EQ(own.load(), 0);
    EXPECT_EQ(state(), before);
    EXPECT_EQ(own.getEquipItemBox(8)->get(e_EquipPart::Weapon)->id(), HEIRLOOM);
    // Flags of the 0x3000 kind are not part of the file and are gone after loading, while treasure
    // flags come back.
    EXPECT_TRUE(own.checkFlag(0x1028) && !own.checkFlag(0x3001));
}

TEST_F(SaveFile, ThatIsCutAnywhereIsRefusedAndChangesNothing) {
    const engine::Bytes plain = handwrittenSave();
    putRecord(plain);
    const engine::Bytes enciphered = file();
    const engine::Bytes before = state();
    for (size_t length = 0; length < plain.size(); ++length) {
        // The shortened record is enciphered anew and deciphers without trouble, so here the
        // record reader has to notice the missing end. The second loop cuts the enciphered file
        // instead.
        putRecord(std::span(plain).first(length));
        ASSERT_EQ(own.load(), -1) << length;
    }
    for (size_t length = 0; length < enciphered.size(); ++length) {
        putFile(std::span(enciphered).first(length));
        ASSERT_EQ(own.load(), -1) << length;
        // A refused file must stay on the disk as it was, neither deleted nor replaced.
        ASSERT_EQ(file().size(), length);
    }
    EXPECT_EQ(state(), before);
}

TEST_F(SaveFile, WithAnyByteChangedIsRefusedOrLoadsInRange) {
    const engine::Bytes plain = handwrittenSave();
    putRecord(plain);
    const engine::Bytes enciphered = file();
    int refusals = 0;
    for (const engine::Bytes* original : {&plain, &enciphered}) {
        // Each byte is damaged twice: i / 2 is its position, and an odd i flips all its bits while
        // an even one flips those of 0x1B. So i = 7 inverts byte 3.
        for (size_t i = 0; i < 2 * original->size(); ++i) {
            engine::Bytes damaged = *original;
            damaged[i / 2] ^= i % 2 ? 0xFF : 0x1B;
            original == &plain ? putRecord(damaged) : putFile(damaged);
            // Taken anew each time, because a damaged file that still loads changes the live data.
            const engine::Bytes before = state();
            if (own.load() != 0) {
                ++refusals;
                ASSERT_EQ(state(), before) << i;
            }
            ASSERT_NO_FATAL_FAILURE(expectEveryIndexInRange()) << i;
        }
    }
    // Guards the test itself: if loading accepted nearly everything, the comparison above would
    // hardly run.
    EXPECT_GT(refusals, 100);
}

TEST_F(SaveFile, StaysAsItWasWhenSavingFails) {
    ASSERT_EQ(own.save(), 0);
    const engine::Bytes good = file();
    own.setMoney(7);
    // One list over its limit makes the record unwritable. It is emptied again below, so that the
    // second failure can only come from the disk.
    own.savedata().m_flags.resize(4097);
    EXPECT_EQ(own.save(), -1);
    EXPECT_EQ(log.take("array size error in m_flags"), 1u);
    own.savedata().m_flags.clear();

    // A full disk: no file may grow beyond a few bytes.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered. The hard limit stays, since an ordinary process could not
    // raise it again.
    const rlimit tiny{16, limit.rlim_max};
    // By default this signal ends the process when a file outgrows the limit. Ignored, it lets the
    // write fail with an error that save can report.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const int result = own.save();
    // The limit holds for the whole process, so it is lifted before any check can write output.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(result, -1);
    EXPECT_EQ(log.take("can't save the game:"), 2u);
    EXPECT_EQ(file(), good);
}

}  // namespace
}  // namespace brisel::test
