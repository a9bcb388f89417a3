/*
 * Builds mono clips as buffers of doubles: oscillators and envelopes give values for one instant,
 * filters shape them, and the buffer functions mix, fold, scale and convert the result. Noise and
 * the filters carry state between calls, so samples must go through in time order, with a fresh
 * object for each separate signal. Levels may pass full scale while mixing; ToPcm16 clips the
 * excess, so Normalise belongs before it.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace sound {

double Sine(double phase) {
    return std::sin(2.0 * kPi * phase);
}

double NoteHz(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

double SoftGate(double t, double length, double attack, double release) {
    if (t <= 0.0 || t >= length) return 0.0;
    double g = 1.0;
    if (t < attack) g *= 0.5 - 0.5 * std::cos(kPi * t / attack);
    // When attack and release overlap, both factors apply, so a short gate peaks below 1.
    const double left = length - t;
    if (left < release) g *= 0.5 - 0.5 * std::cos(kPi * left / release);
    return g;
}

double Strike(double t, double attack, double tau) {
    if (t <= 0.0) return 0.0;
    const double rise = t < attack ? 0.5 - 0.5 * std::cos(kPi * t / attack) : 1.0;
    return rise * std::exp(-t / tau);
}

double Noise::Next() {
    // A nonzero state never reaches zero, where these shifts would stay stuck.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<double>(state) / 2147483648.0 - 1.0;
}

OnePoleLowPass::OnePoleLowPass(double cutoffHz)
    : a(1.0 - std::exp(-2.0 * kPi * cutoffHz / kSampleRate)) {}

double OnePoleLowPass::Process(double x) {
    y += a * (x - y);
    return y;
}

BandPass::BandPass(double centreHz, double q) {
    const double w = 2.0 * kPi * centreHz / kSampleRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    // The middle input coefficient is zero, so Process has no x1 term.
    b0 = alpha / a0;
    b2 = -alpha / a0;
    a1 = -2.0 * std::cos(w) / a0;
    a2 = (1.0 - alpha) / a0;
}

double BandPass::Process(double x) {
    const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
}

void LowPass(Buffer& buffer, double cutoffHz) {
    OnePoleLowPass filter(cutoffHz);
    for (double& s : buffer) s = filter.Process(s);
}

void MixInto(Buffer& into, const Buffer& from, int offset, double gain) {
    // A negative offset starts at 0 and keeps the head of `from`.
    const std::size_t start = static_cast<std::size_t>(std::max(offset, 0));
    if (into.size() < start + from.size()) into.resize(start + from.size(), 0.0);
    for (std::size_t i = 0; i < from.size(); ++i) into[start + i] += gain * from[i];
}

void FoldLoop(Buffer& buffer, int length) {
    const auto n = static_cast<std::size_t>(length);
    if (buffer.size() < n) buffer.resize(n, 0.0);
    // The modulo wraps tails longer than one loop: with n = 4, samples 8 and 4 both land on 0.
    // `length` must be positive if the buffer holds samples.
    for (std::size_t i = n; i < buffer.size(); ++i) buffer[i % n] += buffer[i];
    buffer.resize(n);
}

double Peak(const Buffer& buffer) {
    double peak = 0.0;
    for (const double s : buffer) peak = std::max(peak, std::abs(s));
    return peak;
}

void Normalise(Buffer& buffer, double peak) {
    const double now = Peak(buffer);
    // Silence stays as it is, avoiding a division by zero.
    if (now <= 0.0) return;
    const double gain = peak / now;
    for (double& s : buffer) s *= gain;
}

double Dbfs(double db) {
    return std::pow(10.0, db / 20.0);
}

Pcm16 ToPcm16(const Buffer& buffer) {
    Pcm16 pcm;
    pcm.sampleRate = kSampleRate;
    pcm.channels = 1;
    pcm.samples.reserve(buffer.size());
    for (const double s : buffer) {
        // Clamping first keeps the cast within 16 bits; -1.0 becomes -32767.
        const double scaled = std::clamp(s, -1.0, 1.0) * 32767.0;
        pcm.samples.push_back(static_cast<std::int16_t>(std::lround(scaled)));
    }
    return pcm;
}

}  // namespace sound
