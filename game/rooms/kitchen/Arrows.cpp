/*
 * Turns the pages of a panel with two arrows, keeping the page number within the list and
 * switching each arrow on or off.
 */
#include "game/rooms/kitchen/Arrows.h"

namespace game {

void Arrows::setInteractable(size_t arrow, bool on) {
    if (arrow < arrows.size() && arrows[arrow]) arrows[arrow]->setInteractable(on);
}

// Hides every page first, so at most one is showing afterwards.
void Arrows::showPage() {
    for (auto& page : windows)
        if (page) page->setActive(false);
    if (windowCount >= 0 && windowCount < static_cast<int>(windows.size()) && windows[windowCount])
        windows[windowCount]->setActive(true);
}

void Arrows::clickOnArrows(bool isLeft) {
    const int last = static_cast<int>(windows.size()) - 1;
    if (isLeft) {
        if (--windowCount < 0) {
            windowCount = 0;
            setInteractable(0, false);
            setInteractable(1, true);
            return;
        }
        setInteractable(1, true);
    } else {
        // With three pages, last is 2: a press on page 2 counts to 3, goes back to 2, turns the
        // right arrow off and leaves the page as it is.
        if (++windowCount > last) {
            windowCount = last;
            setInteractable(1, false);
            setInteractable(0, true);
            return;
        }
        setInteractable(0, true);
    }
    showPage();
}

}  // namespace game
