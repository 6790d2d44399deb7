/*
 * Shows one side's troops as a single table in which each troop row is followed by its ship rows.
 * Show resets the two pool counters through SetUp; GenerateItem then takes rows from the pools,
 * fills them and appends them to the table, so it has to run after Show. A troop row keeps the
 * nodes of its ship rows, switches them itself when tapped, and then calls back so that the window
 * lays the table out again. Clear hides the rows and moves them out of the table but keeps them in
 * the pools for the next filling.
 */
#include "client/mail/report_views/UI_MailTroopDetailsWindow.h"

#include "client/captains/HeroInfoMgr.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/fleet/formation/FormatInfoMgr.h"
#include "client/fleet/troops/UITroopInfoIconHero.h"
#include "client/mail/report_views/CaptainSlots.h"
#include "client/mail/window/UIMailMainMgr2.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/pages/UITitleBgCtrl.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/icons/IconShipCreater.h"
#include "platform/base/Checked.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(UI_MailTroopDetailsWindow, {"OnClose", &UI_MailTroopDetailsWindow::OnClose});
REGISTER_COMPONENT(UIMailTroopDetailExpandItem);
REGISTER_COMPONENT(UIMailTroopDetailSubItem);

namespace {

constexpr TextId kTitle = 201020012;
constexpr std::string_view kHeroTemplate = "UI/IconHero/IconHero";
constexpr int kDefaultQuality = 3;

struct Header {
    std::string_view path;
    TextId text;
};
// The order matters: SetUp raises each label it finds one step above the one before, from depth +
// 1 for Power to depth + 5 for Remaining when all five are there.
constexpr Header kHeaders[] = {{"Content/Header/Power", 101000031},
                               {"Content/Header/Dead", 204002008},
                               {"Content/Header/SeverelyWounded", 204002009},
                               {"Content/Header/SlightlyWounded", 204002010},
                               {"Content/Header/Remaining", 204002011}};

// Widened to 64 bits before formatting, so a count above the signed 32-bit limit, such as
// 3000000000, stays positive.
std::string Grouped(uint32_t value) {
    return Format::LongValueFormat(int64_t{value});
}

}  // namespace

// A troop's row

void UIMailTroopDetailExpandItem::FindParts() {
    FindOnce(m_PlayerNameLabel, GetNode(), "Name");
    FindOnce(m_PowerLabel, GetNode(), "Power");
    FindOnce(m_DeadLabel, GetNode(), "Dead");
    FindOnce(m_SeverelyWoundedLabel, GetNode(), "SeverelyWounded");
    FindOnce(m_SlightlyWoundedLabel, GetNode(), "SlightlyWounded");
    FindOnce(m_RemainingLabel, GetNode(), "Remaining");
    FindOnce(m_LeaderIcon, GetNode(), "Leader");
    FindOnce(m_HeroIconPos, GetNode(), "HeroIconPos");
    FindOnce(m_ExpandIcon, GetNode(), "ExpandBtn/Arrow");
}

// Runs each time the pool hands the row out, not just after cloning. The tap on the row itself has
// to be set again here, because ShowFoldable removes it from a troop without ships and the same
// row may next serve a troop that has some.
void UIMailTroopDetailExpandItem::SetUp() {
    FindParts();
    if (const Ref<Node> button = Find("ExpandBtn")) {
        ui::Listen(button).click = Action<Ref<Node>>(this, [this](Ref<Node>) { OnClickExpandBtn(); });
    }
    ui::Listen(GetNode()).click = {this, &UIMailTroopDetailExpandItem::OnClickRow};
}

// Judges by the nodes collected through AddSubItem, so calling it before the ship rows are added
// would make every troop look unfoldable.
void UIMailTroopDetailExpandItem::ShowFoldable() {
    const bool foldable = !m_SubItemObjList.empty();
    ShowIfPresent(Find("ExpandBtn"), foldable);
    if (!foldable) ui::Listen(GetNode()).click = nullptr;
}

// Reads the stored state, so data.isExpand must be up to date before the call: 90 degrees when
// unfolded, -90 when folded.
void UIMailTroopDetailExpandItem::TurnArrow() {
    if (m_ExpandIcon) m_ExpandIcon->SetLocalEuler({0, 0, data.isExpand ? 90.0F : -90.0F});
}

// Stores the data first, since TurnArrow and later taps work on the stored copy rather than on the
// argument.
void UIMailTroopDetailExpandItem::SetData(const Data& value) {
    data = value;
    SetTextIfPresent(m_PlayerNameLabel, data.playerName);
    SetTextIfPresent(m_PowerLabel, Grouped(data.power));
    SetTextIfPresent(m_DeadLabel, Grouped(data.dead));
    SetTextIfPresent(m_SeverelyWoundedLabel, Grouped(data.severelyWounded));
    SetTextIfPresent(m_SlightlyWoundedLabel, Grouped(data.slightlyWounded));
    SetTextIfPresent(m_RemainingLabel, Grouped(data.remaining));
    if (m_LeaderIcon) m_LeaderIcon->SetEnabled(data.isLeader);
    TurnArrow();
    SetHeroIcon(data.heroID);
}

void UIMailTroopDetailExpandItem::SetHeroIcon(int heroId) {
    // The icon is cloned once and stays with the pooled row; later calls only change its sprites.
    // If the template or its place is missing, the row goes without an icon.
    if (!m_IconHero && m_HeroIconPos) {
        if (const Ref<Node> source = LoadPart(kHeroTemplate)) {
            const Ref<Node> made = source->Clone(m_HeroIconPos);
            PlaceUnder(made, nullptr);
            made->SetActive(true);
            m_IconHero = made->GetComponent<UITroopInfoIconHero>();
            if (m_IconHero) m_IconHero->SetUp();
        }
    }
    if (!m_IconHero) return;
    const Shared<HeroInfoHeroData> own = HeroInfoMgr::Instance().GetHeroInfoHeroDataByID(heroId);
    // Takes the quality from HeroInfoMgr when it has data for this captain, otherwise 3. It is
    // used only if the captain's type row is found below.
    const int quality = own ? own->m_CaptainTypeData.m_Quality : kDefaultQuality;
    // Ids below 1 mean no captain and skip the lookup. A heroID of 0 therefore ends in the last
    // branch, with a grey background, a yellow frame and an empty icon name.
    const Maybe<CaptainTypeData> row = heroId >= 1 ? FormatInfoMgr::GetHeroTypeData(heroId) : Maybe<CaptainTypeData>();
    if (row) {
        m_IconHero->SetBgSpirte(quality);
        m_IconHero->SetFrameSprite(quality);
        m_IconHero->SetIcon(std::string(row->m_Portrait));
    } else {
        m_IconHero->SetBgSpirte(static_cast<int>(UITroopInfoIconHero::BgType::GRAY));
        m_IconHero->SetFrameSprite(static_cast<int>(UITroopInfoIconHero::FrameType::YELLOW));
        m_IconHero->SetIcon("");
    }
}

// Serves both the button and the row. The state flips before the arrow and the ship rows follow
// it, and the callback comes last, so the window repositions the table with the rows already shown
// or hidden.
void UIMailTroopDetailExpandItem::OnClickExpandBtn() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    data.isExpand = !data.isExpand;
    TurnArrow();
    for (const Ref<Node>& row : m_SubItemObjList) {
        if (row) row->SetActive(data.isExpand);
    }
    OnClickCallback(data.isExpand);
}

// A ship's row

void UIMailTroopDetailSubItem::Complete(Data& ship) {
    // With power 100, 20 slightly wounded, 10 severely wounded and 5 dead, 65 remain. The fields
    // are unsigned, so the three losses together must not exceed power.
    ship.remaining = ship.power - ship.slightlyWounded - ship.severelyWounded - ship.dead;
    const Maybe<NewShipData> row = SysPluginData::GetNewShipData(ship.shipID);
    ship.shipType = row ? row->m_ShipType : 0;
}

void UIMailTroopDetailSubItem::InitShipInfoItem() {
    FindOnce(m_PowerLabel, GetNode(), "Power");
    FindOnce(m_DeadLabel, GetNode(), "Dead");
    FindOnce(m_SeverelyWoundedLabel, GetNode(), "SeverelyWounded");
    FindOnce(m_SlightlyWoundedLabel, GetNode(), "SlightlyWounded");
    FindOnce(m_RemainingLabel, GetNode(), "Remaining");
    FindOnce(m_ShipLogoObj, GetNode(), "ShipLogo");
    FindOnce(m_IconBuilding, GetNode(), "IconBuilding");
    // A pooled row may have shown a building last time, so this icon starts hidden and SetShipIcon
    // shows it again where needed.
    ShowIfPresent(m_IconBuilding, false);
    // The ship icon is built once per row. On reuse the sprites found below are still held, so
    // there is nothing more to do.
    if (m_IconShipObj || !m_ShipLogoObj) return;
    m_IconShipObj = IconShipCreater::Create(m_ShipLogoObj, 1);
    if (!m_IconShipObj) return;
    m_LogoIcon = m_IconShipObj->Find<ui::Sprite>("Logo/Icon");
    m_QualityFrame = m_IconShipObj->Find<ui::Sprite>("Quality/Frame");
    m_QualityLevel = m_IconShipObj->Find<ui::Sprite>("Quality/Level");
}

void UIMailTroopDetailSubItem::SetData(const Data& value) {
    data = value;
    // Relies on shipType, which Complete fills in; data that skipped Complete keeps type 0 and is
    // treated as an ordinary ship.
    const bool building = data.shipType == kDefenceBuilding;
    SetTextIfPresent(m_PowerLabel, Grouped(data.power));
    SetTextIfPresent(m_DeadLabel, Grouped(data.dead));
    SetTextIfPresent(m_RemainingLabel, Grouped(data.remaining));
    // A building shows a dash instead of 0 here, as wounded counts do not apply to it.
    SetTextIfPresent(m_SeverelyWoundedLabel, building ? "-" : Grouped(data.severelyWounded));
    SetTextIfPresent(m_SlightlyWoundedLabel, building ? "-" : Grouped(data.slightlyWounded));
    SetShipIcon(data.shipID, data.shipType);
}

void UIMailTroopDetailSubItem::SetShipIcon(int shipId, int shipType) {
    const Maybe<NewShipData> row = SysPluginData::GetNewShipData(shipId);
    if (!row) return;
    if (shipType == kDefenceBuilding) {
        // An empty display name in the table falls back to the defence hub sprite. Both the logo
        // and the building icon get the sprite, but only the building icon is left visible.
        const std::string logo(row->m_UIStaticDisplay);
        if (m_LogoIcon) m_LogoIcon->SetSprite(logo.empty() ? "mail_icon_DefenseHub2" : logo);
        if (const Ref<ui::Sprite> building = m_IconBuilding ? m_IconBuilding->GetComponent<ui::Sprite>() : nullptr) {
            building->SetSprite(logo.empty() ? "mail_icon_DefenseHub2" : logo);
        }
        ShowIfPresent(m_ShipLogoObj, false);
        ShowIfPresent(m_IconBuilding, true);
        return;
    }
    ShowIfPresent(m_IconBuilding, false);
    ShowIfPresent(m_ShipLogoObj, true);
    if (m_IconShipObj) IconShipCreater::SetIconShip(shipId, m_IconShipObj);
    // The quality is written with two digits, so quality 3 gives "rank03_bg" for the frame and
    // "rank03" for the level.
    if (m_QualityFrame) m_QualityFrame->SetSprite(engine::Compose("rank{0:00}_bg", row->m_Quality));
    if (m_QualityLevel) m_QualityLevel->SetSprite(engine::Compose("rank{0:00}", row->m_Quality));
}

// The window

void UI_MailTroopDetailsWindow::Show() {
    UIManager::Instance().ShowUI(GetNode(), {});
    SetUp();
    PlayTweenWindow();
}

void UI_MailTroopDetailsWindow::SetUp() {
    TweenWindow::SetUp();
    // Starts both pools from their first row again. Calling SetUp after rows were generated would
    // hand the same rows out a second time.
    m_ExpandIdx = 0;
    m_SubItemIdx = 0;
    // Depth is worked out from the mail window's node if there is one, otherwise from this
    // window's own. The panel, the header labels and the scroll view are all placed relative to
    // it.
    const Ref<Node> mail = UIMailMainMgr2::instance ? UIMailMainMgr2::instance->GetNode() : GetNode();
    const int depth = CaptainSlots::TopPanelDepth(mail);
    if (const Ref<ui::Panel> panel = GetComponent<ui::Panel>()) panel->SetDepth(depth);
    if (m_TitleCtrl) {
        m_TitleCtrl->SetUp();
        m_TitleCtrl->SetTitleText(Format::GetTextData(kTitle));
        m_TitleCtrl->RegisterOnClickBackBtnCallback({});
        m_TitleCtrl->RegisterOnClickCloseBtnCallback({this, &UI_MailTroopDetailsWindow::Close});
    }
    int step = 1;
    for (const Header& header : kHeaders) {
        const Ref<ui::Label> label = Find<ui::Label>(header.path);
        if (!label) continue;
        label->SetText(Format::GetTextData(header.text));
        label->SetDepth(depth + step++);
    }
    // 16 leaves room above the header labels, which reach depth + 5 at most.
    if (m_ScrollView && m_ScrollView->GetPanel()) m_ScrollView->GetPanel()->SetDepth(depth + 16);
}

// Hands out the next pooled row and clones the template only when the pool has run out. With three
// rows pooled after Clear, the first three calls reuse them and the fourth clones. A clone lacking
// the component still takes up a slot as null, which is why loops over the list check for it.
Ref<UIMailTroopDetailExpandItem> UI_MailTroopDetailsWindow::GetExpandItemObject() {
    if (m_ExpandIdx >= engine::Count(m_ExpandList)) {
        if (!m_ExpandItem) return {};
        m_ExpandList.push_back(
            m_ExpandItem->Clone(m_ExpandItem->Parent())->GetComponent<UIMailTroopDetailExpandItem>());
    }
    const Ref<UIMailTroopDetailExpandItem> row = m_ExpandList.at(m_ExpandIdx++);
    if (!row) return {};
    row->SetActive(true);
    row->SetUp();
    return row;
}

// Works like GetExpandItemObject, but the counter runs on across troops: if the first troop took
// four ship rows, the next troop starts with the fifth.
Ref<UIMailTroopDetailSubItem> UI_MailTroopDetailsWindow::GetSubItemObject() {
    if (m_SubItemIdx >= engine::Count(m_SubItemList)) {
        if (!m_SubItem) return {};
        m_SubItemList.push_back(m_SubItem->Clone(m_SubItem->Parent())->GetComponent<UIMailTroopDetailSubItem>());
    }
    const Ref<UIMailTroopDetailSubItem> row = m_SubItemList.at(m_SubItemIdx++);
    if (!row) return {};
    row->SetActive(true);
    row->InitShipInfoItem();
    return row;
}

void UI_MailTroopDetailsWindow::GenerateItem(const UIMailTroopDetailExpandItem::Data& value,
                                             const std::vector<UIMailTroopDetailSubItem::Data>& ships) {
    const Ref<UIMailTroopDetailExpandItem> row = GetExpandItemObject();
    if (!row || !m_Table) return;
    PlaceUnder(row->GetNode(), m_Table->GetNode());
    // Moves the row to the end of the table, so the order of calls is the order on screen and each
    // ship row lands below its troop.
    row->GetNode()->SetSiblingIndex(m_Table->GetNode()->ChildCount() - 1);
    row->SetData(value);
    row->OnClickCallback = {this, &UI_MailTroopDetailsWindow::OnRowFolded};
    // Drops the nodes left from the row's last use; otherwise a tap would also switch ship rows
    // that now belong to another troop.
    row->ClearSubItems();
    for (const UIMailTroopDetailSubItem::Data& ship : ships) {
        const Ref<UIMailTroopDetailSubItem> shipRow = GetSubItemObject();
        if (!shipRow) continue;
        PlaceUnder(shipRow->GetNode(), m_Table->GetNode());
        shipRow->GetNode()->SetSiblingIndex(m_Table->GetNode()->ChildCount() - 1);
        shipRow->SetData(ship);
        // GetSubItemObject has just activated the row, so it is hidden again here when the troop
        // starts folded.
        shipRow->SetActive(value.isExpand);
        row->AddSubItem(shipRow->GetNode());
    }
    row->ShowFoldable();
    RepositionScrollView(true);
}

// GenerateItem passes true to bring the list back to its start, while folding passes false so that
// the player's scroll position is not reset.
void UI_MailTroopDetailsWindow::RepositionScrollView(bool isResetScrollView) {
    if (m_Table) m_Table->Reposition();
    if (isResetScrollView && m_ScrollView) m_ScrollView->ResetPosition();
}

void UI_MailTroopDetailsWindow::Clear() {
    m_ExpandIdx = 0;
    m_SubItemIdx = 0;
    // Rows are parked under the scroll view's node, outside the table, so they no longer count
    // among its children when new rows are appended.
    const Ref<Node> home = m_ScrollView ? m_ScrollView->GetNode() : GetNode();
    for (const Ref<UIMailTroopDetailExpandItem>& row : m_ExpandList) {
        if (!row) continue;
        row->SetActive(false);
        row->GetNode()->SetParent(home, engine::Keep::Local);
        row->ClearSubItems();
    }
    for (const Ref<UIMailTroopDetailSubItem>& row : m_SubItemList) {
        if (!row) continue;
        row->SetActive(false);
        row->GetNode()->SetParent(home, engine::Keep::Local);
    }
}

void UI_MailTroopDetailsWindow::Close() {
    // Returns the rows to the pools before hiding, so the next opening begins with an empty table.
    Clear();
    UIManager::Instance().HideUI(GetNode());
    TweenWindow::OnClose();
    SetActive(false);
}

void UI_MailTroopDetailsWindow::OnClose() {
    TweenWindow::OnClose();
    Close();
}

std::vector<Ref<UIMailTroopDetailExpandItem>> UI_MailTroopDetailsWindow::ShownRows() const {
    std::vector<Ref<UIMailTroopDetailExpandItem>> rows;
    // m_ExpandIdx counts the rows handed out since the last reset; pooled rows beyond it are left
    // over from a longer list and are not included.
    for (int i = 0; i < m_ExpandIdx && i < engine::Count(m_ExpandList); ++i) rows.push_back(m_ExpandList.at(i));
    return rows;
}
