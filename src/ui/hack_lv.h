#pragma once
// The developer level field: in the ad-free build it jumps to any level's
// board without changing the saved progress (LoadLevel::HackLevel); in every
// other build its object hides itself when it starts.

#include <string_view>

#include "engine/component.h"

namespace engine {
class Text;
}

namespace ui {

class HackLV : public engine::Component {
public:
    bool noAds = false;  // the ad-free build switch (scene setting)
    engine::Text* text = nullptr;

    // The field's text is set to `typed` and handed to the level flow.
    void Type(std::string_view typed);
    // A tap on the field: the level number comes from the clipboard.
    void OnClickField();

protected:
    void Start() override;
};

}  // namespace ui
