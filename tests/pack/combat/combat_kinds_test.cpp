/*
 * Gives the packer one small faulty source per case and expects exactly one error that contains
 * the given words.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "pack/frame/packer.h"
#include "support/temp_folder.h"

namespace brisel::test {
namespace {

TEST(PackedCombat, RefusesWhatWouldHangOrDoNothingInTheGame) {
    const struct {
        const char* kind;
        const char* yaml;
        const char* complaint;
    } cases[] = {
        {"skills", "skills: {1.0.0: {aHitData: {tHitBound: {eType: MissileHorming, aParam: [1, 1, 1]}}}}",
         "MissileHorming needs at least 4 parameters"},
        {"skills", "skills: {1.0.0: {aHitData: {tHitBound: {eType: Collision, aParam: [1]}}}}", "strikes nothing"},
        {"skills", "skills: {1.0.0: {aHitData: [{timing: 1}, {timing: 0.5}]}}", "order of their timing"},
        {"skills", "skills: {1.0.0: {aHitData: {mSkillLinkId: 1.0.1}}, 1.0.1: {aHitData: {mSkillLinkId: 1.0.0}}}",
         "links back to itself"},
        {"npcs", "monsters: {4.1.0: {flag: 1, aSpeed: [0, 1, 2]}}", "needs entry 12 of aSpeed"},
    };
    for (const auto& c : cases) {
        // New folders for every case keep the sources and cached results of one from reaching the
        // next.
        const TempFolder content;
        const TempFolder cache;
        // The unnamed stream closes at the end of the statement, so the text is on disk before the
        // packer reads it.
        std::ofstream(content / (std::string(c.kind) + ".yaml")) << c.yaml;
        pack::Packer packer(content.path(), cache.path());
        packer.run({c.kind});
        // A second error would fail this too, so each source may hold just one mistake.
        EXPECT_THAT(packer.errors(), testing::ElementsAre(testing::HasSubstr(c.complaint)));
    }
}

}  // namespace
}  // namespace brisel::test
