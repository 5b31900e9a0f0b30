/*
 * Ties each "Unicorn State" id to a clip file and wires the pairs into an animator. One table
 * drives everything: addStatesTo() walks it, gets each clip through the cache in clip(), and adds
 * a state plus the rule that selects it when the parameter holds the id.
 */
#include "game/character/UnicornClips.h"

#include <map>
#include <string>

#include "engine/anim/ClipParser.h"
#include "game/core/GameConstants.h"

namespace game {
namespace {

namespace GC = GameConstants;

// The first entry must stay idle: addStatesTo() makes it the default state, matching the
// parameter's starting value. A clip name serves as both file name and state name, so renaming one
// means renaming its file too.
constexpr UnicornState kStates[] = {
    {GC::IdleAnim, "idle"},
    {GC::EnjoyArmWavingAnim, "arm_waving"},
    {GC::HappyAnim, "happy_jump"},
    {GC::HappyWithArmLegAnim, "happy_arms_legs"},
    {GC::MoveToungueOutAnim, "tongue_out"},
    {GC::SnoozeAnim, "snooze"},
    {GC::EnjoyArmFootAnim, "arm_foot"},
    {GC::EnjoyBathAnim, "bath"},
    {GC::FloatingInTubAnim, "floating"},
    {GC::WaterEnjoyingAnim, "water_enjoying"},
    {GC::OnBedAnim, "on_bed"},
    {GC::PooAnim, "poo"},
    {GC::Eating1Anim, "eating_1"},
    {GC::Eating2Anim, "eating_2"},
    {GC::Eating3Anim, "eating_3"},
    {GC::HappyWavingAnim, "happy_waving"},
    {GC::playWithGuitarAnim, "guitar"},
    {GC::playWithBallAnim, "ball"},
    {GC::playWithDrumAnim, "drum"},
    {GC::playFeederAnim, "feeder"},
    {GC::playMedicalAnim, "medical"},
    {GC::playLeftEyeDropAnim, "eye_drop_left"},
    {GC::playRightEyeDropAnim, "eye_drop_right"},
    {GC::playMedicineDoseAnim, "medicine"},
    {GC::playJuiceDrinkAnim, "juice_bottle"},
    {GC::Eating4Anim, "eating_4"},
    {GC::playJuiceDrinkAnim2, "juice_straw"},
    {GC::playFeelEatingAnim, "feel_hungry"},
    {GC::playFeelToiletAnim, "feel_toilet"},
    {GC::playFeelMedical, "feel_ill"},
    {GC::playPlayingBlockAnim, "blocks"},
    {GC::playEatBrocolyAnim, "eat_broccoli"},
    {GC::playFeelCoolAnim, "feel_cool"},
    {GC::playChSadAnim, "sad"},
    {GC::playFeelPainAnim, "pain"},
    {GC::playStandingAnim, "standing"},
};

}  // namespace

std::span<const UnicornState> UnicornClips::states() {
    return kStates;
}

std::shared_ptr<const eng::AnimationClip> UnicornClips::clip(const char* name) {
    // Shared by every unicorn, so a further one reuses the clips already read.
    static std::map<std::string, std::shared_ptr<const eng::AnimationClip>> loaded;
    // A new name gets a null entry first. If loading gives null, that null stays in the map and
    // later calls return it without trying the file again.
    auto [it, fresh] = loaded.try_emplace(name);
    if (fresh) it->second = eng::ClipParser::load(std::string("anim/unicorn/") + name + ".clip");
    return it->second;
}

void UnicornClips::addStatesTo(eng::Animator& animator) {
    const std::string parameter(GC::characterState);
    animator.addParameter(parameter, GC::IdleAnim);
    for (const UnicornState& state : kStates) {
        auto c = clip(state.clip);
        // A state without its clip gets neither state nor rule, and the others are still added.
        if (!c) continue;
        animator.addState(state.clip, c);
        animator.addRule(parameter, state.id, state.clip);
    }
    animator.setDefaultState(kStates[0].clip);
}

}  // namespace game
