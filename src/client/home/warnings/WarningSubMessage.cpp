/*
 * Fills and folds the part under a warning's row, which shows the march's ships, its resources or
 * a fixed note. SetParent hangs a part under its message, folded; SetData then reads the warning
 * through that parent, so it needs the parent first. Parts are reused, so SetData also has to
 * clear or hide what the last warning left. Reposition lays the table out only while the part is
 * visible.
 */
#include "client/home/warnings/WarningSubMessage.h"

#include <algorithm>

#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/home/SysPluginTech.h"
#include "client/home/warnings/EarlyWarningMessage.h"
#include "client/home/warnings/UI_EarlyWarning.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(WarningSubMessageTransport);
REGISTER_COMPONENT(WarningSubMessageResource);
REGISTER_COMPONENT(WarningSubMessageDispatching);

namespace {

constexpr TextId kDispatched{201000009};
constexpr float kFoldDrop = -45;
constexpr float kShipIconScale = 0.3f;

}  // namespace

// The base

void WarningSubMessage::ToggleActive() {
    // Flips the node's own flag, while IsActive below asks about the whole hierarchy: an unfolded
    // part under a hidden row counts as not active.
    GetNode()->SetActive(!GetNode()->IsActive());
}

void WarningSubMessage::Clear() {
    GetNode()->Destroy();
}

bool WarningSubMessage::IsActive() const {
    return GetNode()->IsActiveInHierarchy();
}

// The message must not be null, as its node is used at once.
void WarningSubMessage::SetParent(Ref<EarlyWarningMessage> message) {
    m_Parent = std::move(message);
    const Ref<Node> root = GetNode();
    root->SetParent(m_Parent->GetNode(), engine::Keep::Local);
    root->ResetTransform();
    // Set after ResetTransform, which would otherwise undo the drop below the row.
    root->SetLocalPosition({0, kFoldDrop, 0});
    root->SetActive(false);
}

// The pointer is borrowed from the parent's record, and is null without a parent or while the
// parent has no warning.
const EarlyWarning* WarningSubMessage::Warning() const {
    return m_Parent && m_Parent->Warning() ? m_Parent->Warning().Get() : nullptr;
}

// The ships

bool WarningSubMessageTransport::Before(const ShipCountData& a, const ShipCountData& b) {
    if (!a.shipData || !b.shipData) return false;
    if (a.shipData->m_Quality != b.shipData->m_Quality) return a.shipData->m_Quality > b.shipData->m_Quality;
    return a.shipData->m_LV > b.shipData->m_LV;
}

void WarningSubMessageTransport::SetData() {
    FindOnce(m_Table, GetNode(), "Table");
    const EarlyWarning* warning = Warning();
    if (!m_Table || !warning) return;
    const Ref<Node> table = m_Table->GetNode();
    // Counted before any row is cloned, for the hiding loop at the end.
    const int rows = table->ChildCount();
    const auto type = static_cast<EarlyWarningType>(warning->data.WarningType);
    const auto researched = [](int tech) { return !!SysPluginTech::GetPlayerTechInfoByTechID(tech); };
    // Exact counts are the default; an attack needs either of two techs for them and a rally needs
    // 12405. Without them, 4738 ships are shown as 4000.
    bool accurate = true;
    if (type == EarlyWarningType::ENCOUNTER_ATTACK) accurate = researched(12405) || researched(12205);
    if (type == EarlyWarningType::ENCOUNTER_RALLY) accurate = researched(12405);

    const EarlyWarningInfo& info = warning->info;
    std::vector<ShipCountData> ships;
    // Ids and counts come in parallel lists, so the shorter one sets the limit.
    for (size_t i = 0; i < std::min(info.ShipDataID.size(), info.ShipNum.size()); ++i) {
        if (Maybe<NewShipData> row = SysPluginData::GetNewShipData(info.ShipDataID[i]))
            ships.push_back({std::move(row), info.ShipNum[i]});
    }
    std::ranges::stable_sort(ships, &WarningSubMessageTransport::Before);

    int placed = 0;
    for (const ShipCountData& ship : ships) {
        // A skipped ship does not advance placed, so it leaves no gap in the table.
        if (ship.shipData->m_ID <= 0 || ship.Count <= 0) continue;
        Ref<Node> row;
        if (placed < table->ChildCount()) {
            row = table->ChildAt(placed);
        } else {
            // The first row is the pattern for new ones, so the table must hold at least one
            // child.
            row = table->ChildAt(0)->Clone(table);
            row->ResetTransform();
        }
        row->SetActive(true);
        SetTextAt(row, "LabelQuantity", std::to_string(accurate ? ship.Count : UI_EarlyWarning::GetNumber(ship.Count)));
        // The icon is loaded once per row and found by its name on later fills, so the name set
        // below must match this one.
        Ref<Node> icon = row->Find("IconShip");
        if (!icon) {
            if (const Ref<Node> shape = LoadPart("UI/IconShip/IconShip")) {
                icon = shape->Clone(row);
                icon->ResetTransform();
                icon->SetName("IconShip");
                icon->SetLocalScale(kShipIconScale);
            }
        }
        SetIconShip(ship.shipData->m_ID, icon, 1000);
        ++placed;
    }
    // Hides leftovers from an earlier fill: 5 rows and 3 ships hide rows 3 and 4, while 7 ships
    // add two rows and hide none.
    for (int i = placed; i < rows; ++i) table->ChildAt(i)->SetActive(false);
}

void WarningSubMessageTransport::SetIconShip(int shipID, const Ref<Node>& icon, int depth) {
    const Maybe<NewShipData> row = SysPluginData::GetNewShipData(shipID);
    if (!row || !icon) return;
    SetSpriteAt(icon, "Logo/Icon", row->m_UIStaticDisplay);
    const Ref<ui::Sprite> frame = icon->Find<ui::Sprite>("Quality/Frame");
    const Ref<ui::Sprite> level = icon->Find<ui::Sprite>("Quality/Level");
    if (frame) {
        // Quality 3 gives rank03_bg for the frame and rank03 for the level, which sits one depth
        // higher so that the frame does not cover it.
        frame->SetSprite(Format::Fill("rank{0:00}_bg", row->m_Quality));
        frame->SetActive(true);
        frame->SetDepth(depth);
    }
    if (level) {
        level->SetSprite(Format::Fill("rank{0:00}", row->m_Quality));
        level->SetActive(true);
        level->SetDepth(depth + 1);
    }
}

void WarningSubMessageTransport::Reposition() {
    if (m_Table && IsActive()) m_Table->Reposition();
}

// The resources

void WarningSubMessageResource::FindParts() {
    FindOnce(m_Table, GetNode(), "Table");
    // The labels are looked up once. A type whose label is absent stays out of the map, and
    // SetData then ignores it.
    if (!m_Table || !mResources.empty()) return;
    for (int type = 1; type <= 4; ++type) {
        if (const Ref<ui::Label> label = m_Table->GetNode()->Find<ui::Label>(Format::Fill("Icon0{0}/Labe", type)))
            mResources[type] = label;
    }
}

void WarningSubMessageResource::SetData() {
    FindParts();
    // Zeros go in before the early return, so a reused part never shows the last march's figures.
    // Types 1 and 3 with values 500 and 20 then read 500, 0, 20, 0.
    for (const auto& [type, label] : mResources) label->SetText("0");
    const EarlyWarning* warning = Warning();
    if (!warning || warning->info.Num == 0) return;
    const EarlyWarningInfo& info = warning->info;
    for (size_t i = 0; i < std::min(info.ResType.size(), info.ResValue.size()); ++i) {
        if (const auto found = mResources.find(info.ResType[i]); found != mResources.end())
            found->second->SetText(std::to_string(info.ResValue[i]));
    }
}

void WarningSubMessageResource::Reposition() {
    if (m_Table && IsActive()) m_Table->Reposition();
}

// The note

void WarningSubMessageDispatching::OnCreated() {
    m_Label = GetNode()->Find<ui::Label>("Labe");
    SetTextIfPresent(m_Label, Format::GetTextData(kDispatched));
}
