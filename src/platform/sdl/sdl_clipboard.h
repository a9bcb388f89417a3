#pragma once
// The system clipboard through SDL (needs the video subsystem, i.e. a window
// session; without one GetText is empty and SetText reports failure).

#include "engine/system_services.h"

namespace platform {

class SdlClipboard final : public engine::Clipboard {
public:
    std::string GetText() const override;
    bool SetText(std::string_view text) override;
};

}  // namespace platform
