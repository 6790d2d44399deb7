/*
 * Fills a panel that describes the daily reward at the current order of DailyRewardMgr: up to two
 * items, a multiplier tag and a line on the next multiplied reward. OnCreated finds the parts and
 * writes the texts that do not depend on the order. It must run before UpdateData, which uses
 * those parts without checking them and reads the tables afresh on each call.
 */
#include "client/events/UI_DailyRewardDescription.h"

#include <vector>

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TextId.h"
#include "client/home/services/DailyRewardMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/icons/UIItemIcon.h"
#include "core_api/DailyReward.h"
#include "core_api/records/ItemRecords.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(UI_DailyRewardDescription);

namespace {

constexpr TextId kTitle{203140003};
constexpr TextId kResetAt{100000012};
constexpr TextId kNextMultiple{203140002};
/// The designer's daily reset moment, in seconds of the day.
constexpr int kResetConstant = 100;
constexpr Vec3 kAlone{-122.35f, 10.75f, 0};
constexpr Vec3 kUpper{-122.35f, 44.85f, 0};
constexpr Vec3 kLower{-122.35f, -20.10993f, 0};

}  // namespace

void UI_DailyRewardDescription::OnCreated() {
    m_LabelTitle = Child<ui::Label>("LabTitle");
    m_LabelDescription = Child<ui::Label>("LabDescription");
    m_LabelTime = Child<ui::Label>("LabTime");
    m_Multiple = Child("Tag (1)");
    m_LabelMultiple = Child<ui::Label>("Tag (1)/DiscountLabel");
    m_Icon1 = Child("Icon");
    m_Icon2 = Child("Icon (1)");
    const int reset = engine::math::FloorToInt(SysPluginData::GetModulusValue(kResetConstant));
    m_LabelTime->SetText(Format::Text(kResetAt, Format::SecondsFormat2(reset)));
    m_LabelTitle->SetText(Format::GetTextData(kTitle));
}

void UI_DailyRewardDescription::UpdateData() {
    const int order = DailyRewardMgr::Instance().order;
    int times = 0;
    const std::vector<Designer_DailyRewardData> rows = DataTableManager::GetDailyRewardList(order, times);
    m_Icon1->SetActive(!rows.empty());
    m_Icon2->SetActive(rows.size() >= 2);
    // A single reward takes the middle place, two share an upper and a lower one, and rows past
    // the second are not shown. The positions are set each time because the previous order may
    // have had another number of rewards.
    if (rows.size() == 1) {
        m_Icon1->SetLocalPosition(kAlone);
        SetItemIcon(m_Icon1, 0);
    } else if (rows.size() >= 2) {
        m_Icon1->SetLocalPosition(kUpper);
        m_Icon2->SetLocalPosition(kLower);
        SetItemIcon(m_Icon1, 0);
        SetItemIcon(m_Icon2, 1);
    }

    // The first row's multiplier stands for the whole order; without rows it is 0, which hides the
    // tag just as 1 does.
    const int multiple = rows.empty() ? 0 : rows.front().Value3;
    // A reward that is not multiplied gets no tag, not "1x".
    m_Multiple->SetActive(multiple >= 2);
    if (multiple >= 2) m_LabelMultiple->SetText(Format::Fill("{0}x", multiple));

    const Maybe<Designer_DailyRewardData> next = DataTableManager::GetNextMultipleDailyRewardData(order);
    m_LabelDescription->GetNode()->SetActive(!!next);
    // The text gets the distance in orders, not the order itself: at order 3, with the next
    // multiplied reward at order 7 and a multiplier of 2, it is filled with 4 and 2.
    if (next) m_LabelDescription->SetText(Format::Text(kNextMultiple, next->Order - order, next->Value3));
}

void UI_DailyRewardDescription::SetItemIcon(const Ref<Node>& icon, int row) {
    int times = 0;
    const std::vector<Designer_DailyRewardData> rows =
        DataTableManager::GetDailyRewardList(DailyRewardMgr::Instance().order, times);
    // The bounds check has to precede the at() call below, which would throw for a row that the
    // list does not have.
    if (!icon || row >= static_cast<int>(rows.size())) return;
    const Designer_DailyRewardData& reward = rows.at(row);
    // Resources are items too; a buff has no item to show.
    if (reward.RewardType == core_api::DailyRewardData::kBuff) return;
    const Maybe<ItemData> item = SysPluginData::GetItemData(reward.Value1);
    if (!item) return;
    if (const Ref<UIItemIcon> view = icon->Find<UIItemIcon>("ItemIcon/ItemIconSmall")) {
        view->SetUp();
        view->SetItemData(item);
        view->SetCount(reward.Value2);
    }
    // Looked up apart from the icon view, so the name is still written when that view is absent.
    if (const Ref<ui::Label> name = icon->Find<ui::Label>("LabItemName"))
        name->SetText(TableValueFormat::_TableValueFormat_ItemData_Name(item->m_ID));
}

void UI_DailyRewardDescription::Close() {
    // Hides the panel without destroying it, so the parts found in OnCreated stay usable.
    GetNode()->SetActive(false);
}
