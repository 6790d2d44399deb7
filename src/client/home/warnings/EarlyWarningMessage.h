#pragma once

#include <string>

#include "client/core_bridge/TextId.h"
#include "client/home/warnings/EarlyWarningMgr.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui
class UITroopInfoIconHero;
class WarningSubMessage;

/// One warning of the early-warning window, on a copy of the window's "Message" template: the kind and sender, the
/// captains and army or the load, the target, and the time left, which it recounts once a second.
///
/// Names, guild tags and troop names come from other players and are shown as plain text, never as markup.
class EarlyWarningMessage : public engine::Component {
public:
    void OnCreated() override;

    void SetEarlyWaring(Shared<EarlyWarning> warning);
    const Shared<EarlyWarning>& Warning() const { return m_EarlyWarning; }

    void SetMessageName(TextId key, bool investigate);
    void SetArmy(bool investigate, bool IsShowAccurateArmyCount);
    void SetFleetName();
    void SetResource();
    void SetFortress();
    void SetHeroIcon(const Ref<UITroopInfoIconHero>& hero, int heroID, int lv);
    static void SetHeroNoneIcon(const Ref<Node>& iconHero, int depth);

    /// Recounts the time left when a second has passed since the last time.
    void UpdateTime();
    void UpdateData();
    void OnStatusChanged();
    void Reposition();
    void AddSubMessage(Ref<WarningSubMessage> sub);
    const Ref<WarningSubMessage>& SubMessage() const { return m_SubMessage; }
    void SetSubMessage(Ref<WarningSubMessage> sub) { m_SubMessage = std::move(sub); }
    /// Destroys the message and its sub-message.
    void Clear();

    void OnButtonToggleStatusClick();
    void OnButtonSwitchClick();
    void OnBuutonJumpClick();

    /// The time label's text for a number of seconds left, which may be negative.
    static std::string TimeText(int secondsLeft);

    Action<> OnReposition;

private:
    void SetHeroes(bool known);
    Ref<Node> Part(std::string_view path) const { return GetNode()->Find(path); }

    Shared<EarlyWarning> m_EarlyWarning;
    Ref<Node> m_IconStatus;
    Ref<ui::Sprite> m_Icon;
    Ref<ui::Sprite> m_IconEffect;
    Ref<Node> m_ToggleSwitch;
    Ref<ui::Label> m_LabelName;
    Ref<ui::Label> m_LabelFleetName;
    Ref<ui::Label> m_LabelArmy;
    Ref<ui::Label> m_LabelTime;
    Ref<ui::Label> m_LabelFortress;
    Ref<Node> m_TransformSwitch;
    float m_LastUpdateTime = 0;
    bool m_Counted = false;
    Ref<WarningSubMessage> m_SubMessage;
};
