/*
 * Builds packages in memory and follows them through decoding, instantiation, file access,
 * download and cache. leverModel() and soundPackage() supply a well-formed sample, which the tests
 * use whole, cut short or altered. Decoders report damage by throwing AssetError, while requests
 * finish with either a package or an error text. A request moves on only while the engine is
 * stepped, which finished() does.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <filesystem>
#include <thread>

#include "engine/assets/model.h"
#include "engine/assets/model_data.h"
#include "engine/assets/package_request.h"
#include "engine/engine.h"
#include "engine/physics/queries.h"
#include "engine/platform/files.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using testing::HasSubstr;

// Keeps the force it sees in created(), which shows whether created() ran at all and whether the
// values had been read by then.
struct Lever : Component {
    void readValues(const Values& values) override {
        values.read("m_force", force);
        handle = values.node("m_handle");
    }
    void created() override { forceAtCreation = force; }

    int force = 0;
    int forceAtCreation = 0;
    Ref<Node> handle;
};

// The renderer's bone list names node 1, the handle, and the lever's m_handle refers to the same
// node by name. Both links have to lead to the copy's own child after instantiation.
ModelData leverModel() {
    registerComponent<Lever>("Lever");
    ModelData model;
    model.meshes = {{.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, .bones = {0, 0, 0}, .indices = {0, 1, 2}}};
    model.materials = {{"Custom/Cubes"}};
    model.nodes = {{.name = "lever",
                    .renderer = RendererData{0, {0}, {1}},
                    .components = {{"Lever", {{"m_force", {7}}, {"m_handle", {}, "handle"}}}, {"SphereCollider"}}},
                   {.name = "handle", .parent = 0}};
    return model;
}

// The names are out of alphabetical order to show that entries keep their order, and "a" has no
// bytes at all.
Bytes soundPackage() {
    return encodePackage({{"z/first", AssetKind::Data, Bytes(40, 1)},
                          {"a", AssetKind::Data, {}},
                          {"lever", AssetKind::Model, encodeModel(leverModel())}});
}

class Packages : public testing::Test {
protected:
    std::shared_ptr<PackageRequest> finished(std::shared_ptr<PackageRequest> request) {
        // The limit keeps a stuck request from hanging the test; the request is then returned
        // unfinished. A download needs real time, so the loop sleeps between steps while one is
        // under way.
        for (int i = 0; i < 20000 && !request->isDone(); ++i) {
            if (engine.isDownloading()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            engine.step();
        }
        return request;
    }

    // Declared before the engine, the folder exists when its paths are handed over and is removed
    // after the engine has shut down.
    brisel::test::TempFolder folder;
    Engine engine{{.dataFolder = folder / "data", .contentFolder = folder / "data/content"}};
};

TEST_F(Packages, ATemplateNeverRunsAndItsCopiesAreTheirOwn) {
    auto package = Package::decode(soundPackage());
    EXPECT_EQ(package->all<const Bytes>().front().name, "z/first");
    // The entry exists, but as Data: a lookup has to match the type as well as the name.
    EXPECT_FALSE(package->find<Texture>("a"));
    const Node& original = package->find<Model>("lever")->root();
    // The template has its values but created() has not run, and its collider is not in the
    // physics world.
    EXPECT_EQ(original.component<Lever>()->forceAtCreation, 0);
    EXPECT_FALSE(physics::checkSphere({}, 1, ALL_LAYERS));

    Node& copy = original.instantiate();
    // A change of colour on the copy must not reach the template's material.
    copy.component<Renderer>()->material()->setColor("_Color", COLOR_BLACK);
    EXPECT_EQ(original.component<Renderer>()->material()->color(), COLOR_WHITE);
    package.reset();
    // The package and its template are gone here, so `original` must not be used any more. The
    // copy has to hold on to what it shares with them.
    EXPECT_EQ(copy.component<Lever>()->forceAtCreation, 7);
    EXPECT_EQ(copy.component<Lever>()->handle, &copy.child(0));
    EXPECT_EQ(copy.component<SkinnedRenderer>()->bones.at(0), &copy.child(0));
    EXPECT_TRUE(physics::checkSphere({}, 1, ALL_LAYERS));
}

TEST_F(Packages, DamageIsRefusedOrHarmless) {
    const Bytes package = soundPackage();
    for (size_t size = 0; size < package.size(); ++size)
        EXPECT_THROW(Package::decode(std::span(package).first(size)), AssetError) << size;

    const Bytes model = encodeModel(leverModel());
    for (size_t i = 0; i < model.size(); ++i) {
        // A changed byte may still give a valid model, so no throw is demanded. What decodes has
        // to survive being built, copied and destroyed; any exception but AssetError fails the
        // test.
        for (const uint8_t flipped : {0x01, 0x1A, 0x80}) {
            Bytes damaged = model;
            damaged[i] ^= flipped;
            try {
                Model(decodeModel(damaged)).root().instantiate().destroyNow();
            } catch (const AssetError&) {
            }
        }
    }
    EXPECT_THROW(decodeModel(Bytes(100000, 0x81)), AssetError);
}

// The decoder believes a chunk's length, and under the sanitizers the allocation that follows fails the test.
TEST(Pictures, AChunkThatRunsPastTheFileIsRefusedUnread) {
    // A PNG starts with an 8-byte signature and a 25-byte header chunk (length 4, type 4, data 13,
    // checksum 4). Byte 33 is therefore the highest byte of the next chunk's length, and 0x7F
    // there claims about 2 GB.
    constexpr size_t CHUNK_AFTER_HEADER = 33;
    // The closing chunk has no data: length, type and checksum at 4 bytes each.
    constexpr size_t END_CHUNK_SIZE = 12;
    const Bytes whole = encodePng(Image(4, 4));
    Bytes longChunk = whole;
    longChunk[CHUNK_AFTER_HEADER] = 0x7F;
    const Bytes cut(whole.begin(), whole.end() - END_CHUNK_SIZE);

    EXPECT_EQ(decodeImage(whole).width, 4);
    for (const Bytes& damaged : {longChunk, cut}) {
        EXPECT_TRUE(decodeImage(damaged).empty());
        try {
            Package::decode(encodePackage({{"picture", AssetKind::Texture, damaged}}));
            ADD_FAILURE() << "accepted";
        } catch (const AssetError& problem) {
            // decodeImage() answers damage with an empty image, while the package turns it into an
            // error that names the entry.
            EXPECT_THAT(problem.what(), HasSubstr("picture: malformed picture"));
        }
    }
}

TEST_F(Packages, FilesOutsideTheFoldersAreOutOfReach) {
    std::filesystem::create_directories(contentFolder());
    for (const std::string& path : {folder / "secret.pak", contentFolder() + "/own.pak"})
        ASSERT_FALSE(writeFile(path, soundPackage()));
    EXPECT_TRUE(finished(requestPackage(contentAddress() + "own.pak"))->package());
    // The content folder is data/content, so two steps up lead to the file beside the data folder.
    // The second address names the same file directly, with its scheme in capitals.
    for (const std::string& address : {contentAddress() + "../../secret.pak", "FILE://" + folder / "secret.pak"})
        EXPECT_THAT(finished(requestPackage(address))->error(), HasSubstr("secret.pak"));
}

TEST_F(Packages, OnlyASoundDownloadEntersTheCache) {
    Bytes badChecksum = encodePackage({{"picture", AssetKind::Texture, encodePng(Image(4, 4))}});
    badChecksum[badChecksum.size() / 3] ^= 1;
    const std::map<std::string, Bytes> files = {
        {"good.pak", soundPackage()},
        {"checksum.pak", badChecksum},
        {"picture.pak", encodePackage({{"bad", AssetKind::Texture, Bytes(30, 0x89)}})},
        {"sound.pak", encodePackage({{"bad", AssetKind::Sound, Bytes(30, 1)}})},
        {"model.pak", encodePackage({{"bad", AssetKind::Model, encodeModel({})}})},
    };
    httplib::Server server;
    for (const auto& [name, bytes] : files)
        server.Get("/" + name, [body = std::string(bytes.begin(), bytes.end())](const auto&, auto& response) {
            response.set_content(body, "application/zip");
        });
    // The port is bound before the thread starts, so the address is known and requests can connect
    // at once.
    const std::string base = fmt::format("http://127.0.0.1:{}/", server.bind_to_any_port("127.0.0.1"));
    std::jthread serving([&] { server.listen_after_bind(); });

    // No route exists for missing.pak, so the server answers it with an error.
    for (const std::string name : {"checksum.pak", "picture.pak", "sound.pak", "model.pak", "missing.pak"}) {
        EXPECT_THAT(finished(requestCachedPackage(base + name, 1))->error(), HasSubstr(name));
        EXPECT_FALSE(isPackageCached(name, 1));
    }
    EXPECT_TRUE(finished(requestCachedPackage(base + "good.pak?time=1", 1))->package());
    // listen_after_bind() returns after stop(), so join() must come second.
    server.stop();
    serving.join();

    // With the server gone this can come from the cache alone, and it is found although the query
    // differs: the text after the question mark is not part of the key. The number is, so asking
    // for 2 fails.
    EXPECT_TRUE(finished(requestCachedPackage(base + "good.pak?time=2", 1))->package());
    EXPECT_FALSE(finished(requestCachedPackage(base + "good.pak", 2))->package());
}

}  // namespace
}  // namespace engine
