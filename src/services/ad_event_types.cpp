#include "services/ad_event_types.h"

namespace services {

std::string ImpressionData::ToString() const {
    return "unit " + adUnit + ", placement " + placement + ", network " + adNetwork + ", revenue " +
           (revenue ? std::to_string(*revenue) : std::string("none"));
}

}  // namespace services
