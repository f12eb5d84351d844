#include "imaging/imaging_state.h"

namespace pz {

ImagingState& Imaging() {
    static ImagingState state;
    return state;
}

}  // namespace pz
