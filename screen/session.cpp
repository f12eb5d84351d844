#include "screen/session.h"

namespace pz {

Session::Session(Desktop& desktop, const AppSettings& settings, std::optional<uint32_t> seed,
                 const ScreenFactory& makeScreen)
    : desktop(desktop),
      random(seed ? RandomSource(*seed) : RandomSource()),
      settings(settings),
      // The worker shuffles with a generator of its own, seeded from the session's.
      engine(this->settings, shared, random.NextSeed()),
      look(OpenLook(settings.look)),
      screen_(makeScreen ? makeScreen(*this) : std::make_unique<GameScreen>(*this)),
      screen(*screen_) {
    imaging.pictures = &look;
}

void Session::UseLook(Look other) {
    look = std::move(other);
    screen.recog = TextRecog(look.Letters());
}

Session::~Session() { engine.WaitIdle(); }

}  // namespace pz
