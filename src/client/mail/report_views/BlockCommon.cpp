/*
 * Fills the common pieces of a mail report: the header with its delete and favourite buttons,
 * result titles, title rows, and grids of items and resources. The header's actions carry only IDs
 * and look up the mail window when they run, so they neither keep it alive nor rely on it still
 * being open. Items get a fresh clone of a template for each entry, while resources reuse fixed
 * slots that are switched on or off. Each grid is laid out again once its entries are settled.
 */
#include "client/mail/report_views/BlockCommon.h"

#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginNet.h"
#include "client/mail/ReportUtil.h"
#include "client/mail/report_views/ReportPlaces.h"
#include "client/mail/reports/ReportBase.h"
#include "client/mail/window/UIMailMainMgr2.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/assets/Resources.h"
#include "platform/base/Format.h"
#include "platform/render/Texture.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/Grid.h"

REGISTER_COMPONENT(BlockCommon);
REGISTER_COMPONENT(BlockCommonTitle);
REGISTER_COMPONENT(BlockTitleRow);
REGISTER_COMPONENT(BlockItem);
REGISTER_COMPONENT(BlockResource);
REGISTER_COMPONENT(BlockSecRescource);

namespace {

using MailType = core_api::MailType;
using ReportType = core_api::ReportType;

// Delete sits at x 65.9 when it has the row to itself, and at 136.1 otherwise.
constexpr Vec3 kDeleteAlone{65.9F, -25, 0};
constexpr Vec3 kDeleteBeside{136.1F, -25, 0};
constexpr Color kFaint{1, 1, 1, 0.3F};

// Reports of these types are handled as one group: deleting one deletes all loaded mails of its
// type, and they cannot be made favourites.
bool IsGroup(int reportType) {
    return reportType == static_cast<int>(ReportType::TRANSPORT) || reportType == static_cast<int>(ReportType::MINING);
}

}  // namespace

// The header

void BlockCommon::SetReport(Shared<ReportBase> report, MailType mailType) {
    if (!report) return;
    SetTextIfPresent(m_DateTime, ReportUtil::GetDateTimeStr(report->Time(), true));
    const int type = report->Type();
    // A transport report, or any mail in the favourites box, loses its favourite button, and
    // delete moves to the lone position.
    const bool alone = IsGroup(type) || mailType == MailType::FAVORITE_MAIL;
    ShowIfPresent(m_Favorite, mailType != MailType::SYSTEM_MAIL && !alone);
    if (m_Delete) m_Delete->GetNode()->SetLocalPosition(alone ? kDeleteAlone : kDeleteBeside);
    // Without an ID there is no mail to act on. Clearing the actions keeps a reused header from
    // deleting or marking the mail it showed before.
    if (report->ID() == 0) {
        if (m_Delete) m_Delete->onClick.Clear();
        if (m_Favorite) m_Favorite->onClick.Clear();
        return;
    }
    // Plain values are captured below, so the button actions do not hold on to the report.
    const uint32_t id = report->ID();
    const int box = static_cast<int>(mailType);
    if (m_Delete) {
        m_Delete->onClick.Set(Action<>::Ownerless([id, box, type] { DeleteMail(id, box, type); }));
        SoundMgr::ButtonSoundPlay(m_Delete->GetNode(), SoundMgr::ConfirmBtnClick);
    }
    const bool favourite = mailType == MailType::FAVORITE_MAIL;
    if (m_FavIcon) m_FavIcon->SetSprite(favourite ? "favorite01" : "favorite02");
    // A mail already in the favourites needs no action to put it there.
    if (favourite || !m_Favorite) return;
    m_Favorite->onClick.Set(Action<>::Ownerless([id, box] { FavoriteMail(id, box); }));
    SoundMgr::ButtonSoundPlay(m_Favorite->GetNode(), SoundMgr::ConfirmBtnClick);
}

void BlockCommon::DeleteMail(uint32_t id, int mailType, int reportType) {
    const Ref<UIMailMainMgr2> window = UIMailMainMgr2::instance;
    if (!window) return;
    const bool group = IsGroup(reportType);
    std::vector<uint32_t> ids;
    // The IDs are collected at the tap, so mails that load while the question is open are not
    // deleted with the rest. With three transport mails loaded, the question is asked for 3 and
    // those three go; the tapped mail's own ID is used only outside a group.
    if (group) {
        for (const UIMailMainMgr2::Warpper& entry : window->GetLoadedMail(reportType))
            ids.push_back(entry->Report->ID());
    }
    window->AskToDelete(group ? ids.size() : 1, Action<>::Ownerless([mailType, id, group, ids] {
                            // Looked up again because the window may have closed between the
                            // question and the answer.
                            const Ref<UIMailMainMgr2> shown = UIMailMainMgr2::instance;
                            if (!shown) return;
                            group ? shown->DeleteMultiMail(mailType, ids) : shown->DeleteSingleMail(mailType, id);
                        }));
}

// Checked every frame: the favourite button is locked while a network command is under way and
// freed afterwards. The setter is called only when the state changes.
void BlockCommon::OnFrame() {
    const bool free = !SysPluginNet::CommandUnderWay();
    if (m_Favorite && m_Favorite->IsInteractable() != free) m_Favorite->SetInteractable(free);
}

void BlockCommon::FavoriteMail(uint32_t id, int mailType) {
    const Ref<UIMailMainMgr2> window = UIMailMainMgr2::instance;
    if (window) window->FavoriteSingleMail(mailType, id);
}

// A result's title

void BlockCommonTitle::SetTitle(bool success, int style, std::string_view title) {
    // An empty title leaves the whole block as it is, with no banner added either.
    if (title.empty() || !m_Title) return;
    m_Title->SetText(title);
    m_Title->SetColor(success ? TitleSuccessClr : TitleFailClr);
    // Failure takes Banner_5 whatever the style. Success with style 2 takes Banner_2, and with a
    // style outside 1 to 3 it gets no banner, only the coloured text.
    std::string banner;
    if (!success) {
        banner = "Prefabs/Mail/Banner_5";
    } else if (style >= 1 && style <= 3) {
        banner = "Prefabs/Mail/Banner_" + std::to_string(style);
    }
    const Ref<Node> slot = Find("banner_slot");
    const Ref<Node> source = banner.empty() ? Ref<Node>() : LoadPart(banner);
    if (!slot || !source) return;
    const Ref<Node> made = source->Clone(slot);
    PlaceUnder(made, nullptr);
    made->SetActive(true);
}

void BlockCommonTitle::SetSuccess(bool success) {
    if (m_TitleDeco) m_TitleDeco->SetColor(success ? Color::White() : Color{1, 0, 0, 1});
}

// Title rows

void BlockTitleRow::SetTitle(bool centred, std::string_view title, std::string_view icon, uint32_t time) {
    ShowIfPresent(m_Deco, !centred);
    ShowIfPresent(m_DecoMid, centred);
    if (m_Title) m_Title->SetPivot(centred ? ui::Pivot::Center : ui::Pivot::Left);
    if (m_Deco) m_Deco->SetColor(centred ? kFaint : Color::Black());
    SetTextIfPresent(m_Title, title);
    ShowIfPresent(m_Icon, !centred);
    ShowIfPresent(m_Time, !centred);
    // A centred row has neither icon nor time, so those two arguments are ignored for it.
    if (centred) return;
    if (m_Icon) m_Icon->SetSprite(icon);
    SetTextIfPresent(m_Time, ReportUtil::GetDateStr(time));
}

void BlockItem::SetItem(const OrderedMap<uint16_t, uint32_t>& items) {
    for (const auto& [id, count] : items) {
        const Maybe<ItemData> item = SysPluginData::GetItemData(id);
        // An ID without item data is passed over and the rest are still shown.
        if (!item || !m_ItemTemplate || !m_Grid) continue;
        const Ref<Node> entry = m_ItemTemplate->Clone(m_Grid->GetNode());
        PlaceUnder(entry, nullptr);
        // The clone is switched on explicitly, so the template itself can stay hidden.
        entry->SetActive(true);
        SetTextAt(entry, "LabelAmount", std::to_string(count));
        const int value = SysPluginData::GetItemResourceValue(id);
        // A value of 0 clears the label instead of showing "0".
        SetTextAt(entry, "LabelValue", value != 0 ? std::to_string(value) : std::string());
        if (const Ref<ui::Picture> icon = entry->Find<ui::Picture>("Icon")) {
            icon->SetTexture(engine::LoadBuiltIn<engine::Texture>(item->GetIconPath()));
        }
    }
    // Depends on the map passed in, not on how many entries could be made from it.
    ShowIfPresent(m_NoItemHint, items.empty());
    if (m_Grid) m_Grid->Reposition();
}

void BlockResource::SetTitle(bool centred, std::string_view title, std::string_view icon, uint32_t time,
                             const Maybe<UserMapInfo>& place) {
    BlockTitleRow::SetTitle(centred, title, icon, time);
    // Stored even when there is none, so after a reuse without a place a tap handler left from
    // before finds nothing and does nothing.
    m_Place = place;
    if (place && m_Title) ui::Listen(m_Title).click = {this, &BlockResource::OnTitleTap};
}

void BlockResource::OnTitleTap(Ref<Node>) {
    if (m_Place) ReportPlaces::GoTo(*m_Place);
}

// Slots stand for resource IDs by position, counted from 1: slot 0 shows ID 1, slot 4 shows ID 5.
// IDs beyond the last slot are not shown.
void BlockResource::SetResource(const OrderedMap<uint16_t, uint32_t>& resources,
                                const OrderedMap<uint16_t, uint32_t>* bonus) {
    for (std::size_t i = 0; i < m_Resource.size(); ++i) {
        const Ref<Node>& slot = m_Resource.at(i);
        if (!slot) continue;
        const auto found = resources.find(static_cast<uint16_t>(i + 1));
        const uint32_t amount = found == resources.end() ? 0 : found->second;
        // A resource that is missing and one with amount 0 look the same: the slot is hidden.
        slot->SetActive(amount > 0);
        const Ref<ui::Label> label = slot->FindInChildren<ui::Label>(true);
        if (amount == 0 || !label) continue;
        std::string text = Format::ValueFormat(static_cast<int>(amount));
        // The bonus is only added to a visible amount, as two formatted numbers joined by " + "; a
        // bonus for a resource whose own amount is 0 is not shown.
        if (bonus) {
            const auto extra = bonus->find(static_cast<uint16_t>(i + 1));
            if (extra != bonus->end() && extra->second > 0)
                text += " + " + Format::ValueFormat(static_cast<int>(extra->second));
        }
        label->SetText(text);
    }
    if (m_Grid) m_Grid->Reposition();
}

void BlockResource::ShowRedPoint(bool show) {
    if (m_RedPoint) m_RedPoint->SetEnabled(show);
}

void BlockSecRescource::SetResource(int count, const std::vector<uint32_t>& values) {
    if (!m_Resource.empty() && m_Resource.front()) {
        if (const Ref<ui::Sprite> sprite = m_Resource.front()->FindInChildren<ui::Sprite>(true)) {
            // The first slot's icon depends on the count alone: exactly 3 takes one sprite, any
            // other count the other.
            sprite->SetSprite(count == 3 ? "icon_item_1003" : "icon_item_1005");
        }
    }
    // Touches at most the first three slots. A slot needs both the count and a value to be shown:
    // count 3 with two values shows two slots and hides the third.
    for (int i = 0; i < 3 && i < static_cast<int>(m_Resource.size()); ++i) {
        const Ref<Node>& slot = m_Resource.at(i);
        if (!slot) continue;
        const bool shown = i < count && i < static_cast<int>(values.size());
        slot->SetActive(shown);
        if (!shown) continue;
        if (const Ref<ui::Label> label = slot->FindInChildren<ui::Label>(true))
            label->SetText(std::to_string(values.at(i)));
    }
    if (m_Grid) m_Grid->Reposition();
}
