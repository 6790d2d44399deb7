/*
 * Fills a list row for one reactor core, counts its remaining time down and sends its use to the
 * guild manager. Entries arrive through the callback registered in SetUp, which stores the end
 * time and starts the countdown. OnFrame then works the remainder out from the clock each time
 * instead of summing frame times, so the row does not drift.
 */
#include "client/guild/features/CoreInfoItem.h"

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/guild/GuildManager.h"
#include "client/guild/features/UI_Guild_ReactorMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/icons/UI_ItemIcon_Old.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

REGISTER_COMPONENT(CoreInfoItem);

namespace {
constexpr TextId kEnergy{995}, kNoRoom{570}, kExpired{568};
constexpr float kIconSize = .65f;
}  // namespace

void CoreInfoItem::SetUp() {
    RegisterOnDataChange({this, &CoreInfoItem::OnDataChange_});
    itemIcon_ = Child<UI_ItemIcon_Old>("ItemIcon");
    itemIcon_->SetUp(HintWindowDirection::VERTICAL);
    titleLabel_ = Child<ui::Label>("TitleLabel");
    energyLabel_ = Child<ui::Label>("EnergyLabel");
    timeLabel_ = Child<ui::Label>("TimeLabel");
    timeLabel_->SetText(Format::ConvertToTimeFormat(0));
    btnEvent_ = Child("Button");
    useButton_ = btnEvent_->GetOrAddComponent<ui::Button>();
    useButton_->onClick.Set({this, &CoreInfoItem::OnClickBtn_});
}

void CoreInfoItem::OnDataChange_(std::any entry, int) {
    const auto* row = std::any_cast<Data>(&entry);
    // An entry of another type, or one without sequence data, leaves the row as it was.
    if (!row || !row->coreData.seqData) return;
    const SequenceData& queue = *row->coreData.seqData;
    const Maybe<ItemData> item = SysPluginData::GetItemData(static_cast<int>(queue.value));
    itemIcon_->SetItemData(item, 0, kIconSize, false, false, true);
    titleLabel_->SetText(TableValueFormat::_TableValueFormat_ItemData_Name(static_cast<int>(queue.value)));
    energyLabel_->SetText(Format::GetTextData(kEnergy) + std::to_string(row->coreData.energy));
    seqTime_ = queue.time;
    // The cast to signed 64 bits lets an end time that has passed come out negative: an end of 100
    // at time 105 gives -5.
    remainTime_ = static_cast<float>(static_cast<int64_t>(queue.time) - SysPlugin::CurrentTime());
    isCountDown_ = true;
    timeLabel_->SetText(Format::ConvertToTimeFormat(static_cast<int>(remainTime_)));
}

void CoreInfoItem::OnFrame() {
    // Use greys while the page takes no tap, as the page's other buttons do.
    if (const bool open = !UI_Guild_ReactorMgr::IsBusy(); useButton_->IsInteractable() != open)
        useButton_->SetInteractable(open);
    if (!isCountDown_) return;
    if (remainTime_ <= 0) {
        remainTime_ = 0;
        // Cleared before the observer is asked, so one expiry makes one request; the next entry
        // through OnDataChange_ sets it again.
        isCountDown_ = false;
        if (itemObserver) itemObserver->RequestDataChange(data, dataIndex);
        timeLabel_->SetText(Format::ConvertToTimeFormat(0));
        return;
    }
    timeLabel_->SetText(Format::ConvertToTimeFormat(static_cast<int>(remainTime_)));
    // Read by the next frame, both for its expiry test and for its label.
    remainTime_ = static_cast<float>(static_cast<int64_t>(seqTime_) - SysPlugin::CurrentTime());
}

void CoreInfoItem::OnClickBtn_() {
    if (UI_Guild_ReactorMgr::IsBusy()) return;
    const auto* row = std::any_cast<Data>(&data);
    if (!row || !row->coreData.seqData) return;
    const MyReactorInfo mine = GuildManager::GetMyReactorInfo();
    // With 100 of 120 energy held, a core of 20 still fits and one of 21 is refused.
    if (mine.myEnergyMax - mine.myEnergy < row->coreData.energy) return Msg::Show(kNoRoom);
    const SequenceData& queue = *row->coreData.seqData;
    const auto coreID = static_cast<int16_t>(queue.id);
    // A core the guild manager does not know is not sent; the row asks its observer for a change
    // of all data instead.
    if (!GuildManager::IsCoreIDExist(coreID)) {
        if (itemObserver) itemObserver->RequestAllDataChange(data, dataIndex);
        return;
    }
    // The end time is checked against the clock again at the tap, and less than one second left
    // counts as expired.
    if (static_cast<int64_t>(queue.time) - SysPlugin::CurrentTime() < 1) return Msg::Show(kExpired);
    GuildManager::UseCore(coreID, false);
}
