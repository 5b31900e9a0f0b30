#pragma once
// Settles whether adverts may be served, once the player has accepted the privacy policy. The
// game is for small children, so the only answer it settles on is consent for adverts that are
// not personalised; the answer needs a short round trip and arrives on the service's own thread.
#include <functional>
#include <thread>

#include "game/services/ServiceWorker.h"

namespace game {

class ConsentService {
  public:
    /// Seconds of game time the answer takes.
    double answerSeconds = 0.5;

    /// Asks; onAnswer runs on the service's thread (never on the caller's).
    void request(std::function<void()> onAnswer) {
        worker_.post(answerSeconds, std::move(onAnswer));
    }
    /// Moves the service's clock on (the facade, once a frame).
    void advance(double seconds) { worker_.advance(seconds); }
    /// The thread the answer arrives on.
    std::thread::id answerThread() const { return worker_.threadId(); }

  private:
    ServiceWorker worker_;
};

}  // namespace game
