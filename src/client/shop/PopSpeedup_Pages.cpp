/*
 * Opens the pages of the speed-up pop-up and switches between resource lists. A page opener sets
 * the tabs and buttons, writes _CurState and then takes useState from SetStateObj, so the state
 * has to be written first. It goes on to choose currStoreType before LoadStoreOffer runs, and
 * where the page predicts a result it hooks the rows to the handler for that state. The resource
 * pages also share NeedTypeArray and NeedValueArray: an empty type list stands for the four fixed
 * resource tabs, a filled one for the types a caller asked for. Queue pages alone listen for queue
 * completion; the other openers switch that off.
 */
#include <algorithm>
#include <array>

#include "client/captains/HeroInfoMgr.h"
#include "client/captains/info_window/UIHeroInfoMain.h"
#include "client/core_bridge/SequenceTimer.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/facades/economy/SysPluginShop.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/fleet/factory/Factory_Upgrade_Page1.h"
#include "client/home/MyHome.h"
#include "client/shop/PopSpeedup.h"
#include "client/shop/UI_SpeedUpProgressBar.h"
#include "client/shop/UI_UseStateAllRes.h"
#include "client/shop/UI_UseStateBuffTime.h"
#include "client/shop/UI_UseStateDeveloping.h"
#include "client/shop/UI_UseStateHeroExp.h"
#include "client/shop/UI_UseStateHomeHp.h"
#include "client/shop/UI_UseStateSingleRes.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/tabs/LeftTabController.h"
#include "core_api/enums/ResourceType.h"
#include "core_api/enums/SequenceType.h"
#include "core_api/enums/StoreType.h"
#include "core_api/records/ItemRecords.h"
#include "platform/ui/Element.h"

namespace {

constexpr TextId kCaptainExpTitle{206000016}, kBuffTitle{200040001};
constexpr TextId kDrawingClass{670}, kResearching{268};
// The kind in Factory_Upgrade_Page1::_DrawingTechList that DrawingCaption words as a class
// research; other kinds get the plain research caption.
constexpr int kDrawingClassResearch = 2;
// Length of the two arrays handed to GetShipFixing, and so the highest number of entries
// CountShipsUnderRepair may read back.
constexpr int kShipFixCapacity = 100;

/// What a queue kind gives the developing page.
struct QueuePage {
    int storeType = 0;
    // Zero means the kind has no fixed caption: ShowNormalSpeedUpPage then starts from an empty
    // string instead of looking up a text.
    TextId caption = 0;
};

// Several queue types share one page: BUILD and BUILD2, for instance, both give BUILD_SPEED with
// text 208040012. A type that is not listed gives an empty result, which callers must check before
// they read the store type.
Maybe<QueuePage> PageOfQueue(int sequenceType) {
    using enum SequenceType::Type;
    switch (sequenceType) {
        case BUILD:
        case BUILD2: return QueuePage{StoreType::BUILD_SPEED, 208040012};
        case SHIP_BODY_BUILD_FRIGATE:
        case SHIP_BODY_BUILD_CRUISER:
        case SHIP_BODY_BUILD_ANNIHILATOR:
        case SHIP_BODY_BUILD_BATTLESHIP: return QueuePage{StoreType::BUILD_SHIP_SPEED, 203160010};
        case TECH: return QueuePage{StoreType::TECH_SPEED, kResearching};
        case DRAWING_TECH_SHIP:
        case DRAWING_TECH_MODULE:
        case DRAWING_TECH_SHIP_QUALITY:
        // The caption stays 0 here because it depends on the job as well as the type;
        // DrawingCaption works it out once the page sees the DRAWING_TECH store.
        case DRAWING_TECH_MODULE_QUALITY: return QueuePage{StoreType::DRAWING_TECH, 0};
        case SHIP_FIX: return QueuePage{StoreType::FIX_SHIP_SPEED, 203170001};
        case CAPTAIN_RANKUP: return QueuePage{StoreType::COMMON_SPEED, kResearching};
        case STATION: return QueuePage{StoreType::STATION_ITEM_SPEED, 900184};
        case STATION_TECH: return QueuePage{StoreType::STATION_TECH_SPEED, kResearching};
        default: return {};
    }
}

// Words the caption of a blueprint queue. It is empty when the upgrade page does not exist or does
// not list the job, since the kind of research is known only from that page's list.
std::string DrawingCaption(int sequenceType, int sequenceID) {
    // Only the two blueprint queues of the upgrade page tell a class research from a level one.
    if (sequenceType != SequenceType::DRAWING_TECH_SHIP && sequenceType != SequenceType::DRAWING_TECH_MODULE) {
        return Format::GetTextData(kResearching);
    }
    const Ref<Factory_Upgrade_Page1> page = Factory_Upgrade_Page1::_instance;
    if (!page) return {};
    const auto kind = page->_DrawingTechList.find(sequenceID);
    if (kind == page->_DrawingTechList.end()) return {};
    return Format::GetTextData(kind->second == kDrawingClassResearch ? kDrawingClass : kResearching);
}

// Adds up the ship numbers of the entries under repair: two entries with numbers 3 and 5 give 8.
// Both arrays start at zero, so an entry that was not filled adds nothing.
int CountShipsUnderRepair() {
    int count = 0;
    std::array<int, kShipFixCapacity> ships{}, numbers{};
    SysPluginShip::GetShipFixing(count, ships, numbers);
    int total = 0;
    // The count comes from the call, not from the arrays, so it is capped: a count of 120 reads
    // the first 100 entries instead of running past the end, where at() would throw.
    for (int i = 0; i < std::min(count, kShipFixCapacity); ++i) total += numbers.at(i);
    return total;
}

}  // namespace

// Starts a timer for the job now in the given queue, which refreshes the home when it fires, and
// removes it again after the title closes. Without a job or a SequenceTimer nothing is armed.
void PopSpeedup::ReArmQueueTimer(int queueType) {
    const Maybe<SequenceData> job = SysPluginSequence::GetSequenceData(queueType);
    if (!job || !SequenceTimer::instance) return;
    const int left = SysPlugin::TimeIntMinus(1, job->time, -1);
    const int id = job->id;
    // The callback belongs to no object and looks MyHome up when it fires, because the home may be
    // gone by then.
    SequenceTimer::instance->Add(static_cast<float>(left), SequenceTimer::empty_per_cb,
                                 SequenceTimer::_TimerCallBack::Ownerless([](int64_t, int64_t) {
                                     if (MyHome::instance) MyHome::instance->OnRefresh();
                                 }),
                                 queueType, id);
    if (m_TitleCtrl) {
        // The queue type and job id are copied into the closure, so the timer removed at closing
        // is the one added for this job, whatever the queue holds by then.
        m_TitleCtrl->RegisterOnAfterClose_(Action<>::Ownerless([queueType, id] {
            if (SequenceTimer::instance) SequenceTimer::instance->RemoveTimer(queueType, id);
        }));
    }
}

// Opens the page of a running queue job. The type picks the store and caption through PageOfQueue;
// the id picks the job whose total time is shown and is passed on to LoadStoreOffer.
void PopSpeedup::ShowNormalSpeedUpPage(int sequenceType, int sequenceID, bool activeBackBtn) {
    CurSequenceType = sequenceType;
    if (sequenceType == SequenceType::SHIP_FIX) {
        const Ref<SysPluginShip> ships = SysPluginShip::Instance();
        // SequenceSpeedDone reads this number for its message about repaired ships, so it is
        // counted while the repair is still running.
        ships->FixingShipNums = 0;
        ships->FixingShipNums = CountShipsUnderRepair();
    }
    LeftTabEnable(false);
    ActiveBackBtn_(activeBackBtn);
    _CurState = DEVELOGING;
    useState = SetStateObj();

    const Maybe<QueuePage> page = PageOfQueue(sequenceType);
    // A type without a page stops here. The tabs, the back button and the state have been switched
    // by now, but the store type, title, offers and row hooks are still those from before.
    if (!page) return;
    currStoreType = page->storeType;
    std::string caption = page->caption ? Format::GetTextData(page->caption) : std::string();
    if (sequenceType == SequenceType::BUILD || sequenceType == SequenceType::BUILD2) ActiveCloseBtn_(false);
    if (sequenceType == SequenceType::TECH) ReArmQueueTimer(SequenceType::TECH);
    if (sequenceType == SequenceType::SHIP_FIX) ReArmQueueTimer(SequenceType::SHIP_FIX);
    if (page->storeType == StoreType::DRAWING_TECH) caption = DrawingCaption(sequenceType, sequenceID);

    if (objDeveloping) objDeveloping->ShowDeveloping(true, caption, sequenceType, sequenceID);
    // The rows read the time left from it as soon as they are shown, before any row has reported a change.
    m_developingState = objDeveloping;
    // Only this page is about a queue job, so it alone needs to hear that the job ended, which
    // OnRespSeqCompleteNotify checks against objDeveloping.
    ListenToQueueCompletion(true);
    if (objDeveloping) {
        // The lookup uses the queue type held by objDeveloping, so it has to follow
        // ShowDeveloping, which is given the type to show.
        if (const Maybe<SequenceData> job =
                SysPluginSequence::GetSequenceDataByID(objDeveloping->currSequenceType, sequenceID)) {
            objDeveloping->SetTotalTime(static_cast<float>(job->total_time));
        }
    }
    SetTitle(currStoreType);
    LoadStoreOffer(sequenceID);
    // From here a changed count in a row reaches OnNormalSpeedUpValueChange, which moves the
    // predicted progress.
    HookRows(&PopSpeedup::OnNormalSpeedUpValueChange);
}

// The case of one resource: it fills both shared lists with a single entry and hands them on.
// Passing the members is fine because the overload takes its lists by value and so works on
// copies.
void PopSpeedup::ShowResourceUsePage(int type, int needValue, bool activeBackBtn) {
    NeedTypeArray = {type};
    NeedValueArray = {needValue};
    ShowResourceUsePage(NeedTypeArray, NeedValueArray, 0, activeBackBtn);
}

void PopSpeedup::ShowResourceUsePage(std::vector<int> types, std::vector<int> needValue, int defaultIdx,
                                     bool activeBackBtn) {
    // The code below reads the first type and the first need, so an empty list must not get
    // through.
    if (types.empty()) return;
    // The shortage windows fill the class-wide lists and pass them in; keep them for the tabs.
    NeedTypeArray = types;
    NeedValueArray = needValue;
    // Keeps one need for each type, as the tabs index both lists alike. With three types and two
    // needs the third need becomes 0; surplus needs are dropped.
    NeedValueArray.resize(types.size());
    ActiveBackBtn_(activeBackBtn);
    ActiveCloseBtn_(false);
    LeftTabEnable(true);
    SetLeftTab(types);
    // One type leaves the state at SINGLE_RES, in which OnResourceTabTapped and SwitchItemTypeList
    // both return at once; several types use the tabs of ALL_RES.
    _CurState = types.size() == 1 ? SINGLE_RES : ALL_RES;
    useState = SetStateObj();
    if (objSingleResource) objSingleResource->GetNode()->SetActive(true);
    PlaceSingleResourcePane(_CurState == ALL_RES);
    if (objDeveloping) objDeveloping->ShowDeveloping(false, {}, SequenceType::MAX, -1);
    ListenToQueueCompletion(false);

    const int first = types.front();
    const bool actionPoints = first == ResourceType::ACTION_POINT;
    // The pane has two icon nodes and shows one of them: action points use icon_NewCommon, other
    // resources the plain icon.
    ShowIfPresent(Find("Panel_Main/Top_Use_Single_Resource/icon"), !actionPoints);
    ShowIfPresent(Find("Panel_Main/Top_Use_Single_Resource/icon_NewCommon"), actionPoints);
    if (speedUpProgressBar) speedUpProgressBar->ShowUI(SINGLE_RES);
    if (objSingleResource) {
        objSingleResource->SetAddValue(0);
        objSingleResource->SetIcon(ResourceType::GetSpriteName(first));
        objSingleResource->SetResourceValue(first, NeedValueArray.front());
        objSingleResource->Refresh();
    }
    currStoreType = TableStoreTypeData::GetRefStoreTypeByResType(first);
    // Zero means that no store belongs to the resource, so there are no offers to load and no rows
    // to hook.
    if (currStoreType == 0) return;
    // The first type is filled in right here, so tab 0 counts as chosen and SwitchItemTypeList(0,
    // 0) will not load it a second time.
    currSelected_AllResourceType = 0;
    SetTitle(currStoreType);
    LoadStoreOffer(0);
    HookRows(&PopSpeedup::OnResourceChange);
    // Index 0 needs no switch because its resource is already on show.
    if (defaultIdx > 0 && m_TabCtrl) m_TabCtrl->SetStartIndex(defaultIdx);
}

void PopSpeedup::PlaceSingleResourcePane(bool underTabs) {
    // Alone it heads the page; beside the four tabs, which take its place, it stands under them where the strip of
    // amounts stood, which the tabs replace, a little shorter so that the list keeps its place.
    constexpr float kAloneHeight = 92, kUnderTabsHeight = 84, kDrop = 90;
    const Ref<ui::Element> pane =
        objSingleResource ? objSingleResource->GetNode()->GetComponent<ui::Element>() : nullptr;
    if (!pane) return;
    // The place is noted on the first call only. Later calls measure from it, so opening the page
    // under tabs again and again does not push the pane further down.
    if (!m_SingleResourceHome) m_SingleResourceHome = pane->GetNode()->LocalPosition();
    const Vec3 home = *m_SingleResourceHome;
    // With a home y of 200 the pane stands at 110 under the tabs and returns to exactly 200 when
    // it is alone.
    pane->GetNode()->SetLocalPosition(underTabs ? Vec3{home.x, home.y - kDrop, home.z} : home);
    pane->SetHeight(underTabs ? kUnderTabsHeight : kAloneHeight);
}

// Opens the page with the four fixed resource tabs. Clearing both need lists is what tells the tab
// methods to count types from HE3 instead of looking them up.
void PopSpeedup::ShowAllResourceUsePage(int startIndex, bool activeBackBtn) {
    NeedTypeArray.clear();
    NeedValueArray.clear();
    ActiveBackBtn_(activeBackBtn);
    LeftTabEnable(true);
    // The order matters: SwitchItemTypeList turns a tab into a type by adding its index to HE3,
    // and OnResourceTabTapped subtracts it again, so the tabs must follow the order of the enum.
    SetLeftTab({ResourceType::HE3, ResourceType::IRON, ResourceType::GOLD, ResourceType::DARMATTER});
    _CurState = ALL_RES;
    useState = SetStateObj();
    ListenToQueueCompletion(false);
    SwitchTitle(startIndex);
    currStoreType = StoreType::GOLD_ADD;
    // No tab counts as chosen yet; with the index of an earlier visit left in place,
    // SwitchItemTypeList would take the start tab for the current one and load nothing.
    currSelected_AllResourceType = -1;
    if (m_TabCtrl) m_TabCtrl->SetStartIndex(startIndex);
    SwitchItemTypeList(startIndex, 0);
}

// Turns a tapped resource type into its tab index. With the list {GOLD, IRON} a tap on IRON gives
// 1; with an empty list the index is the distance from HE3. A type that is not in the list, or
// lies below HE3, gives a negative index and is ignored.
void PopSpeedup::OnResourceTabTapped(int type) {
    if (_CurState != ALL_RES) return;
    const auto found = std::ranges::find(NeedTypeArray, type);
    const int index = NeedTypeArray.empty()          ? type - ResourceType::HE3
                      : found != NeedTypeArray.end() ? static_cast<int>(found - NeedTypeArray.begin())
                                                     : -1;
    if (index < 0) return;
    if (m_TabCtrl) m_TabCtrl->SetStartIndex(index);
    SwitchItemTypeList(index, 0);
}

// Lists the items of another resource tab: it picks the store, resets the pane above, loads the
// offers and hooks the rows afresh. Choosing the current tab again does nothing, which also spares
// a reload.
void PopSpeedup::SwitchItemTypeList(int tab, int) {
    if (tab == currSelected_AllResourceType || _CurState != ALL_RES) return;
    // The pane above shows the resource whose items are listed.
    if (objAllResource) {
        const bool known = NeedTypeArray.empty() || (tab >= 0 && tab < engine::Count(NeedTypeArray));
        if (known) objAllResource->ShowChosen(NeedTypeArray.empty() ? ResourceType::HE3 + tab : NeedTypeArray.at(tab));
    }
    if (NeedTypeArray.empty()) {
        SwitchTitle(tab);
        // Tabs 0 to 3 map onto the stores from HE3_ADD upwards, so tab 2 gives HE3_ADD + 2; an
        // index outside that range falls back to HE3_ADD.
        currStoreType = tab >= 0 && tab < 4 ? StoreType::HE3_ADD + tab : int{StoreType::HE3_ADD};
        if (speedUpProgressBar) speedUpProgressBar->ShowUI(ALL_RES);
    } else {
        // An index outside the list reads as type 0 with need 0 instead of reaching past the end.
        const int type = tab >= 0 && tab < engine::Count(NeedTypeArray) ? NeedTypeArray.at(tab) : 0;
        const int need = tab >= 0 && tab < engine::Count(NeedValueArray) ? NeedValueArray.at(tab) : 0;
        currStoreType = TableStoreTypeData::GetRefStoreTypeByResType(type);
        // The tabs list resource stores only, so a type that maps to a store outside that range
        // shows the HE3_ADD store.
        if (currStoreType < StoreType::HE3_ADD || currStoreType > StoreType::DARK_MATTER_ADD) {
            currStoreType = StoreType::HE3_ADD;
        }
        if (speedUpProgressBar) speedUpProgressBar->ShowUI(SINGLE_RES);
        if (objSingleResource) {
            // Clears the gain that rows of the previous tab had announced, which counted another
            // resource.
            objSingleResource->SetAddValue(0);
            objSingleResource->SetIcon(ResourceType::GetSpriteName(type));
            objSingleResource->SetResourceValue(type, need);
            objSingleResource->Refresh();
        }
    }
    LoadStoreOffer(0);
    currSelected_AllResourceType = tab;
    SetTitle(currStoreType);
    HookRows(&PopSpeedup::OnResourceChange);
}

// Opens the page for raising one captain with experience items. Rows report to OnHeroExpChange,
// and SendUse later spends the items on the captain held by objHeroExp.
void PopSpeedup::ShowHeroExpUsePage(int aHeroID, bool activeBackBtn) {
    LeftTabEnable(false);
    ActiveBackBtn_(activeBackBtn);
    ActiveCloseBtn_(false);
    _CurState = HERO_EXP;
    useState = SetStateObj();
    if (speedUpProgressBar) speedUpProgressBar->ShowUI(HERO_EXP);
    // The bar and the checks of a book's use read the captains' chosen captain: it is the one the page raises, also
    // when the page is opened from a window other than the captains' own.
    HeroInfoMgr::Instance().SetSelectHeroID(aHeroID);
    if (objHeroExp) objHeroExp->SetCaptainInstID(aHeroID);
    ListenToQueueCompletion(false);
    if (m_TitleCtrl) {
        m_TitleCtrl->SetUp(false);
        m_TitleCtrl->SetTitleText(Format::GetTextData(kCaptainExpTitle));
    }
    // Going back leads to the captains' main page. The callback owns nothing and checks for that
    // window when it runs, since the pop-up may have been opened from elsewhere.
    BackCallback = Action<>::Ownerless([] {
        if (UIHeroInfoMain::Instance)
            UIHeroInfoMain::Instance->SwitchHeroInfoPage(HeroInfoEnums::HeroInfoPage::MAIN, true);
    });
    currStoreType = StoreType::CAPTAIN_EXP_ADD;
    LoadStoreOffer(0);
    HookRows(&PopSpeedup::OnHeroExpChange);
}

// Opens the page for boosts of one group. The group doubles as the store type, which SendUse and
// AskBeforeReplacing read later. No row handler is hooked, as this page has no predicted value to
// move.
void PopSpeedup::ShowBuffItemUsePage(const BuffItemData& TargetBuffItemData, bool activeBackBtn) {
    LeftTabEnable(false);
    ActiveBackBtn_(activeBackBtn);
    ActiveCloseBtn_(false);
    _CurState = BUFF;
    useState = SetStateObj();
    if (speedUpProgressBar) speedUpProgressBar->ShowUI(BUFF);
    ListenToQueueCompletion(false);
    if (m_TitleCtrl) m_TitleCtrl->SetTitleText(Format::GetTextData(kBuffTitle));
    currStoreType = TargetBuffItemData.m_SellGroup;
    if (objBuffTime) objBuffTime->SetStoreType(TargetBuffItemData.m_SellGroup);
    LoadStoreOffer(0);
}

// Opens the page for VIP points; the rows move the predicted progress through OnVipPointChange.
void PopSpeedup::ShowVIPPointUsePage(bool activeBackBtn) {
    LeftTabEnable(false);
    ActiveBackBtn_(activeBackBtn);
    ActiveCloseBtn_(false);
    _CurState = VIP;
    useState = SetStateObj();
    if (useState) useState->Refresh();
    if (speedUpProgressBar) speedUpProgressBar->ShowUI(VIP);
    ListenToQueueCompletion(false);
    currStoreType = StoreType::VIP_POINT_ADD;
    SetTitle(currStoreType);
    LoadStoreOffer(0);
    HookRows(&PopSpeedup::OnVipPointChange);
}

void PopSpeedup::ShowHomeHpUsePage(bool activeBackBtn) {
    LeftTabEnable(false);
    ActiveBackBtn_(activeBackBtn);
    _CurState = Home_HP;
    useState = SetStateObj();
    if (useState) useState->Refresh();
    ListenToQueueCompletion(false);
    SetTitle(StoreType::HOME_DURATION_RECOVER);
    currStoreType = StoreType::HOME_DURATION_RECOVER;
    LoadStoreOffer(0);
    // Closing from the home pane takes the same way out as the back button.
    if (objHomeHp) objHomeHp->_SetCloseCallback({this, &PopSpeedup::OnClickBackBtn});
}
