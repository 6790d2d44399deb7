#pragma once

#include <cstdint>
#include <string>

#include "client/galaxy/map_events/universe/UniverseMoveRules.h"
#include "platform/scene/Component.h"

class UI_TitleController;
class UniversalButton;
namespace ui {
class Label;
class Widget;
}  // namespace ui

/// The last step of moving the base to another map: what the move takes, or how long until it may be done, and the
/// move itself. It listens for the move's outcome while it is shown.
class UI_Universe_Confirm_Page : public engine::Component {
public:
    void SetUp(int mapID, int areaID);
    void OnClickConfirm();
    void OnClickClose();
    static void OnMovePlayerFinish_Callback(int mapID, int mapX, int mapY);

private:
    void SetData();
    void CheckValidTeleport();
    std::string GetComfirmText(int type) const;
    /// The time left until the base may move again.
    std::string GetCDTimeString() const { return UniverseMoveRules::CoolDownText(m_TeleportCDSec); }
    void SendMove();
    void OnDisabled() override;

    Ref<ui::Widget> m_Window;
    Ref<ui::Label> m_Lbl_Top, m_Lbl_Content;
    Ref<UniversalButton> m_Btn_Confirm;
    Ref<UI_TitleController> m_TitleCtrl;
    UniverseMoveRules::Conditions m_TeleportCondition{};
    uint32_t m_TeleportCDSec = 0;
    int m_MapID = 0;
    int m_AreaID = 0;
};
