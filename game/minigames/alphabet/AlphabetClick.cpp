/*
 * Carries a letter from the first touch to its disappearance. The letter's own image doubles as
 * the popped flag: pop switches it off, and isPopped reads it to turn away further calls.
 */
#include "game/minigames/alphabet/AlphabetClick.h"

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "game/minigames/alphabet/MG_Alphabet_GameManager.h"

namespace game {
namespace {

// Relies on the bubble being the letter's first child; a letter without children gives nullptr.
eng::Image* bubbleOf(eng::GameObject& letter) {
    if (letter.transform().childCount() == 0) return nullptr;
    return letter.transform().child(0)->gameObject().getComponent<eng::Image>();
}

}  // namespace

void AlphabetClick::onPointerDown(eng::PointerEventData&) {
    pop();
}

// A missing image counts as popped too, which is why pop can use the image without checking it.
bool AlphabetClick::isPopped() const {
    const auto* image = gameObject().getComponent<eng::Image>();
    return !image || !image->enabled();
}

void AlphabetClick::pop() {
    if (isPopped()) return;
    if (popSound) popSound->play();
    if (auto* name = gameObject().getComponent<eng::AudioSource>()) name->play();
    if (gameManager) gameManager->alphaBetPop();
    if (ps2) ps2->play();
    // Gone from sight and from the finger: a hidden image takes no more touches.
    gameObject().getComponent<eng::Image>()->setEnabled(false);
    if (eng::Image* bubble = bubbleOf(gameObject())) bubble->setEnabled(false);
}

}  // namespace game
