/*
 * Tests the small helpers that the rest of the code leans on: text and id conversion, colour
 * packing, fixed-size containers, resolution, screen positions, component switching, language and
 * materials. The cases are independent of each other. Those that need nodes, the screen or the
 * configuration call start() first, while the text, colour and container cases run without it.
 */
#include "core/util/bits_flag.h"
#include "core/util/brisel_utility.h"
#include "core/util/list_fast.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/platform/screen.h"
#include "engine/platform/text.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "resources/models/material_data.h"
#include "support/stages/small_content.h"

namespace brisel::test {
namespace {

using Utility = SmallContent;

// The answer is the index, in UTF-16 units, at which the text has to be cut, or -1 if it fits.
// Units up to U+00FF count one and others two: two of U+00FF and one U+0100 make 1 + 1 + 2 = 4,
// which exceeds 3, so the cut is at 2. Five letters and an emoji make 5 + 4 = 9 against 8, and the
// cut falls before the emoji, at 5.
TEST_F(Utility, Texts) {
    // Characters beyond the basic plane are two units of two each, and are kept or cut whole.
    const std::tuple<std::u16string, int, int> CUTS[] = {
        {u"abcd\u00E9f", 4, 4},
        {u"\u00FF\u00FF\u0100", 3, 2},
        {u"\u3042\u3042\u3042", 6, -1},
        {u"\u3042\u3042\u3042\u3042\u3042", 8, 4},
        {u"abcdefghij", 8, 8},
        {u"abcd", 8, -1},
        {u"\U0001F600\U0001F600\U0001F600abc", 8, 4},
        {u"abcde\U0001F600", 8, 5},
        {u"abcd\U0001F600", 8, -1},
    };
    for (const auto& [text, maxChar, cut] : CUTS) {
        EXPECT_EQ(BriselUtility::clampZenHan(text, maxChar), cut) << engine::toUtf8(text) << " in " << maxChar;
    }

    // Digits may be padded or not, and split by underscores or dots; what follows the id is
    // ignored. Short letters are read as a tag instead, and text that is neither gives 0.
    EXPECT_EQ(BriselUtility::ConvertId("052_000_00020 (1)"), MulId(52, 0, 20));
    EXPECT_EQ(BriselUtility::ConvertId("52.0.20"), MulId(52, 0, 20));
    EXPECT_EQ(BriselUtility::ConvertId("ab(copy)"), 844u);
    EXPECT_EQ(BriselUtility::ConvertId("neither"), 0u);

    // Of the raw text, \n becomes a line break, \q loses its backslash, a double backslash becomes
    // one, and the single one at the end is dropped.
    EXPECT_EQ(BriselUtility::stripslashes(R"(a\n\q\\\)"), "a\nq\\");
    EXPECT_EQ(BriselUtility::escapestring(R"(a\b)"), R"(a\\b)");
    EXPECT_TRUE(BriselUtility::isValidSQL("caf\u00E9"));
    EXPECT_FALSE(BriselUtility::isValidSQL("5\u00A5"));
}

TEST_F(Utility, PackingAColourClamps) {
    // Alpha is in the top byte, then red, green and blue. 1.5 clamps to FF, -0.2 to 00, and 0.5
    // gives 127.5, cut to 7F.
    EXPECT_EQ(BriselUtility::ColorToU32({1.5f, -0.2f, 0.5f, 1.0f}), 0xFFFF007Fu);
}

TEST_F(Utility, ContainersRefuseWhatDoesNotFit) {
    CBitsFlag bits(33);
    // Bit 32 is the lowest bit of the second word, hence {0, 1}. Index 33 is one past the end and
    // leaves the words as they are.
    bits.set(32, true);
    bits.set(33, true);
    EXPECT_EQ(bits.flags(), (std::vector<uint32_t>{0, 1}));
    EXPECT_EQ(log.take("index error:33(33)"), 1u);

    ListFast<int> list(1);
    list.push_back(1);
    list.push_back(2);
    EXPECT_EQ(log.take("can,t add!!:2"), 1u);
}

TEST_F(Utility, TheResolutionKeepsTheAspectAndCarriesTheSafeArea) {
    start();
    engine::screen::setResolution(1080, 2340);
    // The width is fixed at 750 and the height follows the screen's aspect, not the 1334 passed
    // in: 750 * 2340 / 1080 = 1625. The camera size is half of that without the fraction, 812.
    BriselUtility::setResolution(750, 750, 1334, 1334, true, e_ResolutionPriority::Width);
    EXPECT_EQ(engine::screen::height(), 1625);
    EXPECT_EQ(BriselConfigBase::safeArea(), (Rect{0, 0, 750, 1625}));
    EXPECT_EQ(BriselUtility::uiCameraSize(), 812.0f);
}

TEST_F(Utility, APositionOutsideTheViewIsDrawnToItsFrame) {
    start();
    const auto& camera = Node::create("camera").addComponent<engine::Camera>();
    Vec3 point;
    EXPECT_FALSE(BriselUtility::calcOutsidePosition(point, {0, 0, 5}, camera, 20.0f));
    EXPECT_TRUE(BriselUtility::calcOutsidePosition(point, {0, 50, 5}, camera, 20.0f));
    // The point lies straight above the view, so it keeps the middle, x = 375, and is pulled to 20
    // from the top edge; y counts downward here.
    EXPECT_EQ(Vec2(point), Vec2(375, 20));
}

struct Lid : Component {};

TEST_F(Utility, HidingAnObjectSwitchesItsScriptsRenderersAndCollidersOnly) {
    start();
    Node& chest = Node::create("chest");
    // The flag tells whether hiding is expected to switch the component off. Lid stands for a
    // script of the game.
    const std::vector<std::pair<Component*, bool>> switches = {{&chest.addComponent<Lid>(), true},
                                                               {&chest.addComponent<engine::Renderer>(), true},
                                                               {&chest.addComponent<engine::BoxCollider>(), true},
                                                               {&chest.addComponent<engine::Animator>(), false},
                                                               {&chest.addComponent<engine::AudioSource>(), false},
                                                               {&chest.addComponent<engine::Light>(), false}};
    std::vector<Ref<Component>> parts;
    for (const auto& [component, _] : switches) parts.emplace_back(component);

    BriselUtility::setComponetsState(parts, false);
    for (size_t i = 0; i < switches.size(); ++i) EXPECT_EQ(switches[i].first->isEnabled(), !switches[i].second) << i;
    BriselUtility::setComponetsState(parts, true);
    for (const auto& [component, _] : switches) EXPECT_TRUE(component->isEnabled());
}

TEST_F(Utility, TheLanguageIsTheSystemsUntilOneIsSet) {
    start();
    // Compares the numbers and not the names, so renumbering the enum makes this fail.
    EXPECT_EQ(static_cast<int>(BriselConfigBase::language()), 10);
    BriselConfigBase::setLanguage(e_Language::Japanese);
    EXPECT_EQ(static_cast<int>(BriselConfigBase::language()), 22);
}

TEST_F(Utility, AMaterialTakesItsPropertiesAndStaysInItsTextureFolder) {
    const engine::Bytes png = engine::encodePng(engine::Image(2, 2));
    builtIn = {{"material/Texture/wood", engine::AssetKind::Texture, png}};
    start();
    CWriteVariable properties;
    // Writes one property as the reader expects it: name, type byte, then a value whose form
    // depends on the type. A type without a value writes nothing more.
    const auto property = [&](std::string_view name, uint8_t type, auto... value) {
        properties.put(name, 255);
        properties.put(type);
        if constexpr (sizeof...(value) > 0) properties.put(value...);
    };
    property("_Color", 0, 0x00FF0000u);
    // An unknown type is passed over, and the properties behind it must still be read.
    property("_Odd", 5);
    property("_ColorMag", 2, 1.5f);
    property("_MainTex", 3, "wood", 255);
    // This path would lead back to the texture that does exist, so the null below proves that the
    // name is refused for leaving the folder, not for a missing file.
    property("_Other", 3, "../Texture/wood", 255);

    const auto material = BriselUtility::buildMaterial({{}, 0u, "Custom/CubeObject", 5, properties.copybuffer()});
    EXPECT_EQ(material->color(), (Color{1, 0, 0, 0}));
    EXPECT_EQ(material->number("_ColorMag"), 1.5f);
    EXPECT_NE(material->mainTexture(), nullptr);
    EXPECT_EQ(material->texture("_Other"), nullptr);
    EXPECT_TRUE(log.contains("can't find texture:../Texture/wood"));
}

}  // namespace
}  // namespace brisel::test
