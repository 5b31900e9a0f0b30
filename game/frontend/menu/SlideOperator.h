#pragma once
// The menu's slide show: one unicorn on show, repainted in the next character's colours each
// time the slide-show animation reaches one of its key frames.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

namespace game {

class Character;

class SlideOperator : public eng::Component {
  public:
    using Sprites = std::vector<eng::Sprite>;
    using Images = std::vector<eng::Ref<eng::Image>>;

    // Drawings by character number; each image of a part shows its list's drawing.
    Sprites legsSprites, armSprites, handSprites, faceSprites, bodySprites;
    Images legImages, armImages, handImages, faceImages, bodyImage;
    // Our unicorn's mane behind the head and its horn are drawings of their own, so they are
    // repainted with the rest.
    Sprites maneSprites, hornSprites;
    Images maneImages, hornImages;
    /// The character shown by the next call.
    int selectedCharacterNumber = 0;
    /// The unicorn on show, when it is a live one: it is told which character it now is, so
    /// that its blinks close with that character's eyelids.
    eng::Ref<Character> shownCharacter;

    /// Paints every part with character selectedCharacterNumber's drawing, then moves on to the
    /// next character, back to 0 after the last body. A list too short for the number is skipped.
    void updateBodyOfCharacter();
};

}  // namespace game
