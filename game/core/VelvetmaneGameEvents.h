#pragma once
// The item events of the rooms: which unicorn was chosen, which tool, garment, food, instrument,
// toy, spray or bath item was used. Each operation sends one design event made of the game-name
// token, the room's analytics name and the caller's tokens, joined by ':' with no escaping (an
// empty token keeps its colon). For example, glasses number 4 in the wardrobe:
//   VelvetmaneGameEvents::instace->Dressup_Asseeories_Name_Number("GLASSES", "GLASSES_SELECTED_4")
// sends "Velvetmane_V0.6:Dresseup:GLASSES:GLASSES_SELECTED_4".
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class VelvetmaneGameEvents : public eng::Component {
  public:
    /// The events object created last; empty once it is destroyed.
    static inline eng::Ref<VelvetmaneGameEvents> instace;

    VelvetmaneGameEvents();

    /// The tokens joined by ':' ("a", "", "b" gives "a::b").
    static std::string eventText(std::initializer_list<std::string_view> tokens);

    void characterSelectionCharacterUseName(std::string_view character_Name);
    void Painting_Tool_Name_Number(std::string_view toolName);
    void Dressup_Asseeories_Name_Number(std::string_view nameOfAssesories,
                                        std::string_view assesoriesNumber);
    void Kitchen_Item_Name_Number(std::string_view nameOfItem, std::string_view item_Number);
    void Medical_Tool_Name_Number(std::string_view nameOfTool, std::string_view toolNumber);
    void PlayArea_Item_Name(std::string_view nameOfItem);
    void Toilet_Item_Name(std::string_view nameOfItem);
    /// Filed under the tub's analytics name, "Shower".
    void Tub_Item_Name_Number(std::string_view item_Number);
};

}  // namespace game
