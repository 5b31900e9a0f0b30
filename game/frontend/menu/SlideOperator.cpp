/*
 * Each call paints the selected character on all parts and then selects the next, so the
 * animation's events need to carry no number.
 */
#include "game/frontend/menu/SlideOperator.h"

#include <SDL.h>

#include "game/character/Character.h"

namespace game {

void SlideOperator::updateBodyOfCharacter() {
    const std::pair<const Sprites*, const Images*> parts[] = {
        {&legsSprites, &legImages},  {&armSprites, &armImages},  {&handSprites, &handImages},
        {&faceSprites, &faceImages}, {&bodySprites, &bodyImage}, {&maneSprites, &maneImages},
        {&hornSprites, &hornImages},
    };
    int n = selectedCharacterNumber;
    for (auto [sprites, images] : parts) {
        if (images->empty()) continue;
        // A part without this drawing keeps its previous one while the others change.
        if (n < 0 || n >= static_cast<int>(sprites->size())) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                        "the slide show has no drawing for character %d of one of its parts", n);
            continue;
        }
        for (const auto& image : *images)
            if (image) image->sprite = (*sprites)[n];
    }
    // Uses n, the character just painted, since the selection moves on below.
    if (shownCharacter) shownCharacter->characterNumber = n;
    ++selectedCharacterNumber;
    // The body list sets the length of the round: with 6 bodies, 5 becomes 6 and wraps to 0.
    if (selectedCharacterNumber < 0 ||
        selectedCharacterNumber >= static_cast<int>(bodySprites.size()))
        selectedCharacterNumber = 0;
}

}  // namespace game
