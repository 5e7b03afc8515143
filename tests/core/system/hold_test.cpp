/*
 * Checks Hold, which stays held while at least one taker has it, and Holding, which remembers the
 * things a taker has taken so that it can give them all back. Taking and giving back report only a
 * change of the whole hold, from free to held or from held to free. Takers derive from
 * engine::Tracked, through which a hold notices that one has ended.
 */
#include "core/system/hold.h"

#include <memory>

#include <gtest/gtest.h>

#include "support/log_capture.h"

namespace brisel::test {
namespace {

struct Taker : engine::Tracked {};

TEST(Hold, EachTakerGivesBackOnlyItsOwn) {
    Hold input("input");
    Taker lesson, sign;
    EXPECT_TRUE(input.take(lesson, "the first lesson"));
    EXPECT_FALSE(input.take(lesson, "the first lesson")) << "taking twice is taking once";
    // False does not mean refused: the sign holds it too, but the hold was already taken.
    EXPECT_FALSE(input.take(sign, "the signpost"));
    EXPECT_EQ(input.describe(), "input held by the first lesson and the signpost");

    EXPECT_FALSE(input.giveBack(sign));
    EXPECT_FALSE(input.giveBack(sign)) << "a second release of the sign frees nothing of the lesson's";
    EXPECT_TRUE(input.isHeldBy(lesson));
    EXPECT_TRUE(input.giveBack(lesson)) << "one release undoes however many takes";
    EXPECT_FALSE(input.isHeld());
    EXPECT_EQ(input.describe(), "input free");
}

TEST(Hold, ARefusedReleaseIsLoggedWithTheHolders) {
    LogCapture log;
    Hold camera("camera");
    Taker lesson, sign;
    camera.take(lesson, "the first lesson");
    // set with false is a release. The sign holds nothing, so the lesson's hold stays and the
    // holders are logged, though not as a problem.
    EXPECT_FALSE(camera.set(false, sign, "the signpost"));
    EXPECT_TRUE(camera.isHeld());
    EXPECT_TRUE(log.contains("camera held by the first lesson"));
    EXPECT_TRUE(log.problems().empty());
}

TEST(Hold, ATakerThatEndsNoLongerHolds) {
    Hold block("the meadow's block");
    auto talk = std::make_unique<Taker>();
    Taker menu;
    block.take(*talk, "Odo's talk");
    block.take(menu, "the menu");
    talk.reset();
    EXPECT_EQ(block.takerNames(), std::vector<std::string>{"the menu"});
    // settle reports a hold that came free because its takers ended, when no giveBack was there to
    // return true.
    EXPECT_FALSE(block.settle()) << "the menu still holds it";
    block.giveBack(menu);

    auto chest = std::make_unique<Taker>();
    block.take(*chest, "the chest");
    chest.reset();
    // Asking isHeld must not use up the notice that settle gives next.
    EXPECT_FALSE(block.isHeld());
    EXPECT_TRUE(block.settle()) << "the owner learns once that the hold came free";
    EXPECT_FALSE(block.settle());
}

TEST(Hold, ReleaseAllForgetsEveryone) {
    Hold hide("the displays");
    Taker a, b;
    EXPECT_FALSE(hide.releaseAll());
    hide.take(a, "a");
    hide.take(b, "b");
    EXPECT_TRUE(hide.releaseAll());
    EXPECT_FALSE(hide.isHeld());
    // After releaseAll a late release by a former taker is harmless and reports no change.
    EXPECT_FALSE(hide.giveBack(a));
}

/// An area, say, that holds still while anybody holds it.
struct Thing : engine::Tracked {
    // Has the signature that Holding calls through a member pointer, with true to take and false
    // to give back.
    void setHeld(bool held, const engine::Tracked& taker, std::string_view name) { hold.set(held, taker, name); }
    Hold hold{"the thing's hold"};
};

TEST(Hold, AHoldingGivesBackToTheVeryThingsThatItTook) {
    Taker share;
    Thing first;
    auto second = std::make_unique<Thing>();
    Holding<Thing> held;
    held.take(&first, &Thing::setHeld, share, "the share");
    held.take(second.get(), &Thing::setHeld, share, "the share");
    // Taking the first thing again makes it the latest but adds no second hold, so one giveBack is
    // enough.
    held.take(&first, &Thing::setHeld, share, "the share");
    EXPECT_EQ(held.get(), &first) << "the last taken";
    EXPECT_TRUE(second->hold.isHeldBy(share));

    // One of them has gone meanwhile.
    second.reset();
    // The ended thing has to be skipped here, since calling setHeld on it would reach a destroyed
    // object.
    held.giveBack(share);
    EXPECT_FALSE(first.hold.isHeld());
    EXPECT_EQ(held.get(), nullptr);
    // Null is ignored and leaves the holding empty.
    held.take(nullptr, &Thing::setHeld, share, "the share");
    EXPECT_EQ(held.get(), nullptr);
}

TEST(Hold, NamesReadAsASentence) {
    EXPECT_EQ(joinNames({}), "");
    EXPECT_EQ(joinNames({"a"}), "a");
    EXPECT_EQ(joinNames({"a", "b", "c"}), "a, b and c");
}

}  // namespace
}  // namespace brisel::test
