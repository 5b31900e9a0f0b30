/*
 * Wires objects that already exist into a sideways scroller. makeScrollingRow adds the clipping
 * mask and the scroll view, addScrollbar ties a bar to that view and stores it in the row, and
 * addHoldArrows hands the stored bar to both arrows. Call them in that order, since the arrows
 * take row.bar as it is at that moment.
 */
#include "game/kit/ScrollingRow.h"

#include "engine/render/Canvas.h"
#include "game/framework/TouchManager.h"
#include "game/kit/TubItemsScroll.h"

namespace game {

ScrollingRow makeScrollingRow(eng::GameObject& viewport, eng::GameObject& content,
                              std::optional<eng::Rect> contentBounds, eng::GameObject* on) {
    ScrollingRow row{nullptr, &viewport, &content, nullptr};
    auto* mask = viewport.addComponent<eng::RectMask2D>();
    if (const auto* area = viewport.getComponent<eng::Image>()) {
        mask->width = area->size.x;
        mask->height = area->size.y;
    }
    row.scroll = (on ? *on : viewport).addComponent<eng::ScrollRect>();
    row.scroll->viewport = &viewport;
    row.scroll->content = &content;
    row.scroll->vertical = false;
    if (contentBounds) row.scroll->contentBounds = *contentBounds;
    return row;
}

eng::Scrollbar* addScrollbar(ScrollingRow& row, eng::Image& track, eng::Image& grip,
                             float shareInView) {
    // The grip's length shows the share in view: a track 400 long with a share of 0.25 gets a grip
    // of 100, as high as the track.
    grip.size = {track.size.x * shareInView, track.size.y};
    row.bar = track.gameObject().addComponent<eng::Scrollbar>();
    row.bar->handle = &grip;
    row.bar->setSize(shareInView);
    row.scroll->setHorizontalScrollbar(row.bar);
    return row.bar;
}

void addHoldArrows(const ScrollingRow& row, eng::Image& left, eng::Image& right,
                   TouchManager* touches, const eng::AudioClip& stepSound) {
    for (eng::Image* arrow : {&left, &right}) {
        arrow->raycastTarget = true;
        auto* scroll = arrow->gameObject().addComponent<TubItemsScroll>();
        scroll->isLeft = arrow == &left;
        scroll->scrollValue = row.bar;
        scroll->touchManager = touches;
        scroll->stepSound = stepSound;
    }
}

}  // namespace game
