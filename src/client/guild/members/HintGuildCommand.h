#pragma once

#include <array>
#include <string>

#include "client/core_bridge/TextId.h"
#include "platform/scene/Component.h"

class UniversalButton;
struct ReinforceInfo;

/// One row of a guild member's command bubble: two buttons, each a command on that member, or none. Every command
/// first closes the pop-ups, the bubble with them.
class HintGuildCommand : public engine::Component {
public:
    static constexpr std::string_view kTemplatePath = "UI/Common/Hint/Item/HintGuildCommandObject";
    /// The texts of the six commands, in command order.
    static constexpr std::array<TextId, 6> BtnTextID{208100005, 208100003, 202001004, 202001011, 208100002, 208100001};

    /// Once for each row object.
    void SetUp();
    /// A negative command hides its button.
    void SetData(int64_t id, int cmd1, int cmd2);
    void SetPlayerName(const std::string& name) { playerName = name; }
    /// Greys a defence or transport button for a member whose status forbids it.
    void SetAnimateState(int64_t id, int command, const Ref<UniversalButton>& button);

    void Cmd_Kick();
    void Cmd_Modify();
    void Cmd_Defence();
    void Cmd_Transport();
    void Cmd_Mail();
    void Cmd_Info();

    Ref<UniversalButton> Button(int slot) const { return slot == 0 ? universalButton1 : universalButton2; }

private:
    using Handler = void (HintGuildCommand::*)();
    /// The six handlers, in command order.
    static constexpr std::array<Handler, 6> CmdString{&HintGuildCommand::Cmd_Kick,    &HintGuildCommand::Cmd_Modify,
                                                      &HintGuildCommand::Cmd_Defence, &HintGuildCommand::Cmd_Transport,
                                                      &HintGuildCommand::Cmd_Mail,    &HintGuildCommand::Cmd_Info};

    void BindSlot_(int slot, int command);
    void OnClickKickConfirm();
    void Reinforce();
    static void NotAnimateStateMsg();
    static void OnCloseReinforceInfoScene();
    static void ShowReinforceInfoScene(Shared<ReinforceInfo> info);

    Ref<Node> Object1, Object2;
    Ref<UniversalButton> universalButton1, universalButton2;
    int64_t MyID = 0;
    std::string playerName;
};
