#pragma once
// A burst of sprite particles (the victory confetti). Play() emits `count`
// particles at once from the object's position, or spread along a line through
// it, each flying off inside a cone with gravity and spin, fading out at the end of
// its life. Random draws come from the world's seedable source, so a seeded run
// repeats exactly. Memory for the burst is reserved when Play starts; the frames
// after it allocate nothing.
//
// Particles live in world units and draw through the main camera. With
// `overlayUI` they draw in screen space at the canvas sorting order
// `overlayOrder`, so confetti can fall in front of a panel.

#include <string>
#include <vector>

#include "engine/math_types.h"
#include "engine/renderer.h"

namespace engine {

class ParticleEmitter : public Renderer {
public:
    enum class Shape { Point, Line };

    int count = 60;
    Shape shape = Shape::Point;
    float lineLength = 0.0f;  // world units along the object's x axis, centred on it
    // Launch direction in degrees (90 = up, counter-clockwise) and the full cone width.
    float direction = 90.0f;
    float spread = 60.0f;
    float minSpeed = 3.0f;  // world units per second
    float maxSpeed = 6.0f;
    float gravity = 6.0f;     // world units per second squared, pulling down
    float minSpin = -360.0f;  // degrees per second
    float maxSpin = 360.0f;
    float minLifetime = 1.2f;  // seconds
    float maxLifetime = 1.8f;
    float fadeFraction = 0.3f;  // last part of a life over which alpha falls to 0
    float minSize = 0.12f;      // world units
    float maxSize = 0.2f;
    std::vector<std::string> images;  // picked at random; empty: plain squares
    std::vector<Color> colors;        // picked at random; empty: white
    int sortingLayer = 0;
    int sortingOrder = 0;
    bool overlayUI = false;
    int overlayOrder = 0;
    bool useUnscaledTime = false;

    // Starts a new burst (a burst still in the air is replaced).
    void Play();
    void Stop();
    bool isPlaying() const { return !particles.empty(); }
    int aliveCount() const { return static_cast<int>(particles.size()); }

    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float rotation = 0.0f;
        float spin = 0.0f;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 0.1f;
        int image = -1;
        Color color;
    };
    const std::vector<Particle>& alive() const { return particles; }

    // Moves every particle on by `seconds` (what Update does with the frame's delta).
    void Simulate(float seconds);
    void Draw(DrawContext& context) override;

protected:
    void Update() override;
    void OnDisable() override { Stop(); }

private:
    Particle Emit();
    float Alpha(const Particle& p) const;

    std::vector<Particle> particles;
};

}  // namespace engine
