#pragma once

#include <map>
#include <span>
#include <vector>

#include "client/home/warnings/EarlyWarningMgr.h"
#include "client/ui/foundation/TweenWindow.h"
#include "platform/base/Math.h"

namespace ui {
class ScrollView;
class Table;
}  // namespace ui
class EarlyWarningMessage;
class WarningSubMessage;

/// The window of the marches coming at the player (scene 1094): one message per warning, muted one by one or all at
/// once, and a jump to each march's target on the galaxy map. Messages and their sub-messages are kept for reuse.
class UI_EarlyWarning : public TweenWindow {
public:
    static constexpr Color EnmityColor{1, 0, 0, 1};
    static constexpr Color FriendlyColor{0.05490196f, 0.5647059f, 0.60784316f, 1};

    void SetUp() override;
    void OnClose() override;
    void Close();
    void OnButtonBackClick() { Close(); }
    void OnButtonCloseClick() { Close(); }
    void OnButtonToggleStatusClick();

    /// Matches the messages to the manager's warnings.
    void UpdateEarlyWarning();
    void OnStatusChanged();
    void OnReposition();
    Ref<EarlyWarningMessage> CreateMessage(const Shared<EarlyWarning>& warning);
    void AddSubMessage(const Ref<EarlyWarningMessage>& message);
    /// A cached sub-message of exactly that kind, or a new one from the kind's template.
    template <class T>
    Ref<WarningSubMessage> CreateSubMessage();

    /// A count as an unscouted army is shown: its leading digit followed by zeros, and 1 below 10.
    static int GetNumber(int number);
    /// Whether the player has researched any of them.
    static bool HasAnyTech(std::span<const int> techs);

    struct ByRecord {
        bool operator()(const Shared<EarlyWarning>& a, const Shared<EarlyWarning>& b) const {
            return a.Get() < b.Get();
        }
    };
    /// Keyed by the record itself, which the manager keeps for as long as its march is reported.
    using MessageMap = std::map<Shared<EarlyWarning>, Ref<EarlyWarningMessage>, ByRecord>;

    const MessageMap& Messages() const { return m_MessageDic; }
    const std::vector<Ref<WarningSubMessage>>& SubMessageCache() const { return m_SubMessageCacheList; }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnDestroyed() override;
    Ref<Node> CopyTemplate(const Ref<Node>& from) const;

    Ref<ui::ScrollView> m_ScrollView;
    Ref<ui::Table> m_Table;
    Ref<Node> m_ToggleStatusButton;
    Ref<Node> m_StatusIcon;
    Ref<Node> m_Message;
    Ref<Node> m_MessageTransport;
    Ref<Node> m_MessageResource;
    Ref<Node> m_MessageDispatching;
    MessageMap m_MessageDic;
    MessageMap m_MessageTempDic;
    std::vector<Ref<EarlyWarningMessage>> m_MessageCacheList;
    std::vector<Ref<WarningSubMessage>> m_SubMessageCacheList;
};
