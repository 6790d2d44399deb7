#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace ui {
class Grid;
class Label;
class Picture;
class ScrollView;
class Sprite;
}  // namespace ui
class UITitleBgCtrl;

/// The exchange house: the events of the token store down one side, and the goods of the chosen event with the
/// currency they cost and how much of it the player holds. A poll asks the core again whenever the store it
/// fetched is out of date.
class ChangeHousePanel : public engine::Component {
public:
    /// One event: a trade group, whose id is also its store type.
    struct EventData {
        int m_EventId = 0;
        int m_NameId = 0;
        bool m_StateId = false;
        uint32_t m_Time = 0;
        std::string m_TimeStr;
        std::string m_IconName1, m_IconName2, m_IconName3;
        std::vector<int> m_ItemIdList;
        int m_TabIndex = 0;
    };

    static inline Ref<ChangeHousePanel> _instance;

    /// Chooses the event of a trade group; before the store has answered, once it does.
    void SwitchChangeHousePanel(int tradeGroup);
    /// Back returns to the window that opened the house; close still leaves every window.
    void ActiveBackBtn();
    void choose(int eventId);
    void showItemList(int eventId);
    void repos();
    void getUpdate();
    void OnDragFinished();

    const std::vector<EventData>& Events() const { return StoreDataList; }
    int Chosen() const { return choose_eventID; }
    /// The goods rows, in their order.
    std::vector<Ref<Node>> GoodsRows() const;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void RequestStore();
    void getEventDataList();
    void showEventList();
    static std::string getTimeStr(EventData& event, int scheduleId);
    static void isSendSuccess(int result);
    static void OnGetExchangeBack(int result, int actionType, int giftId);
    void CloseChangeScene();
    void BackToOpener();

    std::vector<EventData> StoreDataList;
    std::vector<Action<int>> ActionList;
    int choose_eventID = -1;
    bool isCallBack = false;
    bool m_Polling = false;

    Ref<UITitleBgCtrl> m_TitleCtrl;
    Ref<ui::ScrollView> EventScrollView;
    Ref<ui::Grid> EventGrid;
    Ref<Node> EventItem;
    Ref<Node> Container;
    Ref<ui::ScrollView> ItemScrollView;
    Ref<ui::Grid> ItemGrid;
    Ref<Node> GoodsItem;
    Ref<ui::Label> SourceLabel;
    Ref<ui::Sprite> CoinIconSpr;
    Ref<ui::Picture> TypeBG;
    Ref<ui::Label> CoinNumLabel;
};
