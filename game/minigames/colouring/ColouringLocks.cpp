/*
 * Lays a veil with a padlock and price over each tool named in the layout's lock rows, and hands
 * the row's price and key to a DrawingAssetUnlock on that veil. Positions, sizes and the veil's
 * opacity are read once and shared by every row. Tools are found by name, so they must be in the
 * scene before lockTools runs.
 */
#include "game/minigames/colouring/ColouringLocks.h"

#include <SDL.h>

#include "game/framework/UiManager.h"
#include "game/kit/DrawingAssetUnlock.h"
#include "game/kit/UiParts.h"

namespace game {

void lockTools(const eng::Layout& layout, const eng::Scene& scene, UiManager& hud,
               eng::GameObject& flightLayer) {
    const eng::Vec3 priceAt = layout.pointValue("lockPriceAt");
    const float priceSize = layout.value("lockPriceSize");
    const eng::Vec3 badgeAt = layout.pointValue("lockBadgeAt");
    const float badgeScale = layout.value("lockBadgeScale");
    const float veilAlpha = layout.value("lockVeilAlpha");
    for (const eng::LayoutRow& row : layout.kinds("lock").rows) {
        eng::GameObject* tool = scene.find(row.text("tool"));
        // A row naming an unknown tool is skipped; the other locks are still placed.
        if (!tool) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                         "colouring layout line %d: no tool '%s' to lock", row.line(),
                         row.text("tool").c_str());
            continue;
        }
        // A pale veil over the whole tool takes the taps meant for it until it is bought; the
        // padlock with its price sits on the veil's corner, so the child still sees the prize.
        eng::GameObject* veil = ui::child("Lock " + row.text("tool"), tool->transform());
        auto* cover = veil->addComponent<eng::Image>();
        // Takes the size of the tool's picture so the veil covers all of it; a tool without an
        // Image leaves the default size.
        if (auto* art = tool->getComponent<eng::Image>()) cover->size = art->size;
        cover->color = eng::Color::hex(0xFFFFFF, veilAlpha);
        ui::button(cover, nullptr);
        eng::Image* padlock =
            ui::picture("Padlock", veil->transform(), badgeAt, layout.art() + "locks/lock.svg");
        padlock->transform().setLocalScale({badgeScale, badgeScale, 1.0f});
        auto* lock = veil->addComponent<DrawingAssetUnlock>();
        lock->uiManager = &hud;
        lock->numbeOfStars = row.integer("price");
        lock->nameOfIcon = row.text("key");
        lock->isPermanentUnlock = row.flag("permanent");
        lock->starClone = hud.starsToAdAnimation;
        lock->parent = &flightLayer;
        lock->positionOfStart = veil;
        // Without a star icon in the HUD both targets stay unset.
        if (hud.starsIcon) {
            lock->positionOfEnd = &hud.starsIcon->gameObject();
            lock->parentToAnimate = &hud.starsIcon->gameObject();
        }
        // A child of the padlock, so lockBadgeScale also scales the price and its offset.
        lock->priceText = ui::label(padlock->transform(), priceAt, "", priceSize, {60.0f, 40.0f},
                                    eng::Color::hex(0xFFFFFF));
        lock->priceText->outlineWidth = 4.0f;
    }
}

}  // namespace game
