/*
 * Builds sound effects from sox recipes and collects their parameters in one table per package.
 * Each entry is declared and imported first; it is synthesised only if it uses its own clip, and
 * may otherwise name the clip of another sound. The tables are added to the packages after all
 * sections have been read.
 */
#include <map>

#include "engine/audio/audio_clip.h"
#include "pack/audio/samples.h"
#include "pack/frame/packer.h"
#include "resources/sound/sound_param.h"

namespace pack {
namespace {

constexpr float SOUND_PEAK = 0.85f;

/// Mixes one run of sox for each layer and brings the sum to a fixed peak.
Bytes synthesise(const Packer& packer, const Source& layers) {
    // The text of the layers goes into the cache key, so an edited recipe gets a key of its own.
    std::vector<std::string> inputs{"sound"};
    for (const Source& layer : layers.items()) inputs.push_back(layer.text());
    return packer.cached(inputs, [&] {
        const Workshop workshop(layers.where());
        Samples mix;
        for (const Source& layer : layers.items()) {
            std::vector<std::string> command = soxRawFile("layer.f32", 1);
            // -n stands for no input file, so the sound comes from the effects in the layer's
            // words.
            command.insert(command.begin(), {"sox", "-R", "-r", std::to_string(engine::SAMPLE_RATE), "-n"});
            for (const Source& word : layer.words()) command.push_back(word.text());
            // Without a length, sox would write for ever.
            command.insert(command.end(), {"trim", "0", "20"});
            workshop.run(command);
            // Layers all start at sample 0, and the longest one sets the length.
            mixInto(mix, readSamples(workshop, "layer.f32"));
        }
        // Checked before the division below. A mix that peaks at 1.7 gets a gain of 0.5.
        if (peakOf(mix) == 0.0f) layers.fail("is silent");
        amplify(mix, SOUND_PEAK / peakOf(mix));
        return encodeOgg(workshop, mix, 1);
    });
}

// The clip starts out as the sound's own id, which packSounds takes as the sign to synthesise one.
// The sox key is held back because it is the recipe and no parameter.
brisel::t_SoundParam importSound(Packer& packer, brisel::MulId id, const Source& sound) {
    brisel::t_SoundParam param{.m_id = id,
                               .m_mClip = id,
                               .m_volume = 200,
                               .m_priority = 128,
                               .m_maxPolyphony = 4,
                               .m_minDistance = -1.0f,
                               .m_maxDistance = -1.0f};
    packer.importInto(param, sound.without({"sox"}));
    return param;
}

void packSounds(Packer& packer) {
    std::map<uint32_t, brisel::t_SoundParamHeader> tables;
    for (const Source::Entry& section : packer.loadEntries("sounds", "")) {
        const brisel::MulId packageId = section.key.id();
        // The package id is part of the sort, so a clip is looked up among those of the same
        // package.
        const std::string clipSort = "sound clip of " + idText(packageId) + " called";
        PackageBuilder& package = packer.package(packageId);
        package.remain |= section.value.get("remain", false);
        // References into a map stay valid while later sections add further tables.
        brisel::t_SoundParamHeader& table = tables[packageId];

        const Source sounds = section.value.without({"remain"});
        for (const Source::Entry& entry : sounds.entries()) {
            packer.attempt([&] {
                const brisel::MulId id = packer.declare("sound", entry.key);
                const brisel::t_SoundParam param = importSound(packer, id, entry.value);
                if (param.m_mClip == id) {
                    package.addSound(id.ToString(), synthesise(packer, entry.value.require("sox")));
                    packer.declare(clipSort, id, entry.key.where());
                }
                packer.refer(clipSort, param.m_mClip, entry.key.where());
                // Comes last, so an entry that throws earlier leaves no row in the table.
                table.m_aSoundParam.push_back(param);
            });
        }
    }
    for (const auto& [id, table] : tables) packer.package(id).addRecord("sounds", table);
}

const Kind SOUNDS("sounds", packSounds);

}  // namespace
}  // namespace pack
