#pragma once

#include <array>
#include <string>
#include <vector>

#include "client/ui/widgets/lists/InfiniteItem.h"
#include "core_api/records/GuildRecords.h"
#include "platform/scene/Component.h"

class InfiniteScrollView;
class Lord_Head;
class UI_TitleController;
namespace ui {
class Label;
}

/// The resource rows of the guild depository: the guild's credits, then its four resources against their caps, with
/// the hourly add rate of each.
class SV_Crest_Guild_Depository_Resource : public engine::Component {
public:
    static constexpr std::array<int, 5> TableResType{281, 1, 2, 3, 4};

    void SetUp();
    /// Reads both lists from the core again and shows them.
    void GetGuildResource();
    void SetResource();

    std::array<int64_t, 10> DepositoryValue{};
    std::array<int, 4> DepositoryAddRate{};

private:
    std::vector<Ref<ui::Label>> Label_GuildResourceType_Value;
    /// Entry 0 stands for the credits' row, which has no rate, so that the indices match the rows.
    std::vector<Ref<ui::Label>> Label_GuildResourceType_AddRate;
};

/// One entry of the depository's history: who spent what on which building or technology.
class SV_Crest_Guild_Depository_HistoryInfo : public InfiniteItem {
public:
    static constexpr std::array<int, 4> ActionStrID{0, 208060003, 208060004, 208060005};

    void InitObj();
    void SetUp(Shared<InfiniteDataManager> infDataMgr, int dataListIndex) override;
    /// Empty for an action outside building, repairing and research.
    static std::string SetActionLabel(int action, int param);

private:
    Ref<ui::Label> Label_Name, Label_Action, Label_Date;
    std::array<Ref<ui::Label>, 5> Label_Count;
    Ref<Lord_Head> LordHead;
};

/// The history list of the depository. The core has no request that brings these records, so it opens empty.
class SV_Crest_Guild_Depository_HistoryList : public engine::Component {
public:
    void SetUp();
    void InitList();
    Maybe<GuildUseResourceInfo> GetDataListDataByIndex(int index) const;

    std::vector<GuildUseResourceInfo> GuildUseResourceInfo_;

private:
    Ref<InfiniteScrollView> m_InfiniteScrollView;
    Ref<Node> Clone_;
};

/// The guild depository window: what the guild holds, asked of the core when the window opens.
class SV_Crest_Guild_Depository : public engine::Component {
public:
    static inline Ref<SV_Crest_Guild_Depository> instance_;

    void BackPrevPage();
    void OnClickCloseBtn();
    void ClickHint(Ref<Node> button);
    static void RespGuildDepository();
    Ref<SV_Crest_Guild_Depository_Resource> Resources() const { return Resource_; }

private:
    void OnCreated() override;
    void OnDestroyed() override;

    Ref<UI_TitleController> titleCtrl_;
    Ref<SV_Crest_Guild_Depository_Resource> Resource_;
    Ref<SV_Crest_Guild_Depository_HistoryList> HistoryList_;
};
