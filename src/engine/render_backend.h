#pragma once
// Where a frame's draw list goes. The SDL backend lives in src/platform; the null
// backend draws nothing (headless runs, tests).

#include "engine/draw_list.h"
#include "engine/math_types.h"

namespace engine {

struct ScreenSize {
    int width = 0;
    int height = 0;
    bool operator==(const ScreenSize&) const = default;
    Vector2 AsVector() const { return {static_cast<float>(width), static_cast<float>(height)}; }
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void BeginFrame(ScreenSize screen, Color clearColor) = 0;
    virtual void Draw(const DrawList& list) = 0;
    virtual void EndFrame() = 0;
};

class NullRenderBackend final : public RenderBackend {
public:
    void BeginFrame(ScreenSize, Color) override {}
    void Draw(const DrawList&) override {}
    void EndFrame() override {}
};

}  // namespace engine
