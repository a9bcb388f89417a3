/*
 * Runs a burst of particles from launch to expiry. Play fills the list through Emit, Update moves
 * it on with Simulate and asks for a redraw, and Draw turns each survivor into a square image
 * faded by Alpha. The list is the only running state: when it is empty, Update and Draw do
 * nothing.
 */
#include "engine/anim/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/world.h"

namespace engine {
namespace {

float Between(Random& random, float a, float b) {
    // An equal or reversed range gives `a` and takes no number from the random source.
    return a < b ? random.Range(a, b) : a;
}

}  // namespace

void ParticleEmitter::Play() {
    particles.clear();
    // A negative count gives an empty burst.
    const int n = std::max(0, count);
    particles.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) particles.push_back(Emit());
}

void ParticleEmitter::Stop() {
    particles.clear();
}

ParticleEmitter::Particle ParticleEmitter::Emit() {
    // The order of the draws below is part of a seeded result: moving, adding or removing one
    // changes every value after it.
    Random& random = world().random();
    const Transform& t = transform();
    Particle p;
    Vector3 origin = t.position();
    if (shape == Shape::Line && lineLength > 0.0f) {
        const float along = Between(random, -0.5f * lineLength, 0.5f * lineLength);
        // TransformPoint applies the object's scale, so it is divided out first to keep lineLength
        // in world units: at scale 2, 1 unit along becomes 0.5 local and 1 again in the world.
        origin =
            t.TransformPoint({along / std::max(1e-6f, std::abs(t.lossyScale().x)), 0.0f, 0.0f});
    }
    p.position = origin.xy();
    const float angle =
        (direction + t.rotation() + Between(random, -0.5f * spread, 0.5f * spread)) *
        mathf::kDeg2Rad;
    const float speed = Between(random, minSpeed, maxSpeed);
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.rotation = Between(random, 0.0f, 360.0f);
    p.spin = Between(random, minSpin, maxSpin);
    // The floor keeps a lifetime above zero.
    p.lifetime = std::max(1e-3f, Between(random, minLifetime, maxLifetime));
    p.size = Between(random, minSize, maxSize);
    if (!images.empty()) p.image = random.Range(0, static_cast<int>(images.size()));
    p.color =
        colors.empty()
            ? Color::White()
            : colors[static_cast<std::size_t>(random.Range(0, static_cast<int>(colors.size())))];
    return p;
}

void ParticleEmitter::Simulate(float seconds) {
    if (!(seconds > 0.0f)) return;
    for (Particle& p : particles) {
        p.age += seconds;
        // Velocity changes before position, so the new speed already counts in this step.
        p.velocity.y -= gravity * seconds;
        p.position += p.velocity * seconds;
        p.rotation += p.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleEmitter::Update() {
    if (particles.empty()) return;
    const Time& time = world().time();
    Simulate(useUnscaledTime ? time.unscaledDeltaTime() : time.deltaTime());
    // Also asked for when Simulate has just removed the last particle, so the screen is drawn once
    // more without it.
    world().RequestRedraw();
}

float ParticleEmitter::Alpha(const Particle& p) const {
    const float fadeTime = p.lifetime * mathf::Clamp01(fadeFraction);
    const float left = p.lifetime - p.age;
    // A lifetime of 1.5 with a fraction of 0.3 fades over the last 0.45 seconds; with 0.225 left,
    // alpha is 0.5. The zero test also guards the division.
    if (fadeTime <= 0.0f || left >= fadeTime) return 1.0f;
    return mathf::Clamp01(left / fadeTime);
}

void ParticleEmitter::Draw(DrawContext& context) {
    if (context.camera == nullptr || particles.empty()) return;
    const float ppu = context.camera->PixelsPerUnit(context.screen);
    // Only the sort key depends on overlayUI; positions and sizes go through the camera either
    // way.
    const DrawKey key = overlayUI ? DrawKey{DrawSpace::Screen, overlayOrder, 0}
                                  : DrawKey{DrawSpace::World, sortingLayer, sortingOrder};
    for (const Particle& p : particles) {
        ImageDraw image;
        if (p.image >= 0 && p.image < static_cast<int>(images.size()))
            image.image = images[static_cast<std::size_t>(p.image)];
        image.center = context.camera->WorldToScreen(Vector3(p.position), context.screen);
        image.size = {p.size * ppu, p.size * ppu};
        image.rotation = -p.rotation;
        image.color = p.color;
        image.color.a *= Alpha(p);
        context.list.AddImage(key, image);
    }
}

}  // namespace engine
