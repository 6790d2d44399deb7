#pragma once

#include <any>
#include <vector>

#include "client/core_bridge/records/GuildViews.h"
#include "core_api/records/GuildRecords.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

class InfiniteScrollView2;
class SingleLineButton;
class UI_ReactorInfo;
class UI_TitleController;
class WindowFrame;
namespace ui {
class Label;
}

/// The player's own reactor energy and the two buttons that charge the reactor with it: once, or as many times as the
/// energy allows, up to ten.
class ReactorEnergy : public engine::Component {
public:
    static constexpr int kMostCharges = 10;

    void SetUp();
    void SetData(const ReactorInfo& reactorInfo, const MyReactorInfo& myReactorInfo);
    void RegisterOnClickChargeBtn(Action<> action) { OnClickChargeBtn_ = std::move(action); }
    void RegisterOnClickMultiChargeBtn(Action<> action) { OnClickMultiChargeBtn_ = std::move(action); }
    void ClickChargeBtn_();
    void ClickMultiChargeBtn_();
    int MultiChargeCount() const { return static_cast<int>(multiChargeCount_); }
    /// Both buttons grey while the page is busy, and as the energy allows otherwise.
    void ShowBusy(bool busy);

private:
    void ShowChargeLook();

    Ref<ui::Label> selfEnergyLabel_;
    Ref<SingleLineButton> chargeBtnCtrl_, multiChargeBtnCtrl_;
    ReactorInfo reactorInfo_;
    MyReactorInfo myReactorInfo_;
    float chargeValue_ = 0;
    float multiChargeCount_ = 1;
    bool busy_ = false;
    Action<> OnClickChargeBtn_, OnClickMultiChargeBtn_;
};

/// The player's reactor cores in a recycling list, with the button that uses them all.
class ReactorList : public engine::Component {
public:
    static constexpr std::string_view kCellPath = "prefabs/Guild/CoreInfoItem/CoreInfoItem";

    void SetUp();
    /// Empty entries are left out.
    void GenerateData(const std::vector<Maybe<CoreData>>& coreDatas);
    void SetMyReactorInfo(const MyReactorInfo& info);
    void OnClickUseAllBtn_();
    int ListedCores() const { return coreDataCount_; }
    /// Use all greys while the page is busy, and while no core is listed.
    void ShowBusy(bool busy);
    /// Where a list of `count` entries starts when its first shown entry was `cursor`: it stays where the player was
    /// without leaving empty rows at its end.
    static int StartIndex(int count, int cursor);

private:
    void OnRequestDataChange_(std::any, int);

    Ref<ui::Label> limitLabel_, noticeLabel_;
    Ref<InfiniteScrollView2> coreInfoScrollView_;
    Ref<SingleLineButton> useAllBtnCtrl_;
    Ref<Node> noticeObj_;
    std::vector<std::any> dataList_;
    std::vector<CoreData> cores_;
    int coreDataCount_ = 0;
    bool busy_ = false;
};

/// What the reactor is and how to charge it.
class UI_ReactorInfoWindow : public engine::Component {
public:
    void SetUp();
    void Pop();

private:
    void Close();

    Ref<WindowFrame> windowFrame_;
    Ref<ui::Label> infoLabel_;
};

/// The guild reactor scene: the reactor's level and bars, the player's own energy with the charge buttons, and the
/// player's cores. Opened from the older guild window.
class UI_Guild_ReactorMgr : public engine::Component {
public:
    static inline Ref<UI_Guild_ReactorMgr> instance_;

    /// The page takes no tap while a charge or a use waits for its answer, or while its bars or a core's effect play;
    /// its buttons show it by their grey, and a back or a help tapped meanwhile is done once the page is free.
    static bool IsBusy();

    void SetUp();
    void PageEnter();
    void PageLeave();
    void RefreshReactorInfo();
    void BackPrevPage_();
    void CloseGuildScene_();
    void OnRecvFillEnergy_(int64_t triggerUserID, int bounsTimes, int itemID);
    void OnRecvFillEnergyReward_(const std::vector<int>& items, const std::vector<int>& counts);
    void OnRecvAddCore_(int coreID, int coreAmount);
    /// After cores have been used: the figures again, with the use-core effect.
    void OnRecvUseCore_(const std::vector<int>& items, const std::vector<int>& counts);

    Ref<Node> useCoreFx, reactorUpgradeFx;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrame() override;
    void OnClickPromit_();
    void OnFillBarComplete_(bool isSelfFillEnergy);
    static void OnTimeoutComplete_();

    Ref<UI_TitleController> ui_TitleCtrl_;
    Ref<UI_ReactorInfo> ui_ReactorInfo_;
    Ref<ReactorEnergy> reactorEnergy_;
    Ref<ReactorList> reactorList_;
    Ref<UI_ReactorInfoWindow> reactorInfoWindow_;
    std::vector<int> itemList_, itemNumList_;
    bool isSingleCharge_ = true;
    bool shownBusy_ = false;
    bool promitWaits_ = false;
    engine::Tween sequence_;

    FIELDS(useCoreFx, reactorUpgradeFx);
};
