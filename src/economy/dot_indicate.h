#pragma once
// The daily gift's five dots: how many of today's five gifts have been taken.
// The count lives in "num_gift" for the day in "current_date" ("yyyy/MM/dd");
// the first time the dots start after the playing scene loads on another day,
// the count starts again from 0.

#include <string>
#include <vector>

#include "engine/component.h"

namespace engine {
class PreferenceStore;
}

namespace economy {

class DotIndicate : public engine::Component {
public:
    static constexpr int kGiftsPerDay = 5;
    // Today's count in memory (0 until first set).
    static inline int numDot = 0;

    std::vector<engine::GameObject*> dots;  // five images, the first dot first
    std::string on;                         // pictures of a taken and a free gift
    std::string off;
    engine::GameObject* btnGetGift = nullptr;
    engine::PreferenceStore* prefs = nullptr;  // not owned

    // The day check: today's saved count, or 0 on a new day.
    void InitDot();
    // Sets and saves the count and redraws; at five the gift button is
    // disabled and its roll stopped.
    void SetIndicate(int numDot);
    // The same for a count saved already (with the gift's coins).
    void ShowIndicate(int numDot);

protected:
    void Start() override { InitDot(); }
};

// Today's local date as the gift's day key writes it.
std::string GiftDay(engine::World& world);

}  // namespace economy
