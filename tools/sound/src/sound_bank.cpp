/*
 * Synthesises every clip from formulas as a Buffer of samples, then writes them as WAV files with
 * a JSON list of names and playback settings. GameSounds pairs each list entry with a render
 * function that has not run yet; WriteAll calls them one by one. Inside a clip the Add functions
 * mix notes into a shared buffer, lengthening it when needed, and the Render functions then filter
 * it and set its level. Times are in seconds and notes in semitones from A4 until NoteHz and
 * Samples convert them.
 */
#include "sound_bank.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

namespace sound {

namespace {

// Semitones from A4 used below: C5 = 3, E5 = 7, G5 = 10, A5 = 12, C6 = 15 ...
constexpr int kRest = -100;

// One sweep of a call: the pitch glides from `from` to `to` (ratios of the
// call's note), optionally with a fast trill.
struct Syllable {
    // Seconds from the start of the buffer, not from the end of the syllable before.
    double start;
    double length;
    double from;
    double to;
    double trillHz = 0.0;
    double trillDepth = 0.0;
};

void AddSyllable(Buffer& out, const Syllable& s, double hz, double gain) {
    const int first = Samples(s.start);
    const int count = Samples(s.length);
    if (out.size() < static_cast<std::size_t>(first + count)) out.resize(first + count, 0.0);
    double phase = 0.0;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double u = std::sin(0.5 * kPi * t / s.length);  // glides fast, then settles
        // Interpolates by ratio, so the glide is even in pitch rather than in hertz. From 0.9 to
        // 1.1, u is 0.707 halfway through and the ratio has already reached about 1.04.
        const double ratio = s.from * std::pow(s.to / s.from, u);
        const double trill = 1.0 + s.trillDepth * Sine(s.trillHz * t);
        // Phase is summed step by step, in cycles, because the frequency keeps changing;
        // multiplying the current frequency by t would bend the pitch wrongly.
        phase += hz * ratio * trill / kSampleRate;
        const double env = SoftGate(t, s.length, 0.006, s.length * 0.6);
        const double tone = Sine(phase) + 0.2 * Sine(2.0 * phase) + 0.06 * Sine(3.0 * phase);
        out[first + i] += gain * env * tone;
    }
}

// A bell-like struck tone: partials fade faster the higher they are.
void AddBell(Buffer& out, double start, double hz, double gain, double length) {
    // The frequency as a multiple of the note, the strength, and the fading time in seconds. The
    // last ratio, 4.16, is not a whole number, which gives the tone its metallic edge.
    struct Partial {
        double ratio, level, tau;
    };
    constexpr std::array<Partial, 4> partials{
        {{1.0, 1.0, 0.55}, {2.0, 0.3, 0.3}, {3.0, 0.12, 0.18}, {4.16, 0.06, 0.12}}};
    const int first = Samples(start);
    const int count = Samples(length);
    if (out.size() < static_cast<std::size_t>(first + count)) out.resize(first + count, 0.0);
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double s = 0.0;
        for (const Partial& p : partials) {
            s += p.level * Strike(t, 0.003, p.tau) * Sine(hz * p.ratio * t);
        }
        out[first + i] += gain * s * SoftGate(t, length, 0.001, 0.05);
    }
}

// A bright brass-like note by phase modulation; the modulation index falls
// after the attack so the note opens bright and mellows.
void AddBrass(Buffer& out, double start, double hz, double gain, double held) {
    const double release = 0.16;
    // The note sounds on for the release after held is over: held for 0.1 it lasts 0.26 seconds,
    // so notes of a quick tune overlap.
    const double length = held + release;
    const int first = Samples(start);
    const int count = Samples(length);
    if (out.size() < static_cast<std::size_t>(first + count)) out.resize(first + count, 0.0);
    double phase = 0.0;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The vibrato grows over the first 0.4 seconds to 0.3 percent of the pitch, so short notes
        // stay nearly straight.
        const double vibrato = 1.0 + 0.003 * std::min(t / 0.4, 1.0) * Sine(5.5 * t);
        phase += hz * vibrato / kSampleRate;
        // Starts at 2.2 and sinks towards 0.7; after 0.12 seconds it is about 1.25.
        const double index = 0.7 + 1.5 * std::exp(-t / 0.12);
        const double env =
            SoftGate(t, length, 0.012, release) * (0.75 + 0.25 * std::exp(-t / 0.08));
        // The index is in radians and the phase in cycles, hence the division by two pi. The note
        // modulates itself at its own frequency, which keeps all overtones at whole multiples of
        // it.
        out[first + i] += gain * env * Sine(phase + index / (2.0 * kPi) * Sine(phase));
    }
}

// Major pentatonic from E5: any two calls sound in tune together.
constexpr std::array<int, kBirdColours> kCallNotes{7, 10, 12, 15, 17, 19, 22, 24, 27, 29, 31, 34};

// The colour picks both the note and, by its remainder modulo 3, the shape of the call. Colour 4
// gets note 17 and two chirps; colours 0 and 3 share a shape but not a note. It must not be
// negative.
Buffer BirdCall(int colour) {
    const double hz = NoteHz(kCallNotes[static_cast<std::size_t>(colour) % kBirdColours]);
    Buffer out;
    switch (colour % 3) {
        case 0:  // a rising tweet with a short fall after it
            AddSyllable(out, {0.0, 0.13, 0.82, 1.08}, hz, 1.0);
            AddSyllable(out, {0.14, 0.06, 1.04, 0.94}, hz, 0.6);
            break;
        case 1:  // two quick chirps, the second a little higher
            AddSyllable(out, {0.0, 0.07, 0.9, 1.1}, hz, 1.0);
            AddSyllable(out, {0.1, 0.08, 0.94, 1.16}, hz, 1.0);
            break;
        default:  // a falling trill
            AddSyllable(out, {0.0, 0.18, 1.16, 0.9, 28.0, 0.035}, hz, 1.0);
            break;
    }
    // Twenty milliseconds of silence, so the clip does not stop at the very instant the last sweep
    // ends.
    out.resize(out.size() + static_cast<std::size_t>(Samples(0.02)), 0.0);
    return out;
}

Buffer RenderDoneBough() {
    Buffer out;
    const double length = 1.3;
    // C major climbing C6 E6 G6 C7, then a sparkle on top.
    constexpr std::array<int, 4> chord{15, 19, 22, 27};
    for (std::size_t k = 0; k < chord.size(); ++k) {
        const double start = 0.05 * static_cast<double>(k);
        // Each bell starts 50 ms after the one before and is shortened by its own start, so all of
        // them end together at 1.3 seconds.
        AddBell(out, start, NoteHz(chord[k]), 0.5, length - start);
    }
    AddBell(out, 0.22, NoteHz(31), 0.2, length - 0.22);
    AddBell(out, 0.27, NoteHz(34), 0.16, length - 0.27);
    LowPass(out, 9000.0);
    Normalise(out, Dbfs(-3.0));
    return out;
}

Buffer RenderVictory() {
    Buffer out;
    struct Note {
        double start;
        int note;
        double held;
    };
    // G5 C6 E6 G6, E6, then a held G6 over a C major chord.
    constexpr std::array<Note, 6> tune{{{0.0, 10, 0.1},
                                        {0.12, 15, 0.1},
                                        {0.24, 19, 0.1},
                                        {0.36, 22, 0.2},
                                        {0.6, 19, 0.1},
                                        {0.72, 22, 1.0}}};
    // The tune is more than twice as loud as each chord note below, so the long G stays on top
    // although all four sound together.
    for (const Note& n : tune) AddBrass(out, n.start, NoteHz(n.note), 0.45, n.held);
    for (const int note : {3, 7, 10}) AddBrass(out, 0.72, NoteHz(note), 0.2, 1.0);
    // A soft bass C4 under the chord.
    {
        const int first = Samples(0.72);
        const double length = 1.2;
        const int count = Samples(length);
        // The bass runs to 1.92 seconds, a little past the brass at 1.88, so the buffer may have
        // to grow; the max keeps it from being cut if it is longer already.
        out.resize(std::max<std::size_t>(out.size(), first + count), 0.0);
        for (int i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            const double hz = NoteHz(-9);
            out[first + i] +=
                0.3 * SoftGate(t, length, 0.02, 0.3) * (Sine(hz * t) + 0.25 * Sine(2.0 * hz * t));
        }
    }
    double at = 0.9;
    for (const int note : {27, 31, 34, 39}) {
        // The four bells start at 0.9, 0.98, 1.06 and 1.14 seconds and are all cut to end at 2.2.
        AddBell(out, at, NoteHz(note), 0.12, 2.2 - at);
        at += 0.08;
    }
    // Start and length are converted to samples separately, so their sum can be off by a sample;
    // this fixes the clip at exactly 2.2 seconds for the closing fade.
    out.resize(static_cast<std::size_t>(Samples(2.2)), 0.0);
    LowPass(out, 7000.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] *= SoftGate(static_cast<double>(i) / kSampleRate, 2.2, 0.001, 0.25);
    }
    // Comes last, because the filter and the fade both change the level.
    Normalise(out, Dbfs(-3.0));
    return out;
}

Buffer RenderBackground() {
    // At 96 beats a minute a beat is 0.625 seconds and a bar 2.5, so the eight bars last 20
    // seconds. Whoever changes the tempo or the number of bars has to bring kMusicSeconds into
    // line, since the loop is closed there.
    const double beat = 60.0 / 96.0;
    const double bar = 4.0 * beat;
    const double tail = 5.0;  // long enough for every release and echo to die away
    // The layers below are written by index without growing, so every note must end inside this
    // length. The latest possible pluck starts at about 19.69 seconds and ends near 21.29, well
    // within the tail.
    const int total = Samples(kMusicSeconds + tail);

    // C, Am7, Fmaj7, G, C, Em, Fmaj7, G: the last G leads back into the first C.
    constexpr std::array<std::array<int, 4>, 8> chords{{{-9, -5, -2, 3},
                                                        {-12, -9, -5, -2},
                                                        {-16, -12, -9, -5},
                                                        {-14, -10, -7, -2},
                                                        {-9, -5, -2, 3},
                                                        {-10, -5, -2, 2},
                                                        {-16, -12, -9, -5},
                                                        {-14, -10, -7, -2}}};
    constexpr std::array<int, 8> roots{-21, -24, -28, -26, -21, -17, -28, -26};
    constexpr int R = kRest;
    constexpr std::array<std::array<int, 8>, 8> tune{{{7, R, 10, R, 15, R, 10, R},
                                                      {12, R, 10, 7, R, R, 3, R},
                                                      {12, R, 15, R, 17, R, 15, 12},
                                                      {14, R, 17, R, 14, 10, R, R},
                                                      {7, 10, R, 15, R, 17, R, 19},
                                                      {R, R, 14, R, 10, R, 7, R},
                                                      {12, R, 15, R, 8, R, 12, R},
                                                      {10, R, 5, R, 2, R, R, R}}};

    // Separate layers because each is treated differently: pads and melody get different low-pass
    // filters, only the melody gets an echo, and the bass stays as it is.
    Buffer pads(static_cast<std::size_t>(total), 0.0);
    Buffer bass(static_cast<std::size_t>(total), 0.0);
    Buffer melody(static_cast<std::size_t>(total), 0.0);
    for (std::size_t b = 0; b < chords.size(); ++b) {
        const double start = bar * static_cast<double>(b);
        const int first = Samples(start);
        // Pads swell in and ring on into the next chord.
        const double padLength = bar + 0.9;
        for (const int note : chords[b]) {
            const double hz = NoteHz(note);
            for (int i = 0; i < Samples(padLength); ++i) {
                const double t = static_cast<double>(i) / kSampleRate;
                // Two copies detuned by 0.12 percent up and down beat slowly against each other,
                // about 0.6 times a second at C4, which makes the pad sound wider than one steady
                // tone.
                const double tone = 0.5 * (Sine(hz * 1.0012 * t) + Sine(hz * 0.9988 * t)) +
                                    0.15 * Sine(2.0 * hz * t) + 0.05 * Sine(3.0 * hz * t);
                pads[first + i] += 0.16 * SoftGate(t, padLength, 0.7, 1.1) * tone;
            }
        }
        const double bassLength = bar + 0.4;
        const double root = NoteHz(roots[b]);
        for (int i = 0; i < Samples(bassLength); ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            // A gentle accent: the level sinks from full towards 0.6 while the root is held.
            const double env =
                SoftGate(t, bassLength, 0.04, 0.6) * (0.6 + 0.4 * std::exp(-t / 0.6));
            bass[first + i] += 0.22 * env * (Sine(root * t) + 0.2 * Sine(2.0 * root * t));
        }
        // A light pluck on the eighths, with rests.
        for (std::size_t e = 0; e < 8; ++e) {
            if (tune[b][e] == kRest) continue;
            const double hz = NoteHz(tune[b][e]);
            // One eighth is 0.3125 seconds, so e = 4 in the second bar starts at 2.5 + 1.25 =
            // 3.75. A pluck lasts 1.6 seconds and rings over the following ones, hence the adding.
            const int at = Samples(start + beat * 0.5 * static_cast<double>(e));
            const double length = 1.6;
            for (int i = 0; i < Samples(length); ++i) {
                const double t = static_cast<double>(i) / kSampleRate;
                // The overtones fade within a few hundredths of a second, so only the attack is
                // bright and the rest is close to a plain sine.
                const double tone = Sine(hz * t) + 0.25 * std::exp(-t / 0.08) * Sine(2.0 * hz * t) +
                                    0.08 * std::exp(-t / 0.04) * Sine(3.0 * hz * t);
                melody[at + i] +=
                    0.2 * Strike(t, 0.004, 0.28) * tone * SoftGate(t, length, 0.001, 0.2);
            }
        }
    }
    // The pads breathe with a slow swell of exactly four cycles per loop, so
    // the swell too is the same at the end as at the start.
    for (std::size_t i = 0; i < pads.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        pads[i] *= 1.0 + 0.12 * Sine(4.0 * t / kMusicSeconds);
    }
    LowPass(pads, 1800.0);
    LowPass(melody, 5000.0);
    // A soft echo three eighths later.
    {
        const int delay = Samples(beat * 1.5);
        Buffer wet(melody.size(), 0.0);
        // Starts at the delay so that i - delay never goes below zero, and runs forwards because
        // wet feeds on its own earlier values. The repeats come back at 1, 0.32 and about 0.1 of
        // the melody, then are mixed in at 0.3.
        for (std::size_t i = static_cast<std::size_t>(delay); i < melody.size(); ++i) {
            wet[i] = melody[i - delay] + 0.32 * wet[i - delay];
        }
        // Only after the echo is complete; adding it to the melody inside the loop above would
        // feed it back a second time.
        for (std::size_t i = 0; i < melody.size(); ++i) melody[i] += 0.3 * wet[i];
    }
    Buffer out(static_cast<std::size_t>(total), 0.0);
    MixInto(out, pads, 0, 1.0);
    MixInto(out, bass, 0, 1.0);
    MixInto(out, melody, 0, 1.0);
    // Folding the tail over the start adds sound there, so the level is set only afterwards.
    FoldLoop(out, Samples(kMusicSeconds));
    Normalise(out, Dbfs(-6.0));
    return out;
}

std::string Spaceless(std::string text) {
    std::replace(text.begin(), text.end(), ' ', '_');
    return text;
}

// The name keeps its spaces and capitals, while the file gets neither: "Bird 3" is stored as
// sounds/bird_3.wav. The file has to be built before the name is moved away.
GameSound Entry(std::string name, double volume, bool loop, std::function<Buffer()> render) {
    GameSound sound;
    sound.entry.file = "sounds/" + Spaceless(name) + ".wav";
    for (char& c : sound.entry.file)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    sound.entry.name = std::move(name);
    sound.entry.volume = volume;
    sound.entry.loop = loop;
    sound.render = std::move(render);
    return sound;
}

}  // namespace

Buffer RenderBirdCall(int colour) {
    Buffer out = BirdCall(colour);
    LowPass(out, 7000.0);
    Normalise(out, Dbfs(-3.0));
    return out;
}

// Needs at least one bird. More birds make a longer clip: three give a flutter of 0.41 seconds
// each and 0.51 in total.
Buffer RenderFlight(int birds) {
    // Each bird leaves 35 ms after the one before, as the birds of a move do.
    const double stagger = 0.035;
    const double flutter = 0.26 + 0.05 * birds;
    const double total = stagger * (birds - 1) + flutter + 0.03;
    Buffer out(static_cast<std::size_t>(Samples(total)), 0.0);
    for (int b = 0; b < birds; ++b) {
        const int first = Samples(stagger * b);
        const double rate = 15.0 + 2.5 * b;  // wing beats a second
        // The seed depends only on the number of birds and the bird's place, so a bird gets the
        // same noise on every run, and no two share a seed while b stays below 16.
        Noise noise(0x5EED0000u + static_cast<std::uint32_t>(birds * 16 + b));
        BandPass body(700.0 + 180.0 * b, 1.1);
        BandPass air(2200.0 + 300.0 * b, 1.6);
        for (int i = 0; i < Samples(flutter); ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            // Seconds since the latest wing beat. At 15 beats a second and t = 0.1, one and a half
            // beats have passed, so it is 0.5 / 15 = 0.033.
            const double sinceBeat = std::fmod(t * rate, 1.0) / rate;
            const double beat = Strike(sinceBeat, 0.004, 0.02);
            const double fade = SoftGate(t, flutter, 0.03, flutter * 0.7);
            // One value feeds both filters, so the low and the high part of a wing beat come from
            // the same burst of noise.
            const double n = noise.Next();
            out[first + i] += (0.9 * body.Process(n) + 0.2 * air.Process(n)) * beat * fade;
        }
        // A faint peep as each bird takes off.
        Buffer peep;
        // Later birds peep two semitones higher each, which lets the ear tell them apart.
        AddSyllable(peep, {0.01, 0.05, 0.9, 1.1}, NoteHz(22 + 2 * b), 0.12);
        MixInto(out, peep, first, 1.0);
    }
    out.resize(static_cast<std::size_t>(Samples(total)), 0.0);
    // Twice, for a soft feathery rustle rather than a hiss.
    LowPass(out, 3500.0);
    LowPass(out, 3500.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Smooths both ends after the filters have run, so the clip starts and stops without a
        // click.
        out[i] *= SoftGate(static_cast<double>(i) / kSampleRate, total, 0.002, 0.02);
    }
    Normalise(out, Dbfs(-3.0));
    return out;
}

std::vector<GameSound> GameSounds() {
    std::vector<GameSound> sounds;
    sounds.push_back(Entry("background", 0.45, true, RenderBackground));
    sounds.push_back(Entry("victory", 0.9, false, RenderVictory));
    sounds.push_back(Entry("done bough", 0.85, false, RenderDoneBough));
    for (int n = 1; n <= kMaxBirdsPerMove; ++n) {
        // n is captured by value because the function runs only after this loop has ended; the
        // bird calls below do the same with c.
        sounds.push_back(Entry("fly " + std::to_string(n) + " bird", 0.7, false,
                               [n] { return RenderFlight(n); }));
    }
    for (int c = 0; c < kBirdColours; ++c) {
        sounds.push_back(
            Entry("Bird " + std::to_string(c), 0.6, false, [c] { return RenderBirdCall(c); }));
    }
    return sounds;
}

std::string SoundListJson(const std::vector<GameSound>& sounds) {
    // The ordered kind keeps the fields in the order they are written here instead of sorting them
    // by key.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const GameSound& s : sounds) {
        list.push_back({{"name", s.entry.name},
                        {"file", s.entry.file},
                        {"volume", s.entry.volume},
                        {"pitch", s.entry.pitch},
                        {"loop", s.entry.loop}});
    }
    nlohmann::ordered_json root;
    root["sounds"] = list;
    return root.dump(2) + "\n";
}

bool WriteAll(const std::filesystem::path& assetFolder, std::string& error) {
    const auto write = [&error](const std::filesystem::path& file, const char* data,
                                std::size_t size) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(data, static_cast<std::streamsize>(size));
        // A file that could not be opened leaves the stream failed as well, so one check covers
        // both opening and writing.
        if (!out) {
            error = file.string() + ": cannot be written";
            return false;
        }
        return true;
    };
    std::error_code ec;
    // A folder that already exists is no error, so the tool can run again over its own output.
    std::filesystem::create_directories(assetFolder / "sounds", ec);
    if (ec) {
        error = (assetFolder / "sounds").string() + ": " + ec.message();
        return false;
    }
    const std::vector<GameSound> sounds = GameSounds();
    for (const GameSound& s : sounds) {
        // Each clip is rendered, encoded and written before the next one starts, so only one is
        // held in memory. The first failure ends the run but leaves the files already written.
        const std::vector<std::uint8_t> bytes = EncodeWav(ToPcm16(s.render()));
        if (!write(assetFolder / s.entry.file, reinterpret_cast<const char*>(bytes.data()),
                   bytes.size())) {
            return false;
        }
    }
    const std::string json = SoundListJson(sounds);
    // The list goes last, so a failed clip leaves any earlier sounds.json untouched.
    return write(assetFolder / "sounds.json", json.data(), json.size());
}

}  // namespace sound
