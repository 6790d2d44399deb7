#pragma once

#include <string>
#include <vector>

#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class Panel;
class ScrollSpring;
class ScrollView;
class Table;
}  // namespace ui

/// One buff of the hunter HUD's list; the ratio runs from 0 to 1.
struct HunterUIBuffInfo {
    int m_ID = 0;
    std::string m_TitleName;
    float m_BuffRatio = 0;
};

/// A row of the buff list: the buff's name and its ratio in per cent.
class HunterUIBuffItem : public engine::Component {
public:
    void SetUp(const Maybe<HunterUIBuffInfo>& info);
    void InitBuffItem();
    void SetTitleLabel(const std::string& text);
    /// A ratio out of 0..1 shows as "0%".
    void SetBuffRatioLabel(float ratio);

private:
    Ref<ui::Label> m_TitleLabel, m_BuffRatioLabel;
};

/// The list of the player's buffs on the hunting ground. Rows are kept and refilled; it scrolls only when more than
/// five are shown.
class HunterUIBuffList : public engine::Component {
public:
    static constexpr int MAX_ITEM_COUNT_IN_VIEW = 5;
    static constexpr int kRelays = 10;

    void SetUp() { InitBuffList(); }
    void InitBuffList();
    void ShowBuffListObj(bool show);
    /// A missing entry hides its row.
    void SetBuffList(bool reposition, const Maybe<std::vector<Maybe<HunterUIBuffInfo>>>& infos);
    void ScrollViewReposition();
    bool IsScrolling() const { return isScrolling_; }
    bool IsTriggerEdge() const { return isTriggerEdge_; }
    int RepositionCount() const { return m_RepositionCount; }
    const std::vector<Ref<HunterUIBuffItem>>& Items() const { return m_HunterUIBuffItemList; }

private:
    void RepositionScrollView_();
    void SetUpScrollView_();
    void OnDragStarted_();
    void OnDragFinished_();
    void Relay();
    void AfterShown(bool reposition, int count);

    Ref<ui::Label> m_TitleLabel;
    Ref<ui::ScrollView> m_ScrollView;
    Ref<ui::ScrollSpring> m_SpringPanel;
    Ref<ui::Panel> m_Panel;
    Ref<ui::Table> m_Table;
    Ref<Node> m_ItemTemplate;
    Vec3 m_OriginalPos;
    bool isScrolling_ = false;
    bool isTriggerEdge_ = false;
    bool m_RelayReposition = false;
    int m_RelaysLeft = 0;
    int m_RepositionCount = 0;
    std::vector<Ref<HunterUIBuffItem>> m_HunterUIBuffItemList;
};
