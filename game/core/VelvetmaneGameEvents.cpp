/*
 * Builds analytics design events out of short tokens and hands them to AnalyticsService. Each room
 * method puts the game name and its room's name in front of the caller's tokens; send() has
 * eventText() join the list into one string and forwards the result. The methods keep no state of
 * their own, so the shared reference set by the constructor serves just to reach them.
 */
#include "game/core/VelvetmaneGameEvents.h"

#include "game/core/AnalyticsService.h"
#include "game/core/GameConstants.h"

namespace game {
namespace {

namespace C = GameConstants;

// The token views need to live only for this call, because eventText copies their characters into
// its own string.
void send(std::initializer_list<std::string_view> tokens) {
    AnalyticsService::get().sendDesignEvent(VelvetmaneGameEvents::eventText(tokens));
}

}  // namespace

VelvetmaneGameEvents::VelvetmaneGameEvents() {
    // A later object takes over from an earlier one without removing it.
    instace = this;
}

std::string VelvetmaneGameEvents::eventText(std::initializer_list<std::string_view> tokens) {
    std::string text;
    // A flag, not text.empty(), decides on the colon: the tokens "" and "b" must give ":b", not
    // "b".
    bool first = true;
    for (std::string_view token : tokens) {
        if (!first) text += ':';
        text += token;
        first = false;
    }
    return text;
}

void VelvetmaneGameEvents::characterSelectionCharacterUseName(std::string_view character_Name) {
    send({C::ANALYTICS_GameName, C::ANALYTICS_character_Selection_SN, character_Name});
}

void VelvetmaneGameEvents::Painting_Tool_Name_Number(std::string_view toolName) {
    send({C::ANALYTICS_GameName, C::ANALYTICS_Drawing_MG_SN, toolName});
}

void VelvetmaneGameEvents::Dressup_Asseeories_Name_Number(std::string_view nameOfAssesories,
                                                          std::string_view assesoriesNumber) {
    send({C::ANALYTICS_GameName, C::ANALYTICS_Dressup_SN, nameOfAssesories, assesoriesNumber});
}

void VelvetmaneGameEvents::Kitchen_Item_Name_Number(std::string_view nameOfItem,
                                                    std::string_view item_Number) {
    send({C::ANALYTICS_GameName, C::ANALYTICS_Kitchen_SN, nameOfItem, item_Number});
}

void VelvetmaneGameEvents::Medical_Tool_Name_Number(std::string_view nameOfTool,
                                                    std::string_view toolNumber) {
    send({C::ANALYTICS_GameName, C::ANALYTICS_Medical_SN, nameOfTool, toolNumber});
}

void VelvetmaneGameEvents::PlayArea_Item_Name(std::string_view nameOfItem) {
    send({C::ANALYTICS_GameName, C::ANALYTICS_PlayArea_SN, nameOfItem});
}

void VelvetmaneGameEvents::Toilet_Item_Name(std::string_view nameOfItem) {
    send({C::ANALYTICS_GameName, C::ANALYTICS_Toilet_SN, nameOfItem});
}

void VelvetmaneGameEvents::Tub_Item_Name_Number(std::string_view item_Number) {
    send({C::ANALYTICS_GameName, C::ANALYTICS_Bath_SN, item_Number});
}

}  // namespace game
