/*
 * Wires the tissue box and the bin from objects the layout has already placed. The layout's own
 * sheet is set up as a paper and also serves as the template, while its prefab function builds
 * later sheets from a kept layout and passes them through the same setUpPaper, so a change there
 * reaches them all.
 */
#include "game/kit/TissueCorner.h"

#include "game/framework/HoldersManager.h"
#include "game/framework/TouchManager.h"
#include "game/framework/holders/Dustbin.h"
#include "game/kit/Tissue.h"
#include "game/kit/TissuePaper.h"
#include "game/kit/UiParts.h"

namespace game {

namespace {

void setUpPaper(eng::GameObject& sheet, Tissue& box, const eng::Ref<TouchManager>& touchManager,
                const TissueLook& look, eng::Vec2 size) {
    ui::trigger(sheet, size);
    auto* paper = sheet.addComponent<TissuePaper>();
    paper->holding = look.holding;
    paper->through = look.through;
    paper->tissue = &box;
    paper->touchManager = touchManager;
    paper->cleanSound = ui::sfxSource(sheet, look.cleanSound);
    paper->audioSource = sheet.addComponent<eng::AudioSource>();
    paper->holdSound = ui::sfx(look.pickUpSound);
    paper->dropSound = ui::sfx("drop.sfx");
}

}  // namespace

eng::GameObject* buildTissueBox(const RoomShell& shell, const eng::Ref<TouchManager>& touchManager,
                                const TissueLook& look) {
    auto* box = shell.objects.object("Tissue Box")->addComponent<Tissue>();
    box->position = shell.objects.object("Tissue Place");
    box->tissue = shell.objects.image("Tissue Box");
    box->tissueRotation = shell.layout.value("tissueRotation");
    const eng::Vec2 size = shell.layout.sizeValue("tissueBox");
    eng::GameObject* sheet = shell.objects.object("Tissue Paper");
    setUpPaper(*sheet, *box, touchManager, look, size);
    // This function runs long after buildTissueBox has returned, at each first pick-up, so it
    // keeps its own layout and look instead of a reference to shell. The box is held as a Ref
    // because it may be gone by then, in which case the copy comes back unwired.
    sheet->setPrefab([layout = shell.layout, box = eng::Ref<Tissue>(box), touchManager, look,
                      size](eng::Transform* parent) {
        eng::GameObject* copy = layout.buildOne("Tissue Paper", *parent).object("Tissue Paper");
        if (copy && box) setUpPaper(*copy, *box, touchManager, look, size);
        return copy;
    });
    // The template has to be set before generateTissue, which returns early without one and would
    // leave the box empty.
    box->tissuePaper = sheet;
    box->generateTissue();
    eng::Transform& place = *shell.objects.transform("Tissue Place");
    // The last child is taken as the sheet just made; an empty place gives nullptr.
    return place.childCount() > 0 ? &place.child(place.childCount() - 1)->gameObject() : nullptr;
}

Dustbin* buildDustbin(GameManager& manager, const RoomShell& shell) {
    eng::GameObject* object = shell.objects.object("Dustbin");
    ui::trigger(*object, shell.layout.sizeValue("binBox"));
    auto* bin = object->addComponent<Dustbin>();
    bin->position = {shell.objects.object("Dustbin Opening"),
                     shell.objects.object("Dustbin Inside")};
    bin->audioSource = ui::sfxSource(*object, "touch_bin_swoosh.sfx");
    if (manager.holdersManager) manager.holdersManager->holders.emplace_back(bin);
    return bin;
}

}  // namespace game
