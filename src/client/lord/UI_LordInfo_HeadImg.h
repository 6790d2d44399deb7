#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace ui {
class Atlas;
}

/// The profile's portrait choice: the commander portraits in a grid, owned or locked, the one chosen marked; a
/// portrait for sale is unlocked for its price, and the confirm button makes the choice the player's own.
class UI_LordInfo_HeadImg : public engine::Component {
public:
    /// The toast for a portrait that an activity or an item unlocks.
    static constexpr int ID_STR_HEAD_LOCKED = 200010023;

    void SetUp();
    /// The core agreed to unlock the portrait.
    void Unlocked(int id);
    /// "Unit_" and the id with at least four digits.
    static std::string EntryName(int id);
    int CurrentCommanderHeadID = 0;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnClickGameImgListUnit(Ref<Node> entry);
    void OnConfirm();
    Ref<Node> Grid() const;

    Ref<Node> StaticObject, GameChoose, GameImgList;
    Ref<ui::Atlas> Atlas;
    bool m_IsSetUp = false;
};
