/*
 * Shows the main quest on the HUD, counts what waits to be claimed, and sends the claims, some on
 * a tap and some unasked. The core's quest notices reach a static method that asks MainUIMgr for a
 * refresh. RefreshCurrTip is that work in order: find the widgets, pick the main quest, run the
 * two claiming passes, then count for the badge. The picked quest stays in m_CurMainQuestData, and
 * taps act on that copy, which counts only while hasMainQuest_ is set.
 */
#include "client/hud/pve/UI_MissionDoneTip.h"

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/economy/SyspluginQuest.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/player/SysPluginTutorialFlow.h"
#include "client/hud/FeatureCalls.h"
#include "client/hud/MainUIMgr.h"
#include "client/publisher_sdk/services/VYXAdvertisementSDK.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/sound/AudioManager.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/QuestType.h"
#include "platform/base/Log.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/TextList.h"

namespace {

constexpr TextId kManyPoints{100004012};
// The badge still writes 99 as a number. kListRoom is the limit handed to both quest listings.
constexpr int kMostShownCount = 99, kDailySteps = 5, kListRoom = 300;
constexpr float kAdPassSeconds = 1, kPassPassSeconds = .5f;
constexpr Color kQuestColour = Color::Bytes(121, 255, 219, 255);

// Both ends belong to the range.
bool Between(int id, int first, int last) {
    return id >= first && id <= last;
}

// The id groups from here to JoinedGuild do not overlap, so AdEventOf may test them in any order.
// Keep it so when adding an id.
bool LevelAchieved2(int id) {
    return Between(id, 88, 106);
}
bool LevelAchieved(int id) {
    return id == 7 || id == 20 || id == 22 || id == 40 || id == 41;
}
bool Purchased(int id) {
    return Between(id, 59, 68);
}
bool JoinedGuild(int id) {
    return id == 8;
}

// Fetched at each use and null while there is no SysPlugin, so callers test it first.
Ref<SyspluginQuest> Quests() {
    return SysPlugin::instance ? SysPlugin::instance->Quest : nullptr;
}

}  // namespace

void UI_MissionDoneTip::SetUp() {
    InitObjs();
    if (const Ref<SyspluginQuest> quests = Quests()) {
        quests->RegistMissionStateChangeNotify(Action<>::Ownerless(&UI_MissionDoneTip::UpdateMissionStateChange));
        // The daily reset takes back the daily quests and targets that the badge counts.
        quests->RegistDailyResetNotify(Action<>::Ownerless(&UI_MissionDoneTip::UpdateMissionStateChange));
    }
    // The first showing does not wait for a quest to change.
    RefreshCurrTip();
}

// Both registrations are taken back by naming the same static method as SetUp did, since no handle
// is kept. A notice added there needs its removal here.
void UI_MissionDoneTip::OnDestroyed() {
    if (const Ref<SyspluginQuest> quests = Quests()) {
        quests->RemoveMissionStateChangeNotify(Action<>::Ownerless(&UI_MissionDoneTip::UpdateMissionStateChange));
        quests->RemoveDailyResetNotify(Action<>::Ownerless(&UI_MissionDoneTip::UpdateMissionStateChange));
    }
}

// Static, so a notice needs no living tip: it goes by way of the HUD, and is dropped when there is
// none.
void UI_MissionDoneTip::UpdateMissionStateChange() {
    if (MainUIMgr::instance) MainUIMgr::instance->MissionDone_RefreshCurrent();
}

// The sprite is the circle inside the base, looked up by InitObjs, so the answer is zero until
// that has run.
Vec3 UI_MissionDoneTip::GetQuestBasePos() const {
    return baseSprite ? baseSprite->GetNode()->Position() : Vec3{};
}

// Runs at every refresh. Each widget is looked up only while its member is null, so one that was
// missing is tried again and one already found is not wired twice.
void UI_MissionDoneTip::InitObjs() {
    if (!m_QuestTxtList) {
        m_QuestTxtList = Find<ui::TextList>("TxtList_Quest");
        if (m_QuestTxtList && m_QuestTxtList->GetLabel()) {
            m_QuestTxtList->GetLabel()->SetAlign(ui::Align::Left);
            m_QuestTxtList->GetLabel()->SetPivot(ui::Pivot::Left);
        }
        // Happens only when the list is first found. Done at every refresh, it would undo the
        // claim binding that UpdateCurQuest chose.
        if (m_QuestTxtList) BindText(false);
    }
    if (!labelProgress) labelProgress = Find<ui::Label>("Label_Time");
    if (!objAnim) objAnim = Find("Sprite_Base/Circle");
    if (!baseSprite) baseSprite = Find<ui::Sprite>("Sprite_Base/Circle");
    if (!m_SP_Base) {
        m_SP_Base = Find<ui::Sprite>("Sprite_Base");
        if (m_SP_Base) ui::Listen(m_SP_Base->GetNode()).click = {this, [this] { OnClickTip(m_SP_Base->GetNode()); }};
    }
    if (!m_RedPoint) {
        m_RedPoint = Find("Sprite_Base/Redpoint");
        if (m_RedPoint) m_Lbl_RedPointNums = m_RedPoint->FindInChildren<ui::Label>(true);
    }
    if (!m_Btn_MainQuestGoTo) {
        m_Btn_MainQuestGoTo = Find("Btn_MainQuestGoTo");
        if (m_Btn_MainQuestGoTo) ui::Listen(m_Btn_MainQuestGoTo).click = {this, [this] { OnMainQuestGoTo(); }};
    }
    if (!m_Btn_ReceivingGifts) {
        m_Btn_ReceivingGifts = Find("Btn_ReceivingGifts");
        if (m_Btn_ReceivingGifts) ui::Listen(m_Btn_ReceivingGifts).click = {this, [this] { OnClickGetReward(); }};
    }
}

// The words have one click handler, and this sets it: a tap either claims the quest or goes to its
// place.
void UI_MissionDoneTip::BindText(bool claims) {
    if (!m_QuestTxtList) return;
    if (claims) {
        ui::Listen(m_QuestTxtList->GetNode()).click = {this, [this] { OnClickGetReward(); }};
    } else {
        ui::Listen(m_QuestTxtList->GetNode()).click = {this, [this] { OnMainQuestGoTo(); }};
    }
}

void UI_MissionDoneTip::RefreshCurrTip() {
    InitObjs();
    UpdateCurQuest();
    UpdateAdQuest();
    UpdateRazeruReraQuest();
    SyspluginQuest::GetMissionDoneStatus(_m_CompleteQuestNums, m_TotalQuestNums, currQuestID);
    int dropped = 0;
    SyspluginQuest::GetNewChallengeDoneStatus(_m_CompleteDQ_Nums, m_TotalDQ_Nums, dropped);
    // Adds to the number the call above has just stored, so it has to follow it. Steps run from 1
    // to 5, and one counts while it is reached but its reward not taken: 3 finished challenges and
    // 2 such steps make 5.
    for (int step = 1; step <= kDailySteps; ++step) {
        if (SyspluginQuest::IsDailyTargetDone(step) && !SyspluginQuest::IsDailyTargetReward(static_cast<int8_t>(step)))
            ++_m_CompleteDQ_Nums;
    }
    // With 4 quests and 5 daily claims the badge says 9. A total of 100 or more is replaced by the
    // kManyPoints text.
    const int total = _m_CompleteQuestNums + _m_CompleteDQ_Nums;
    if (m_QuestTxtList && m_QuestTxtList->GetLabel()) m_QuestTxtList->GetLabel()->SetColor(kQuestColour);
    // The number of quests alone decides whether the tip shows; the daily counts have no part in
    // it.
    GetNode()->SetActive(m_TotalQuestNums > 0);
    if (m_RedPoint) m_RedPoint->SetActive(total > 0);
    if (m_Lbl_RedPointNums) {
        m_Lbl_RedPointNums->SetText(total > kMostShownCount ? Format::GetTextData(kManyPoints) : std::to_string(total));
    }
    if (labelProgress) labelProgress->SetText("");
}

// Takes the first quest of the history that has its data, is of the main type and has group type
// 0. Each candidate is read into m_CurMainQuestData before it is tested, so after a search without
// a match the member holds a rejected row. That is why readers must ask hasMainQuest_ first.
void UI_MissionDoneTip::UpdateCurQuest() {
    std::string text;
    hasMainQuest_ = false;
    for (const int id : SyspluginQuest::GetNewHistory()) {
        if (id <= 0) continue;
        m_CurMainQuestData = FeatureCalls::Hooks().questContent(id);
        const QuestContentData& row = m_CurMainQuestData;
        if (!row.info || !row.HasData() || row.data.m_Type != QuestType::QUEST_MAIN_AND_SUB ||
            row.data.m_GroupType != 0)
            continue;
        hasMainQuest_ = true;
        text = FeatureCalls::Hooks().questText(row.data.m_NameID, row.data);
        // Only these two states change the binding and the gift button. In any other, both stay as
        // the last refresh left them.
        if (row.State() == QuestInfo::STATE_REWARD) {
            BindText(true);
            if (m_Btn_ReceivingGifts) m_Btn_ReceivingGifts->SetActive(true);
        } else if (row.State() == QuestInfo::STATE_COUNTING) {
            BindText(false);
            if (m_Btn_ReceivingGifts) m_Btn_ReceivingGifts->SetActive(false);
        }
        break;
    }
    if (!m_QuestTxtList) return;
    // The list appends, so without clearing, each refresh would add the words once more.
    m_QuestTxtList->Clear();
    if (!text.empty()) {
        m_QuestTxtList->Add(text);
        m_QuestTxtList->GetNode()->SetActive(true);
    } else {
        if (m_Btn_MainQuestGoTo) m_Btn_MainQuestGoTo->SetActive(false);
        if (m_Btn_ReceivingGifts) m_Btn_ReceivingGifts->SetActive(false);
        m_QuestTxtList->GetNode()->SetActive(false);
    }
}

// The id groups decide first, and only then the quest's name, which otherwise is itself the key.
// Quest 90 with a condition value of 12 gives AchieveLevel02 and "12"; quest 60 gives Purchased
// and "60".
std::pair<std::string, std::string> UI_MissionDoneTip::AdEventOf(const QuestContentData& quest) {
    // Without a live record the id comes from the table row.
    const int id = quest.info ? quest.info->m_ID : quest.data.m_ID;
    const std::string name = Format::GetTextData(TextId{quest.data.m_NameID});
    if (LevelAchieved2(id)) return {"AchieveLevel02", std::to_string(quest.data.m_ConditionValue1)};
    if (LevelAchieved(id)) return {"AchieveLevel", std::to_string(quest.data.m_ConditionValue1)};
    if (Purchased(id)) return {"Purchased", std::to_string(id)};
    if (JoinedGuild(id)) {
        const Maybe<GuildInfo> guild = SysPluginGuild::GetSelfGuildData();
        return {"JoinGroup", guild ? std::to_string(static_cast<uint64_t>(guild->guild_id)) : "0"};
    }
    if (name == "SpendVirtualCurrency") return {"SpendVirtualCurrency", std::to_string(id)};
    return {name, "true"};
}

// Claims each finished ad quest and reports it only once the claim has gone out. Ids already
// handled are remembered for the life of this component, so a quest whose state has not yet moved
// on is neither claimed nor reported again.
void UI_MissionDoneTip::UpdateAdQuest() {
    if (SysPluginTutorialFlow::Hooks().inOpeningTutorial()) return;
    const float now = static_cast<float>(engine::Time::Now());
    // The flag lets the first pass through whatever the clock says. After a pass at 10.0 seconds,
    // one at 10.5 is skipped and one at 11.0 runs. The time is noted before the quests are looked
    // up, so a pass that finds none uses up its turn too.
    if (adPassRan_ && now - LastUpdateAdQuestTime < kAdPassSeconds) return;
    adPassRan_ = true;
    LastUpdateAdQuestTime = now;
    const Ref<SyspluginQuest> quests = Quests();
    if (!quests) return;
    int listed = 0;
    for (const int id : SyspluginQuest::GetChallenge(listed, kListRoom)) {
        if (id <= 0 || m_AlreadySendAD_QuestID_Dic.contains(id)) continue;
        const QuestContentData row = FeatureCalls::Hooks().questContent(id);
        if (!row.info || !row.HasData() || row.data.m_Type != QuestType::QUEST_AD) continue;
        if (row.State() != QuestInfo::STATE_REWARD) continue;
        // A claim that does not go is told once and tried again on a later pass, as are those after it.
        if (!SentOrTold(quests->QuestReward(
                row.info->m_ID, SyspluginQuest::RewardCallback::Ownerless([](int quest, std::span<const int> gained) {
                    // The answer may come after the tip is gone, so nothing of it is captured and
                    // the quests are looked up afresh.
                    if (const Ref<SyspluginQuest> owner = Quests()) owner->OnRespQuestReward(quest, gained);
                }))))
            return;
        const int questId = row.info->m_ID;
        const std::string name = Format::GetTextData(TextId{row.data.m_NameID});
        const auto [key, value] = AdEventOf(row);
        using Channel = VYXAdvertisementSDK::Channel;
        if (const Ref<VYXAdvertisementSDK> sdk = VYXAdvertisementSDK::shareInstance()) {
            // Both level groups send this event besides their own, which follows below.
            if (LevelAchieved2(questId) || LevelAchieved(questId))
                sdk->SendEvent("UnlockAchievement", name, Channel::All, {}, false, true);
            // Quest 7 passes its name as attribution; quest 90, of the other level group, passes
            // none.
            const std::string attribution =
                LevelAchieved(questId) || Purchased(questId) || JoinedGuild(questId) ? name : std::string{};
            const bool attributionOnly = Purchased(questId) || key == "SpendVirtualCurrency";
            engine::Log::Info("SendAdEvent: KeyStr={}, Value={}", key, value);
            sdk->SendEvent(key, value, Channel::All, attribution, false, false, attributionOnly);
        }
        // Stands outside the SDK test on purpose of the claim: that has gone out even when there
        // was no SDK to report to, and must not be repeated.
        m_AlreadySendAD_QuestID_Dic.emplace(id, row);
    }
}

// Works like the ad pass, with its own clock and a shorter wait. It reports nothing and remembers
// no ids: only a quest's state tells whether it is still to be claimed.
void UI_MissionDoneTip::UpdateRazeruReraQuest() {
    if (SysPluginTutorialFlow::Hooks().inOpeningTutorial()) return;
    const float now = static_cast<float>(engine::Time::Now());
    if (passPassRan_ && now - LastUpdateGpQuestTime < kPassPassSeconds) return;
    passPassRan_ = true;
    LastUpdateGpQuestTime = now;
    const Ref<SyspluginQuest> quests = Quests();
    if (!quests) return;
    int listed = 0;
    for (const int id : SyspluginQuest::GetRazeruReraQuest(listed, kListRoom)) {
        if (id <= 0) continue;
        const QuestContentData row = FeatureCalls::Hooks().questContent(id);
        if (!row.info || !row.HasData() || !core_api::quest_type::IsPassQuest(row.data.m_Type)) continue;
        if (row.State() != QuestInfo::STATE_REWARD) continue;
        // A claim that does not go is told once and tried again on a later pass, as are those after it.
        if (!SentOrTold(quests->QuestReward(
                id, SyspluginQuest::RewardCallback::Ownerless(&UI_MissionDoneTip::OnRespQuestReward))))
            return;
    }
}

void UI_MissionDoneTip::OnClickTip(Ref<Node>) {
    // Passes true when daily claims wait or there is no quest at all. With 0 daily claims and 3
    // quests it passes false. The choice has to be made before the window opens.
    FeatureCalls::Hooks().questTabToOpen(_m_CompleteDQ_Nums > 0 || m_TotalQuestNums < 1);
    if (MainUIMgr::instance) MainUIMgr::instance->BtnClick_Quest();
}

void UI_MissionDoneTip::OnMainQuestGoTo(Ref<Node>) {
    AudioManager::Instance().PlayAudio(SoundMgr::BackBtnClick);
    // Without the flag, the row could be one that UpdateCurQuest had turned down.
    if (FlowMgr::instance && hasMainQuest_) {
        FlowMgr::instance->QuestGotoFunc(m_CurMainQuestData.data.m_GotoType, m_CurMainQuestData.data.m_GotoRef);
    }
}

void UI_MissionDoneTip::OnClickGetReward(Ref<Node>) {
    AudioManager::Instance().PlayAudio(SoundMgr::BackBtnClick);
    const Ref<SyspluginQuest> quests = Quests();
    if (!quests || !hasMainQuest_ || !m_CurMainQuestData.info) return;
    // Only a quest that is done is claimed.
    if (m_CurMainQuestData.State() != QuestInfo::STATE_REWARD) return;
    // Nothing on the tip changes here. Its words go on claiming until a refresh reads another
    // state.
    SentOrTold(
        quests->QuestReward(m_CurMainQuestData.info->m_ID,
                            SyspluginQuest::RewardCallback::Ownerless([](int quest, std::span<const int> gained) {
                                if (const Ref<SyspluginQuest> owner = Quests()) owner->OnRespQuestReward(quest, gained);
                            })));
}
