#pragma once
// Small building blocks for the game's sounds: oscillators, envelopes, noise,
// filters and the final level and PCM conversion. Everything is computed in
// double precision from fixed seeds, so a sound renders to the same bytes on
// every run.

#include <cstdint>
#include <vector>

#include "wav.h"

namespace sound {

inline constexpr int kSampleRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<double>;

inline int Samples(double seconds) {
    return static_cast<int>(seconds * kSampleRate + 0.5);
}

// One full cycle per unit of phase.
double Sine(double phase);

// Frequency of a note, A4 = 440 Hz, in semitones from A4.
double NoteHz(int semitonesFromA4);

// Rises as a half cosine over `attack`, falls as a half cosine over the last
// `release` of `length` seconds: no click at either end.
double SoftGate(double t, double length, double attack, double release);

// A struck sound: a short rise, then an exponential fall with time constant `tau`.
double Strike(double t, double attack, double tau);

// xorshift32: white noise in [-1, 1), the same sequence for the same seed.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state(seed == 0 ? 0x9E3779B9u : seed) {}
    double Next();

private:
    std::uint32_t state;
};

class OnePoleLowPass {
public:
    explicit OnePoleLowPass(double cutoffHz);
    double Process(double x);

private:
    double a;
    double y = 0.0;
};

// Band-pass biquad with 0 dB gain at its centre.
class BandPass {
public:
    BandPass(double centreHz, double q);
    double Process(double x);

private:
    double b0, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

void LowPass(Buffer& buffer, double cutoffHz);

// Adds `from` into `into` starting `offset` samples in, growing `into` if needed.
void MixInto(Buffer& into, const Buffer& from, int offset, double gain);

// Folds everything past `length` back onto the start, as a loop played over
// and over would hear it, and trims to `length`.
void FoldLoop(Buffer& buffer, int length);

double Peak(const Buffer& buffer);
// Scales so the largest magnitude is `peak` (1 = full scale).
void Normalise(Buffer& buffer, double peak);

// Decibels relative to full scale to a linear factor.
double Dbfs(double db);

Pcm16 ToPcm16(const Buffer& buffer);

}  // namespace sound
