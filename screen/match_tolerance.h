#pragma once
// matchTolerance holds for the searches of one step; every exit of the step puts it back to 0.
#include <cstdint>

#include "imaging/imaging_state.h"

namespace pz {

class StepTolerance {
public:
    explicit StepTolerance(ImagingState& imaging) : imaging_(imaging) {}
    StepTolerance(ImagingState& imaging, int32_t value) : imaging_(imaging) { Set(value); }
    ~StepTolerance() { imaging_.matchTolerance = 0; }
    StepTolerance(const StepTolerance&) = delete;
    StepTolerance& operator=(const StepTolerance&) = delete;
    void Set(int32_t value) { imaging_.matchTolerance = value; }

private:
    ImagingState& imaging_;
};

}  // namespace pz
