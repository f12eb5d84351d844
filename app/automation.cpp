#include "app/automation.h"

namespace pz {

Automation::Automation(Desktop& desktop, AppSettings& settings, SharedValues& shared,
                       GameScreen& screen, Engine& engine, TimerHost& timers, MainView& view)
    : desktop_(desktop), settings_(settings), shared_(shared), screen_(screen), engine_(engine),
      timers_(timers), view_(view) {}

void Automation::Start() {
    timers_.SetTimer(TIMER_MONITOR, 500);
    timers_.SetTimer(TIMER_CLOCK_START, 60000);
}

void Automation::OnTimer(int) {}
void Automation::OnAutoPlay() {}
void Automation::OnShowHint() {}
void Automation::OnPlayHint() {}
void Automation::OnWordSelected() {}
void Automation::OnWordDoubleClick() {}
void Automation::OnMinimise() {}

}  // namespace pz
