#pragma once
// Whether the game may offer rewarded videos at all: a grown-up can switch them off in the
// settings, and then no dialog, shop entry or lock asks for one. Kept in the preference store.
namespace game {

class VideoOffers {
  public:
    /// True unless a grown-up switched videos off.
    static bool allowed();
    static void setAllowed(bool allowed);
};

}  // namespace game
