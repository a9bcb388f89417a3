#pragma once
// The level-2 legal / illegal marker's picture. The marker itself is placed by
// the board's tutorial code, a fixed offset from its bough towards the middle;
// on this board that lands both markers of a row near x = 0, on top of each
// other. The picture therefore sits back towards its own bough's inner tip,
// raised to the birds' height, so each badge reads as belonging to its bough.

#include "engine/component.h"
#include "engine/math_types.h"

namespace engine {
class Transform;
}

namespace scenes {

class MarkerPlacement : public engine::Component {
public:
    engine::Transform* picture = nullptr;  // under the marker, set by its template

    // World units from x = 0 towards the marker's own column, and up from the
    // perch line.
    static constexpr float kFromMiddle = 0.38f;
    static constexpr float kLift = 0.5f;

protected:
    void Start() override;
};

}  // namespace scenes
