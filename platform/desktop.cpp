#include "platform/desktop.h"

namespace pz {

namespace {
Desktop* activeDesktop = nullptr;
}

Desktop* ActiveDesktop() { return activeDesktop; }
void SetActiveDesktop(Desktop* desktop) { activeDesktop = desktop; }

}  // namespace pz
