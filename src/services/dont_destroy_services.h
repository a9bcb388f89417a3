#pragma once
// Keeps the services object (advert controller, pacing timer, analytics, audio)
// alive across scene changes, once per process: a copy that comes with a later
// scene load destroys its own object.

#include "engine/component.h"

namespace services {

class DontDestroyServices : public engine::Component {
public:
    static inline DontDestroyServices* instance = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace services
