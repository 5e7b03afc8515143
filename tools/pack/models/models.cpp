// Models, object templates and their clips: docs/content/models.md.

#include "pack/frame/packer.h"
#include "pack/models/materials.h"
#include "pack/models/model_builder.h"

namespace pack::models {
namespace {

void gather(Packer& packer, const std::string& section, std::map<std::string, Source>& named) {
    for (const Source::Entry& entry : packer.loadEntries("models", section)) {
        packer.attempt([&] {
            // `emplace` leaves an earlier definition in place, so the first one counts and each
            // later one is reported.
            const auto [first, isNew] = named.emplace(entry.key.text(), entry.value);
            if (!isNew) entry.key.fail("is already defined at {}", first->second.where().text());
        });
    }
}

Library loadLibrary(Packer& packer) {
    for (const Source& file : packer.loadAll("models")) {
        // A wrong key is only reported here; the sections of the file are loaded all the same.
        packer.attempt([&] { file.allowKeys({"models", "shapes", "motions", "poses"}); });
    }
    Library library;
    gather(packer, "shapes", library.shapes);
    gather(packer, "motions", library.motions);
    gather(packer, "poses", library.poses);
    for (const Source::Entry& entry : packer.loadEntries("models", "models")) {
        packer.attempt([&] {
            const auto [model, isNew] = library.models.try_emplace(entry.key.id(), entry.key);
            // A model may be given again if the later entry has `children`: it then becomes one
            // more layer over the first. A repeated entry without them is reported and adds no
            // layer.
            if (!isNew && !entry.value.has("children"))
                entry.key.fail("is already defined at {}", model->second.key.where().text());
            model->second.layers.add(entry.value);
        });
    }
    return library;
}

void packModel(Packer& packer, const Library& library, brisel::MulId id, const Layers& given) {
    const Layers root = library.expand(given);
    const engine::ModelData model = buildModel(packer, library, id.ToString(), root);
    // A package always gets the model, and a record beside it only if some layer has one.
    packer.package(id).addModel("model", engine::encodeModel(model));
    if (const Source record = root.merged("record")) {
        packer.package(id).addRecord(brisel::t_Material::ASSET_NAME, readMaterialRecord(id, record));
    }
}

const Kind MODELS("models", [](Packer& packer) {
    // The library is complete before the first model is built, so lookups do not depend on the
    // order of files. Each model is attempted by itself, and a failure does not stop the rest.
    const Library library = loadLibrary(packer);
    for (const auto& model : library.models) {
        packer.attempt([&] { packModel(packer, library, model.first, model.second.layers); });
    }
});

}  // namespace
}  // namespace pack::models
