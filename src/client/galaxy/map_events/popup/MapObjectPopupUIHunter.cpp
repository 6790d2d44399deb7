/*
 * Fills in the card shown for a map object in the hunting ground and keeps two parts of it
 * current, a followed fleet's cell and a countdown. Nearly all setters of the pop-up find the
 * prefab's nodes themselves, so they need not wait for Open. One content node at a time is shown,
 * and buffs and rewards are handed on to the two smaller components. The two live parts each run
 * on a one-second repeating call, and disabling the pop-up ends both and forgets the fleet.
 */
#include "client/galaxy/map_events/popup/MapObjectPopupUIHunter.h"

#include <algorithm>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/map_events/MapObjectPopupUIManager.h"
#include "client/galaxy/marches/GalaxyMarchController.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/hints/HintLabelItem.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/icons/UIItemIcon.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/layout/Table.h"

namespace MapObjectPopupUI {

REGISTER_COMPONENT(PopupUIScrollView);
REGISTER_COMPONENT(PopupUIDropItemTable);
REGISTER_COMPONENT(MapObjectPopupUIHunter);

namespace {

constexpr std::string_view kPosition = "X:{0} Y:{1}";
constexpr float kHintWidth = 480;

std::string TwoDigits(int64_t value) {
    return fmt::format("{:02}", value);
}

}  // namespace

// The buff list

void PopupUIScrollView::Bind() {
    FindOnce(scrollViewItem, GetNode(), "Prefabs/Item");
    FindOnce(titleLabel, GetNode(), "Title");
    FindOnce(scrollViewTable, GetNode(), "ScrollView/Table");
    ShowIfPresent(scrollViewItem, false);
}

void PopupUIScrollView::SetTitle(const std::string& title) {
    Bind();
    SetTextIfPresent(titleLabel, title);
}

// A missing list leaves the rows as they are, while an empty one clears them, because the old rows
// are discarded only after the check.
void PopupUIScrollView::SetContent(const Maybe<OrderedTexts>& entries) {
    Bind();
    if (!entries || !scrollViewTable || !scrollViewItem) return;
    DiscardChildren(scrollViewTable->GetNode());
    std::vector<Ref<Node>> rows;
    for (size_t i = 0; i < entries->size(); ++i) {
        const Ref<Node> row = scrollViewItem->Clone(scrollViewTable->GetNode());
        PlaceUnder(row, nullptr);
        row->SetActive(true);
        rows.push_back(row);
    }
    scrollViewTable->Reposition();
    for (size_t i = 0; i < rows.size(); ++i) {
        // There is one row per entry in the same order, so index i fits both lists. The labels are
        // told apart by the order in which they are found: the first takes the name, the second
        // the description. A row with fewer than two is left as cloned.
        const std::vector<Ref<ui::Label>> labels = rows[i]->FindAllInChildren<ui::Label>(true);
        if (labels.size() < 2) continue;
        labels[0]->SetText(entries->at(i).first);
        labels[1]->SetText(entries->at(i).second);
    }
}

// The rewards

void PopupUIDropItemTable::Bind() {
    FindOnce(titleLabel, GetNode(), "Title");
    FindOnce(dropItemTable, GetNode(), "Table");
}

void PopupUIDropItemTable::SetTitle(const std::string& title) {
    Bind();
    SetTextIfPresent(titleLabel, title);
}

void PopupUIDropItemTable::SetContent(const Maybe<OrderedCounts>& entries) {
    Bind();
    if (!entries || !dropItemTable) return;
    // The slots are the table's own children and none are created here. All are hidden first, so
    // that a shorter list leaves no reward of the previous object in view. With 3 slots, 5 entries
    // fill the first 3, and 2 entries leave the third hidden.
    const std::vector<Ref<Node>> slots = dropItemTable->Children();
    for (const Ref<Node>& slot : slots) slot->SetActive(false);
    for (size_t i = 0; i < entries->size() && i < slots.size(); ++i) {
        slots[i]->SetActive(true);
        const auto [itemId, count] = entries->at(i);
        const Maybe<ItemData> item = SysPluginData::GetItemData(itemId);
        const Ref<UIItemIcon> icon = slots[i]->FindInChildren<UIItemIcon>(true);
        if (!item || !icon) continue;
        icon->SetUp();
        icon->SetItemData(item);
        icon->SetCount(count);
        // The handler holds its own copies of the item and the icon reference, because entries
        // belongs to the caller and may be gone by the time of the click.
        icon->SetClickEvent({icon.Get(), [item, icon] { OnClickItemIconShowHint(item, icon); }});
    }
}

void PopupUIDropItemTable::OnClickItemIconShowHint(const Maybe<ItemData>& itemData, const Ref<UIItemIcon>& itemIcon) {
    if (!itemData || !itemIcon || !PopWindowManager::instance || !PopWindowManager::instance->hintWindow) return;
    std::vector<Ref<Node>> lines;
    for (const std::string& text : {TableValueFormat::_TableValueFormat_ItemData_Name(itemData->m_ID),
                                    TableValueFormat::_TableValueFormat_ItemData_Description(itemData->m_ID)}) {
        if (const Ref<HintLabelItem> line = HintLabelItem::Create(text, kHintWidth)) {
            line->Label()->SetPivot(ui::Pivot::Left);
            line->GetNode()->SetActive(true);
            lines.push_back(line->GetNode());
        }
    }
    PopWindowManager::instance->hintWindow->PopUp(itemIcon->GetNode()->Position(), lines, ui::Pivot::Left, true);
}

// The pop-up

void MapObjectPopupUIHunter::Bind() {
    // The paths have to match the prefab. The setters check each part for null or go through the
    // IfPresent helpers, so a prefab may lack one.
    FindOnce(titleLabel, GetNode(), "Head/Title");
    FindOnce(positionLabel, GetNode(), "Head/Position");
    FindOnce(iconSprite, GetNode(), "Head/IconFrame/Icon");
    FindOnce(underIconLabel, GetNode(), "Head/UnderIcon");
    FindOnce(timeIcon, GetNode(), "Head/TimeIcon");
    FindOnce(timeLabel, GetNode(), "Head/Time");
    FindOnce(contentDescription, GetNode(), "Content/Description");
    FindOnce(contentBuffList, GetNode(), "Content/BuffList");
    FindOnce(contentDropItemList, GetNode(), "Content/DropItemList");
    FindOnce(oneButtonContainer, GetNode(), "Buttons/One");
    FindOnce(twoButtonsContainer, GetNode(), "Buttons/Two");
    FindOnce(underButtonLabel, GetNode(), "Buttons/UnderButton");
}

void MapObjectPopupUIHunter::Open() {
    Bind();
    SetActive(true);
    // Like the main map's action menu, the pop-up is off the window stack, so the back key closes it as a light one.
    UIManager::Instance().AddLightPopUp(GetNode(), {this, &MapObjectPopupUIHunter::Close});
}

void MapObjectPopupUIHunter::Close() {
    SetActive(false);
}

// The clean-up hangs on being disabled, not on Close, which only deactivates the pop-up. With the
// fleet reference cleared, a later opening does not start out following the previous march. The
// button commands stay, so ButtonCommands still returns the last ones set.
void MapObjectPopupUIHunter::OnDisabled() {
    m_ObjectToFollow = nullptr;
    m_TimeSeconds = 0;
    CancelAllCalls();
}

void MapObjectPopupUIHunter::SetTitle(const std::string& title) {
    Bind();
    SetTextIfPresent(titleLabel, title);
}

void MapObjectPopupUIHunter::SetPosition(int x, int y) {
    Bind();
    SetTextIfPresent(positionLabel, Format::Fill(kPosition, x, y));
}

// A null march changes nothing, so a fleet already followed stays followed. Bind is not called
// here: the position label has to be found already, by Open or another setter.
void MapObjectPopupUIHunter::SetFollowPositon(const Ref<GalaxyMarchController>& march) {
    if (!march) return;
    m_ObjectToFollow = march;
    // The id is taken before the first refresh, which compares against it; an id left from an
    // earlier march would close the card at once.
    m_FollowedMarchId = march->GetMarchObjectData().ID;
    // Without the cancel, following a second march while the first is shown would leave two
    // repeating calls running.
    CancelCall(&MapObjectPopupUIHunter::SetPositionByGalaxyMarchController);
    SetPositionByGalaxyMarchController();
    CallRepeating(1, 1, &MapObjectPopupUIHunter::SetPositionByGalaxyMarchController);
}

void MapObjectPopupUIHunter::SetPositionByGalaxyMarchController() {
    // WasSet tells a pop-up that follows nothing from one whose march object has gone since. The
    // first just returns; the second reads as null in the next test and closes the card.
    if (!m_ObjectToFollow.WasSet() || !GalaxyMain::instance) return;
    // A defeated or departed fleet takes its card with it: its Attack would send the player's fleet at empty space.
    if (!m_ObjectToFollow || !m_ObjectToFollow->GetNode()->IsActiveInHierarchy() ||
        m_ObjectToFollow->GetMarchObjectData().ID != m_FollowedMarchId) {
        return MapObjectPopupUIManager::ClosePopupUI();
    }
    const Vec3 position = m_ObjectToFollow->GetMarchPosition();
    const Vec2 cell =
        GalaxyMain::instance->PosToCoord(m_ObjectToFollow->GetMarchObjectData().map_id, Vec2{position.x, position.z});
    // PosToCoord's result is ten times finer than the cell shown. The cast drops the fraction and
    // the integer division the last digit: 1234.7 becomes 1234 and then 123. SetPosition, in
    // contrast, prints its arguments undivided.
    SetTextIfPresent(positionLabel,
                     Format::Fill(kPosition, static_cast<int>(cell.x) / 10, static_cast<int>(cell.y) / 10));
}

void MapObjectPopupUIHunter::SetIcon(const std::string& sprite) {
    Bind();
    if (!iconSprite) return;
    iconSprite->GetNode()->SetActive(true);
    iconSprite->SetSprite(sprite);
}

void MapObjectPopupUIHunter::SetTextUnderIcon(bool show, const std::string& text) {
    Bind();
    ShowIfPresent(underIconLabel, show);
    SetTextIfPresent(underIconLabel, text);
}

void MapObjectPopupUIHunter::SetTimeInfo(bool show, uint32_t seconds) {
    Bind();
    ShowIfPresent(timeLabel, show);
    ShowIfPresent(timeIcon, show);
    if (!show) return;
    m_TimeSeconds = seconds;
    CancelCall(&MapObjectPopupUIHunter::RepeatSetTimeText);
    RepeatSetTimeText();
    CallRepeating(1, 1, &MapObjectPopupUIHunter::RepeatSetTimeText);
}

void MapObjectPopupUIHunter::RepeatSetTimeText() {
    // The time left is worked out anew from the server's clock at each tick instead of being
    // counted down, so a late tick causes no drift. With 3725 seconds left the text is 01:02:05.
    // Hours do not wrap into days: 90000 seconds give 25:00:00.
    const int64_t left = static_cast<int64_t>(m_TimeSeconds) - SysPlugin::GetServerTime();
    SetTextIfPresent(timeLabel, Format::Fill("{0}:{1}:{2}", TwoDigits(left / 3600), TwoDigits(left % 3600 / 60),
                                             TwoDigits(left % 60)));
}

void MapObjectPopupUIHunter::SetButton(const Maybe<std::vector<Shared<MapObjectPopupCommandBase>>>& commands) {
    Bind();
    if (!commands) return;
    const size_t count = commands->size();
    if (count != 1 && count != 2) return;
    ShowIfPresent(twoButtonsContainer, count == 2);
    ShowIfPresent(oneButtonContainer, count == 1);
    // Stored before the container is looked at, so ButtonCommands reports the commands even when
    // the prefab has too few slots for them.
    m_ButtonCommand = *commands;
    const Ref<Node> container = count == 2 ? twoButtonsContainer : oneButtonContainer;
    if (!container) return;
    const std::vector<Ref<Node>> slots = container->Children();
    for (size_t n = 0; n < count && n < slots.size(); ++n) {
        const Ref<UniversalButton> button = slots[n]->FindInChildren<UniversalButton>(true);
        if (!button) continue;
        const Shared<MapObjectPopupCommandBase>& command = commands->at(n);
        button->SetUp(command->IsRed() ? ButtonEnum::RED : ButtonEnum::GREEN,
                      {Shared<IMapObjectPopupCommand>(command), &IMapObjectPopupCommand::Execute});
        button->ShowText(command->GetName());
    }
}

void MapObjectPopupUIHunter::SetTextUnderButton(bool show, const std::string& text) {
    Bind();
    ShowIfPresent(underButtonLabel, show);
    SetTextIfPresent(underButtonLabel, text);
}

// Keeps the three contents exclusive. If the prefab lacks the wanted one, shown is null and
// matches none of the nodes present, so the others are hidden and no content is seen.
void MapObjectPopupUIHunter::ShowContent(const Ref<Node>& shown) {
    for (const Ref<Node>& content : {contentDescription, contentBuffList, contentDropItemList}) {
        ShowIfPresent(content, content == shown);
    }
}

void MapObjectPopupUIHunter::SetDetailInfo(const std::string& text) {
    Bind();
    ShowContent(contentDescription);
    if (!contentDescription) return;
    if (const Ref<ui::Label> label = contentDescription->FindInChildren<ui::Label>(true)) label->SetText(text);
}

void MapObjectPopupUIHunter::SetListInfo(const std::string& title, const Maybe<OrderedTexts>& entries) {
    Bind();
    // Without entries the content already shown stays; an empty list does switch to the buff list,
    // with no rows.
    if (!entries) return;
    ShowContent(contentBuffList);
    if (const Ref<PopupUIScrollView> list =
            contentBuffList ? contentBuffList->GetComponent<PopupUIScrollView>() : nullptr) {
        list->SetTitle(title);
        list->SetContent(entries);
    }
}

void MapObjectPopupUIHunter::SetDropItemTabel(const std::string& title, const Maybe<OrderedCounts>& entries) {
    Bind();
    if (!entries) return;
    // The switch comes before the component lookup, so the previous content is hidden even when
    // there is no table to fill.
    ShowContent(contentDropItemList);
    const Ref<PopupUIDropItemTable> table =
        contentDropItemList ? contentDropItemList->GetComponent<PopupUIDropItemTable>() : nullptr;
    if (!table) return;
    table->SetTitle(title);
    table->SetContent(entries);
}

}  // namespace MapObjectPopupUI
