#pragma once

#include <string>
#include <vector>

#include "pack/frame/tool.h"

namespace pack {

/// Sound at the mixer's rate, in -1..1; the channels of a frame lie side by side.
using Samples = std::vector<float>;

/// The arguments that tell sox about a file of `Samples`.
std::vector<std::string> soxRawFile(const std::string& file, int channels);
Samples readSamples(const Workshop& workshop, const std::string& file);
engine::Bytes encodeOgg(const Workshop& workshop, const Samples& samples, int channels);

/// Adds `from` to `into` from sample `offset` on, lengthening it as needed.
void mixInto(Samples& into, const Samples& from, size_t offset = 0, float gain = 1.0f);
void amplify(Samples& samples, float gain);
float peakOf(const Samples& samples);

}  // namespace pack
