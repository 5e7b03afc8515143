/*
 * Walks the chunks of a MIDI file to find the tick of its last note and converts that to seconds,
 * rounded up to whole bars. One timing record is passed through the tracks in turn, so tempo and
 * metre found in one track apply to the notes of another. Other events are read only to step over
 * them.
 */
#include "pack/audio/midi.h"

#include <algorithm>
#include <cmath>

#include "core/records/variable.h"

namespace pack {
namespace {

using brisel::CReadVariable;

constexpr uint8_t META_EVENT = 0xFF;
constexpr uint8_t META_TEMPO = 0x51;
constexpr uint8_t META_METRE = 0x58;
constexpr uint8_t NOTE_OFF = 0x80;
constexpr uint8_t NOTE_ON = 0x90;
constexpr uint8_t PROGRAM_CHANGE = 0xC0;
constexpr uint8_t CHANNEL_PRESSURE = 0xD0;
constexpr uint8_t SYSTEM_EVENT = 0xF0;

// The starting values are the MIDI defaults, 120 quarters a minute in 4/4, and hold when a file
// sets neither.
struct MidiTiming {
    double quarterSeconds = 0.5;
    double quartersInBar = 4.0;
    uint32_t lastNoteTick = 0;
};

uint32_t bigEndian(CReadVariable& midi, int bytes) {
    uint32_t value = 0;
    while (bytes-- > 0) value = value << 8 | midi.getU8();
    return value;
}

// Seven bits a byte, high bits first, with the top bit set on all but the last: 0x81 0x48 gives 1
// << 7 | 72 = 200.
uint32_t variableLength(CReadVariable& midi) {
    uint32_t value = 0;
    for (uint8_t byte = 0x80; byte & 0x80;) {
        byte = midi.getU8();
        value = value << 7 | (byte & 0x7F);
    }
    return value;
}

void readMetaEvent(CReadVariable& track, MidiTiming& timing) {
    const uint8_t type = track.getU8();
    // Taking the whole payload first moves the track past it, whatever the type.
    CReadVariable data(track.getBinary(static_cast<int>(variableLength(track))));
    if (type == META_TEMPO) timing.quarterSeconds = bigEndian(data, 3) * 1e-6;
    if (type == META_METRE) {
        const int beats = data.getU8();
        // The second byte is the note value as a power of two: 6/8 is stored as 6 and 3, giving 24
        // / 8 = 3 quarters.
        timing.quartersInBar = std::ldexp(4.0 * beats, -data.getU8());
    }
}

void readTrack(CReadVariable track, MidiTiming& timing) {
    uint32_t tick = 0;
    uint8_t status = 0;
    while (track.remaining() > 0) {
        tick += variableLength(track);
        // An event without a status byte repeats the last one.
        if (const uint8_t first = track.getU8(); first & 0x80) {
            status = first;
        } else {
            // The byte was already the event's first data byte, so it is put back.
            track.setIndex(track.index() - 1);
        }
        const uint8_t kind = status & 0xF0;
        // Must come before the system event test, since 0xFF has the same high nibble.
        if (status == META_EVENT) {
            readMetaEvent(track, timing);
        } else if (kind == SYSTEM_EVENT) {
            track.getBinary(static_cast<int>(variableLength(track)));
        } else {
            track.getInteger(kind == PROGRAM_CHANGE || kind == CHANNEL_PRESSURE ? 1 : 2);
        }
        if (kind == NOTE_OFF || kind == NOTE_ON) timing.lastNoteTick = std::max(timing.lastNoteTick, tick);
    }
}

}  // namespace

double secondsInWholeBars(engine::ByteView midi) {
    constexpr int DIVISION_OFFSET = 12;
    constexpr int CHUNK_NAME_BYTES = 4;
    // The notes of a chord are spread by a few ticks and may so end just after the bar line.
    constexpr double OVERHANG_IN_BARS = 0.05;

    CReadVariable file(midi, DIVISION_OFFSET);
    const double ticksPerQuarter = bigEndian(file, 2);
    MidiTiming timing;
    while (file.remaining() > 0) {
        file.getInteger(CHUNK_NAME_BYTES);
        readTrack(CReadVariable(file.getBinary(static_cast<int>(bigEndian(file, 4)))), timing);
    }
    // With 480 ticks a quarter in 4/4, a last note at tick 7690 is 4.005 bars in; less the
    // overhang that rounds up to 4 bars, not 5. Without notes the result is zero.
    const double bars = std::ceil(timing.lastNoteTick / ticksPerQuarter / timing.quartersInBar - OVERHANG_IN_BARS);
    return bars * timing.quartersInBar * timing.quarterSeconds;
}

}  // namespace pack
