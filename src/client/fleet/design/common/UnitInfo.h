#pragma once

#include <string>

#include "platform/scene/Component.h"

/// Fills the design steps' info pop-up for the unit of a tapped info button: a hull from the ship table, a commander,
/// a module, or a ship that the player owns. The caller opens the frame (CommonPopUpBG::ShowPopPage), sets
/// `Info_Window` to it and calls OnClickUnit with the button, whose InfoData says what to show.
class UnitInfo : public engine::Component {
public:
    enum InfoType { BASE_SHIP = 1, BASE_CAPTAIN = 2, BASE_MODULE = 3, INSTANCE_SHIP = 4 };

    /// The frame to fill.
    Ref<Node> Info_Window;
    int Info_type = 0;
    int Info_id = 0;

    /// The registered panel, or a bare one made for the purpose.
    static Ref<UnitInfo> Instance();

    void SetTypeID(int type, int id) {
        Info_type = type;
        Info_id = id;
    }
    /// Plays the confirm sound, reads the button's InfoData and fills.
    void OnClickUnit(Ref<Node> button);
    /// Fills by `Info_type`; another kind repeats the last fill with the new id.
    void Set();

    void SetBaseShipInfo(int id);
    void SetInstanceShip(int id);
    void SetBaseCaptainInfo(int id);
    void SetBaseModuleInfo(int id);

private:
    using Fill = void (UnitInfo::*)(int);

    void OnCreated() override { instance = this; }
    void FillShip(int rowId, const Ref<Node>& page);

    static inline Ref<UnitInfo> instance;
    Fill m_Fill = nullptr;
};
