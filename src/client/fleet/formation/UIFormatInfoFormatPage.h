#pragma once

#include <cstdint>
#include <string_view>

#include "client/fleet/formation/FormatInfoEnums.h"
#include "client/fleet/rally/RallyInfoEnums.h"
#include "core_api/records/GuildRecords.h"
#include "platform/base/Maybe.h"
#include "platform/base/Shared.h"
#include "platform/scene/Component.h"

namespace engine {
class Animator;
}
struct FreeGoInfo;
struct ReinforceInfo;
class UI_TitleController;
class UIFormatInfoHeroList;
class UIFormatInfoHeroStage;
class UIFormatInfoSaveList;
class UIFormatInfoShipList;

/// The formation window's main page. It keeps the chosen captain pair, puts its four panels (captain list, captain
/// stage, ship list, preset list) into one of three layouts, and is the only one that connects them: each panel calls
/// just the slots that the page has filled.
class UIFormatInfoFormatPage : public engine::Component {
public:
    using ShowStatus = FormatInfoEnums::FormatPageShowStatus;
    using HeroOrderType = FormatInfoEnums::HeroOrderType;
    /// A second captain needs a first one of at least these stars.
    static constexpr int MARCH_HERO_LIMIT_STAR_COUNT = 3;

    static inline Ref<UIFormatInfoFormatPage> Instance;

    void SetUp();
    void SetFreeGoInfo(Shared<FreeGoInfo> selectFreeGoInfo);
    void SetRallyInfo(int64_t targetID, RallyTimeType timeType);
    void SetRallyInfo(const RallyInfo& rallyInfo);
    void SetReinforceInfo(Shared<ReinforceInfo> reinforceInfo);
    void SetFormatPage(ShowStatus currShowStatus, HeroOrderType heroOrderType, bool isSetDefaultHeroID,
                       bool isSetHeroCache);
    void DetectDefaultHeroID(bool isSetHeroCache);
    void SetRecordHeroIDBySaveRecord(int firstHeroID, int secondHeroID);
    void SetReflashHeroIDByHeroStage(int firstHeroID, int secondHeroID);
    void ToggleFormatInfoPage(FormatInfoEnums::FormatInfoPage formatInfoPage);
    void RegisterOnToggleFormatInfoPageCallback(Action<FormatInfoEnums::FormatInfoPage> callback) {
        OnToggleFormatInfoPageCallback = std::move(callback);
    }
    void OnClickCloseBtn();

    int g_FirstHeroID() const { return m_FirstHeroID; }
    int g_SecondHeroID() const { return m_SecondHeroID; }
    Ref<engine::Animator> Animator() const { return m_FormatPageAnimator; }
    /// Sets one trigger of the page's animation and resets its opposite.
    void Slide(const char* set, const char* reset);

    Ref<UIFormatInfoHeroList> HeroList() const { return m_HeroList; }
    Ref<UIFormatInfoHeroStage> HeroStage() const { return m_HeroStage; }
    Ref<UIFormatInfoShipList> ShipList() const { return m_ShipList; }
    Ref<UIFormatInfoSaveList> SaveList() const { return m_SaveList; }

private:
    void ShowNormal(HeroOrderType heroOrderType, bool isSetDefaultHeroID, bool isSetHeroCache);
    void ShowSwitchHero(HeroOrderType heroOrderType);
    void ShowSave();
    void RefreshStage();
    void SetUpShipList();
    void WireStageGroup();
    void WireSaveListToShipList();
    void ShowSaveList(bool show);
    bool FirstHeroLacksStars() const;
    void StackSlidingList(std::string_view trigger);
    void CloseHeroList();

    Ref<engine::Animator> m_FormatPageAnimator;
    Ref<UI_TitleController> m_TitleCtrl;
    Ref<UIFormatInfoHeroList> m_HeroList;
    Ref<UIFormatInfoHeroStage> m_HeroStage;
    Ref<UIFormatInfoShipList> m_ShipList;
    Ref<UIFormatInfoSaveList> m_SaveList;
    ShowStatus m_PrevShowStatus = ShowStatus::NULL_;
    int m_FirstHeroID = 0;
    int m_SecondHeroID = 0;
    Shared<FreeGoInfo> m_SelectFreeGoInfo;
    Maybe<RallyInfo> m_SelectRallyInfo;
    int64_t m_RallyTargetID = 0;
    RallyTimeType m_RallyTimeType = RallyTimeType::RallyTimeType1;
    Shared<ReinforceInfo> m_SelectReinforceInfo;
    Action<FormatInfoEnums::FormatInfoPage> OnToggleFormatInfoPageCallback;
};
