#pragma once
// matchTolerance holds for the searches of one step; every exit of the step puts it back to 0.
#include <cstdint>

#include "imaging/imaging_state.h"

namespace pz {

class StepTolerance {
public:
    StepTolerance() = default;
    explicit StepTolerance(int32_t value) { Set(value); }
    ~StepTolerance() { Imaging().matchTolerance = 0; }
    StepTolerance(const StepTolerance&) = delete;
    StepTolerance& operator=(const StepTolerance&) = delete;
    void Set(int32_t value) { Imaging().matchTolerance = value; }
};

}  // namespace pz
