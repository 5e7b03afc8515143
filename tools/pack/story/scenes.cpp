/*
 * Compiles each scene and stores it twice, as a file of its own and within one record that holds
 * them all.
 */
#include "pack/story/scene_script.h"
#include "story/scene/event_scene_data_mgr.h"
#include "story/viewer/event_scene_viewer.h"

namespace pack {
namespace {

const Kind SCENES("scenes", [](Packer& packer) {
    brisel::t_SceneHeader file;
    for (const Source::Entry& entry : packer.loadEntries("scenes", "")) {
        packer.attempt([&] {
            const brisel::t_Scene scene = SceneScript::compile(packer, packer.declare("scene", entry.key), entry.value);
            packer.addFile(brisel::CEventSceneViewer::scbpath + scene.m_mId.ToString() + ".scb",
                           bytesOf(scene, entry.key.where()));
            // Comes last, so a scene that fails to compile or to be written is left out of the
            // common record.
            file.m_aScene.push_back(scene);
        });
    }
    packer.package(brisel::CEventSceneDataMgr::PACKAGE).addRecord("scenes", file);
});

}  // namespace
}  // namespace pack
