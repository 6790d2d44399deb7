/*
 * Holds what a single queue entry does: working out its status, describing its job and acting on
 * its button. CheckStatus reads the lock and the current job from the core and stores the result,
 * and JumpTo later picks the action from that stored status. Idle queues lead to the place where
 * work is started, working ones to the speed-up window, those that can get help to the guild, and
 * disabled ones to the contract offer. A bought contract is used as soon as the purchase is
 * answered, so buying and using share the same last step.
 */
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "client/content/tables/DataTableManager.h"
#include "client/content/tables/rows/EconomyRows.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/ShipType.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginNet.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/economy/SysPluginShop.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/core_bridge/records/ShipInstancePlugin.h"
#include "client/fleet/factory/Factory_Ship_New_Panel_Static.h"
#include "client/guild/GuildManager.h"
#include "client/home/HomePlace.h"
#include "client/home/SlotLevels.h"
#include "client/home/queues/QueueKind.h"
#include "client/home/queues/UI_QueueListManager.h"
#include "client/hud/MainUIMgr.h"
#include "client/research/TechnologyManager.h"
#include "client/shop/PopSpeedup.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/dialogs/CreditConfirmWindow.h"
#include "client/ui/foundation/dialogs/DoubleCheckWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/BuildType.h"
#include "core_api/enums/GameResult.h"
#include "core_api/enums/ResourceType.h"
#include "core_api/records/HomeRecords.h"
#include "core_api/records/ShipRecords.h"
#include "platform/base/Format.h"
#include "platform/ui/Label.h"

namespace {

constexpr TextId kNoSuchOffer{955000101};

using Entry = UI_QueueListManager::SingleQueueData;

constexpr TextId kNeedsBuilding{199000020};
constexpr TextId kNotOpenYet{199000099};
constexpr TextId kErrorCode{100000040};
constexpr TextId kUseItemTitle{102002005};
constexpr TextId kUseContract{200071006};
constexpr TextId kPurchaseTitle{102000001};
constexpr TextId kBuyContract{200071008};
constexpr TextId kCannotAffordContract{200071012};
constexpr TextId kConfirm{100004001};
constexpr TextId kCancel{100004002};

constexpr int kContractItem = 210;
constexpr int kContractStoreRow = 1410;

// The amount held of an item or resource; credits and contracts are both read this way.
int Held(int item) {
    return SysPluginResource::Instance()->GetResourceValue(item);
}

// The list raises no veil for its use or its purchase, so that their answers end no wait: another part's, as an
// upgrade's sent meanwhile, keeps its veil. Nothing waits for them either, which they say: the use that follows a
// purchase goes out from its answer, in whatever frame another part's veil rises, and is none of that veil's.
void UseContracts(int item, int amount) {
    Unawaited(SentOrTold(SysPluginResource::Instance()->UseItem(item, amount, &Entry::UseItemCallback, 0)));
}

void OfferToUseContract() {
    PopWindowManager::instance->ShowCheckWindow(PopWindowType::OKCheck, Format::GetTextData(kUseItemTitle),
                                                {Format::GetTextData(kUseContract)},
                                                [] { UseContracts(kContractItem, 1); });
}

void OfferToBuyContract() {
    const Designer_StoreData offer = DataTableManager::GetStoreData(kContractStoreRow);
    // A row without a positive ID counts as a missing offer; this stops a purchase window from
    // opening on empty data.
    if (offer.ID <= 0) return Msg::Show(Format::Text(kNoSuchOffer, kContractStoreRow));

    const int credits = Held(ResourceType::CREDIT);
    const bool affordable = credits >= offer.TradeItemValue;
    // The offer and the affordability are captured as they were when the window opened, so the
    // confirm button matches the text shown: it buys, or leads to the gem store when credits were
    // short.
    const auto buy = Action<>::Ownerless([offer, affordable] {
        if (!affordable) return CreditConfirmWindow::GoToGemStroe();
        Unawaited(SentOrTold(SysPluginShop::Store_Trade(offer.SellGroup, offer.ID, offer.SellItemValue, 0,
                                                        CoreCallback<&Entry::BuyAndUseItemCallback>)));
    });
    const std::vector<std::string> lines{
        Format::Text(affordable ? kBuyContract : kCannotAffordContract, Format::ValueFormat(offer.TradeItemValue)),
        Format::ValueFormat(credits) + ")"};
    PopWindowManager::instance->ShowCheckWindow(PopWindowType::CreditCheck, Format::GetTextData(kPurchaseTitle), lines,
                                                ui::Align::Left, buy, nullptr, Format::GetTextData(kConfirm),
                                                Format::GetTextData(kCancel));
}

// A type without a row cannot be raised, and that test has to come first because the next two read
// the row's ID. A type already at its maximum level is refused too.
bool CanBeRaised(int buildType) {
    const Maybe<BuildData> first = SysPluginHome::GetBuildDataByType(buildType);
    return first && SysPluginHome::IsCanBuildByBuild(first->m_ID, nullptr) &&
           SysPluginHome::IsCanBuildByTech(first->m_ID, nullptr) &&
           SysPluginHome::GetBuildingLV(buildType) != SysPluginHome::GetBuildMaxLv(buildType);
}

}  // namespace

bool Entry::CheckStatus() {
    // These two are not decided here. They last until CheckSecondBuildQueue sets the entry to
    // Idle, and meanwhile the stored job data stays as it was.
    if (m_Status == Status::Disable || m_Status == Status::Hide) return false;
    if (CheckQueueIsLocked()) {
        m_Status = Status::Locked;
        return true;
    }

    const int seqType = GetSeqTypeIndex();
    // The status is worked out afresh on each check, so an earlier Working, Locked or NeedHelp
    // does not linger. A sequence type of -1 is never sent to the core and simply leaves the queue
    // idle.
    m_SeqData = seqType < 0 ? Maybe<SequenceData>() : SysPluginSequence::GetSequenceData(seqType);
    m_Status = m_SeqData ? Status::Working : Status::Idle;
    if (!m_SeqData) return false;

    // Both calls rely on m_SeqData, which is known to be filled from here on.
    SetJobContent();
    SetRemainderTime();
    // NeedHelp replaces Working for building and research jobs while the guild can still be asked.
    // Once CanAddHelp says no, the next check leaves Working, and the same button offers a
    // speed-up instead. Ship queues go straight to the speed-up.
    if (m_Type != Type::Ship && GuildManager::Instance().IsSelfGuildInfoExist() &&
        SysPluginGuild::CanAddHelp(seqType, m_SeqData->id)) {
        m_Status = Status::NeedHelp;
    }
    return true;
}

bool Entry::CheckQueueIsLocked() const {
    const QueueKind* kind = QueueKind::Find(m_Type, m_SubOrder);
    // Level 0 of the named building locks the queue and level 1 opens it. An entry without a kind,
    // or with unlockedBy 0 as both building queues have, is never locked.
    return kind && kind->unlockedBy != 0 && SysPluginHome::GetBuildingLV(kind->unlockedBy) < 1;
}

int Entry::GetSeqTypeIndex() const {
    const QueueKind* kind = QueueKind::Find(m_Type, m_SubOrder);
    return kind ? kind->seqType : -1;
}

std::string Entry::GetLockedString() const {
    const QueueKind* kind = QueueKind::Find(m_Type, m_SubOrder);
    // The frigate queue is left out on purpose of the text that names something, and gets the
    // general "not open yet" text, as does a queue that no building unlocks.
    const bool namesBuilding = kind && kind->unlockedBy != 0 && kind->unlockedBy != BuildType::FRIGATE_FACTORY;
    return namesBuilding ? Format::Text(kNeedsBuilding, Format::GetTextData(kind->name))
                         : Format::GetTextData(kNotOpenYet);
}

void Entry::SetJobContent() {
    if (m_Type == Type::Build) SetBuildJobContent();
    if (m_Type == Type::Tech) SetTechJobContent();
    if (m_Type == Type::Ship) SetShipJobContent();
}

Maybe<BuildData> Entry::GetBuildData() const {
    if (!m_SeqData) return {};
    // The job's id is turned into a place, and the place's levels give the row that comes next.
    return SlotLevels::At(HomePlace::OfJob(m_SeqData->id)).next;
}

void Entry::SetBuildJobContent() {
    const Maybe<BuildData> row = GetBuildData();
    // Without a row the previous name and value stay, as they do for research and ship jobs.
    if (!row) return;
    m_JobName = Format::GetTextData(row->m_NameID);
    m_JobValue = row->m_BuildLV;
}

void Entry::SetTechJobContent() {
    // Reads m_SeqData unchecked, so it may run only while a job is stored, as CheckStatus ensures.
    const auto row = TechnologyManager::Instance().GetTechDataByID(m_SeqData->id);
    if (!row) return;
    m_JobName = Format::GetTextData(row->m_NameID);
    m_JobValue = row->m_LV;
}

void Entry::SetShipJobContent() {
    ShipInstancePlugin design;
    // The job's id names a ship instance, not a ship row: the instance is fetched first, and its
    // m_DataID then leads to the row with the name.
    SysPluginShip::GetShipInstance(m_SeqData->id, design);
    const Maybe<ShipData> row = SysPluginData::GetShipData(design.m_DataID);
    if (!row) return;
    m_JobName = Format::GetTextData(row->m_NameID);
    m_JobValue = static_cast<int>(m_SeqData->value);
}

void Entry::SetRemainderTime() {
    m_RemainderTime = m_SeqData ? Format::TimeLeft(m_SeqData->time) : 0;
}

void Entry::JumpTo() const {
    switch (m_Status) {
        case Status::Idle: return JumpWhenIdle();
        case Status::Working: return JumpWhenWorking();
        case Status::NeedHelp: return SendHelp();
        case Status::Disable: return JumpToUseItem();
        // Locked and Hide end here without effect; the manager has dealt with both before calling.
        default: return;
    }
}

void Entry::JumpWhenIdle() const {
    if (m_Type == Type::Build) {
        // Goes to the position of the building picked for an upgrade.
        FlowMgr::instance->QuestGotoFunc(FlowMgr::GotoBuildingPoint, GetCanChoiceToBuildPosition());
    } else if (m_Type == Type::Tech) {
        FlowMgr::instance->QuestGotoFunc(FlowMgr::GotoTechUI, 0);
    } else if (const QueueKind* kind = QueueKind::Find(m_Type, m_SubOrder)) {
        // The list comes from the table and not from the order: order 3, battleships, opens list
        // 4, and order 4, annihilators, opens list 3. It is handed over both through ListType and
        // as an argument.
        const auto list = static_cast<ShipType::UI_Ship_Type>(kind->factoryList);
        Factory_Ship_New_Panel_Static::ListType = static_cast<int>(list);
        MainUIMgr::instance->BtnClick_Factory_Ship_New(nullptr, static_cast<int>(list));
    }
}

void Entry::ShowSpeedUpPage(int seqType) {
    // Read anew from the core, since the job may have ended since the last refresh; then no window
    // opens. The id is captured, so the window is set up for the job found at the tap.
    const Maybe<SequenceData> job = SysPluginSequence::GetSequenceData(seqType);
    if (!job) return;
    FlowMgr::instance->ShowScene<PopSpeedup>(
        Scene::UseSpeedUP, Action<Ref<PopSpeedup>>::Ownerless([seqType, id = job->id](Ref<PopSpeedup> popUp) {
            popUp->ShowNormalSpeedUpPage(seqType, id, true);
        }));
}

void Entry::SendHelp() const {
    // One ask at a time: until its answer comes the list's Help take no other, and show it.
    if (m_SeqData) GuildManager::AddHelpWaiting(GetSeqTypeIndex(), m_SeqData->id);
}

bool Entry::HelpAwaited() {
    return SysPluginNet::CommandUnderWay();
}

void Entry::JumpToUseItem() const {
    if (m_Type != Type::Build) return;
    if (!DataTableManager::GetLevelFlagData(LevelFlagENUM::OPEN_BUILD_QUEUE)) return Msg::Show(kNotOpenYet);
    // A held contract is offered for use first; the purchase is offered only when there is none.
    Held(kContractItem) >= 1 ? OfferToUseContract() : OfferToBuyContract();
}

void Entry::BuyAndUseItemCallback(int result, int store_id, int amount) {
    if (result == kResultSuccess || result == GameResult::CHECK_SUCCESS) {
        // The answer names the store row, not the item, so the item to use is looked up from that
        // row. The amount is the one the answer carries.
        return UseContracts(DataTableManager::GetStoreData(store_id).SellItemID, amount);
    }
    Msg::ShowRefusal(kErrorCode, result);
}

void Entry::UseItemCallback(int result, int, int, std::span<const int>) {
    // A refusal says why; a use is told done, or lost with the connection, where every use is.
    const bool done = result == kResultSuccess || result == GameResult::CHECK_SUCCESS;
    if (!done && result != GameResult::CONNECTION_LOST) Msg::ShowResult(result);
}

int Entry::GetCanChoiceToBuildPosition() {
    Maybe<BuildData> pick;
    SysPluginHome::FindBuildingUpgradeByMinLevel(CHECK_RESOURCES, CHECK_SAME_FACILITY, pick);
    // If the search leaves the pick empty, position 1 is used, so the jump still has a target.
    return pick ? pick->m_BuildPosition : 1;
}

int Entry::GetGoodChoiceToBuild() {
    int choice = BuildType::GOVERNMENT_CENTER;
    int lowestLevel = std::numeric_limits<int>::max();
    for (const int type : BuildType::kAll) {
        const int level = SysPluginHome::GetBuildingLV(type);
        // The level is compared first, so prerequisites are checked only for types that could win.
        // On equal levels the earlier type stays: with raisable types at 3, 2 and 2, the second is
        // chosen. If none can be raised, the government center remains.
        if (level >= lowestLevel || !CanBeRaised(type)) continue;
        lowestLevel = level;
        choice = type;
    }
    return choice;
}
