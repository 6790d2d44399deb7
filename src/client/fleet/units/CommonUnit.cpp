/*
 * Fills and tints one card for either a ship stack or a captain. Init has to come first, since it
 * binds the child nodes that the setters write to; a layout call then stores the unit type and id,
 * on which the status looks and the click callbacks depend. After that, two things steer the look:
 * the state kept by SetStatusByState, and the lock set by SetBlock, which makes ResetStatus leave
 * the card alone. Looks such as SetIdle and SetSelfUsed paint over each other without touching the
 * kept state, so ResetStatus can bring it back.
 */
#include "client/fleet/units/CommonUnit.h"

#include <array>

#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/records/ShipInstancePlugin.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/LevelMarks.h"
#include "client/ui/widgets/Taps.h"
#include "core_api/records/CaptainRecords.h"
#include "core_api/records/ShipRecords.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Listener.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/scrolling/DragRelay.h"

REGISTER_COMPONENT(CommonUnit);

namespace {

constexpr TextId kInUse{609};
constexpr Vec2 kShipPicture{140, 140};
constexpr Vec2 kCaptainPicture{224, 120};
constexpr float OriginBotPos = -74;
constexpr float SelectedBotPos = -69;
constexpr int kLevelsPerRank = 10;

constexpr std::string_view white_col = "#FFFFFF";
constexpr std::string_view icon_lock_col = "#4d4d4d";
constexpr std::string_view icon_select_col = "#acffa3";
constexpr std::string_view icon_battle_col = "#ff5b5b";
constexpr std::string_view kAmountColor = "#ffffff";
constexpr std::string_view kNoneLeftColor = "#ff5f2e";

/// The level's colour and the name's, by title type.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kTitleColors{{
    {"#ffae00", "#e9ffff"},
    {"#6c6c6c", "#6c6c6c"},
    {"#000000", "#000000"},
}};

// The '#' is cut off before parsing, and text that fails to parse ends up the same as text without
// one.
Color HtmlColor(std::string_view text) {
    return text.starts_with('#') ? Color::Parse(text.substr(1)).value_or(Color::Clear()) : Color::Clear();
}

}  // namespace

void CommonUnit::Init() {
    UnitName = Child<ui::Label>("Name");
    Level = Child<ui::Label>("Level");
    Img = Child<ui::Sprite>("Img");
    New = Child("New");
    SelectedTop = Child<ui::ProgressBar>("Selected/SelectedTopBar");
    SelectedBot = Child("Selected/SelectedBot");
    outline = Child("outline");
    Btn_Unit = Child("Btn");
    // May be null, so SetDragScollview checks it before use.
    Drag_ScrollView = Find<ui::DragRelay>("Btn");
    Status = Child("Status");
    Status_Used = Child("Status/Used");
    Status_Label = Child<ui::Label>("Status/Used/Label");
    Status_Icon = Child<ui::Sprite>("Status/CenterIcon");
    Rank_bg = Child<ui::Sprite>("Rank/Rank_bg");
    Rank_img = Child<ui::Sprite>("Rank/Rank_img");
    Ship_Page = Child("ShipPage");
    Amount = Child<ui::Label>("ShipPage/Amount");
    Dominance_Count = Child<ui::Label>("ShipPage/Dominance_Count");

    New->SetActive(false);
    Status_Label->SetText(Format::GetTextData(kInUse));
    ui::Listen(Child("btn_info")).click = {this, &CommonUnit::InfoClick};
    ui::Listen(Btn_Unit).click = {this, &CommonUnit::UnitClick};
}

// The id is read at the tap, so a card laid out again for another unit reports the new one without
// rebinding the listener.
void CommonUnit::InfoClick() {
    Taps::PlayConfirm();
    _infoclick(_InsID);
}

void CommonUnit::UnitClick() {
    Taps::PlayConfirm();
    _unitclick(_InsID);
}

// Common start of both layouts. The type is stored here because the status looks and SetUnBlock
// branch on it. The status plate and the new mark are hidden so that a reused card shows neither
// from its last unit; the lock and the kept state are not reset.
void CommonUnit::BeginLayout(UnitType type, int id, Vec2 pictureSize) {
    _unittype = type;
    _InsID = id;
    Ship_Page->SetActive(type == UnitType::Ship);
    Status->SetActive(false);
    New->SetActive(false);
    Img->SetSize(pictureSize);
}

void CommonUnit::SetLayoutByByShipInstancePlugin(const ShipInstancePlugin& stack) {
    BeginLayout(UnitType::Ship, stack.m_ID, kShipPicture);
    const ShipData ship = *SysPluginData::GetShipData(stack.m_DataID);
    SetName(Format::GetTextData(ship.m_NameID));
    SetAmount(stack.m_CurrNum);
    SetLevel(ship.m_LV);
    SetRankSprite(UnitType::Ship, SysPluginShip::GetShipQualityByDataID(stack.m_DataID));
    SetShipImg(ship.m_UIStaticDisplay);
    SetDominance(ship.m_Tonnage);
}

void CommonUnit::SetLayoutByCaptainInstance(const CaptainInstance& captain) {
    BeginLayout(UnitType::Captain, captain.m_DataID, kCaptainPicture);
    // Two lookups: the captain's own row gives the level and rank, and the type it points to gives
    // the name and portrait. Both must exist, as the results are dereferenced at once.
    const CaptainData row = *SysPluginData::GetCaptainData(captain.m_DataID);
    const CaptainTypeData type = *SysPluginData::GetCaptainTypeData(row.m_CaptainType);
    SetName(Format::GetTextData(type.m_NameID));
    SetCaptainImg(type.m_Portrait);
    SetLevel(row.m_Lv);
    SetRankSprite(UnitType::Captain, row.m_Rank);
}

std::string CommonUnit::GetName() const {
    return UnitName->Text();
}

void CommonUnit::SetName(std::string_view name) {
    UnitName->SetText(name);
}

// The number is kept as well as shown, because SetUnBlock tests it. A count of 12 reads "x12".
void CommonUnit::SetAmount(int n) {
    m_Amount = n;
    Amount->SetText(Format::Fill("x{0}", n));
    SetLabelColorByHtml(Amount, n == 0 ? kNoneLeftColor : kAmountColor);
}

void CommonUnit::SetUnShowAmount() {
    Amount->SetActive(false);
}

// A level divisible by ten shows the top mark in place of its number: 20 % 10 is 0 and takes the
// mark, while 23 is formatted with the whole 23.
void CommonUnit::SetLevel(int lv) {
    Level->SetText(lv % kLevelsPerRank == 0 ? Format::GetTextData(LevelMarks::kTopLevelMark)
                                            : Format::Text(LevelMarks::kLevelMark, lv));
}

void CommonUnit::SetDominance(int tonnage) {
    Dominance_Count->SetText(std::to_string(tonnage));
}

void CommonUnit::SetRankSprite(UnitType type, int rank) {
    if (type == UnitType::Ship) {
        // Padded to two digits to match the sprite names: rank 3 gives "03", hence "rank03_bg" and
        // "rank03".
        const std::string number = Format::Fill("{0:00}", rank);
        Rank_bg->SetSprite(Format::Fill("rank{0}_bg", number));
        Rank_img->SetSprite(Format::Fill("rank{0}", number));
    } else {
        // Captains share one background and only the icon follows the rank. A rank without data
        // takes the icon name of an empty record.
        Rank_bg->SetSprite("rank_bg_gray");
        Rank_img->SetSprite(SysPluginCaptain::GetRankData(rank).Or({}).m_IconName);
    }
}

void CommonUnit::SetShipImg(std::string_view sprite) {
    // Ships and captains are drawn by the same sprite, so the atlas is switched before the name is
    // set.
    Img->SetAtlas(ShipAtlas);
    Img->SetSprite(sprite);
}

void CommonUnit::SetCaptainImg(std::string_view sprite) {
    Img->SetAtlas(CaptainAtlas);
    Img->SetSprite(sprite);
}

void CommonUnit::SetUnitTopLabel(UnitTitleType type) {
    // The type is the index, so the rows of the table must keep the order of UnitTitleType; at()
    // throws for a value beyond them.
    const auto& [level, name] = kTitleColors.at(static_cast<size_t>(type));
    SetLabelColorByHtml(Level, level);
    SetLabelColorByHtml(UnitName, name);
}

void CommonUnit::SetLabelColorByHtml(const Ref<ui::Label>& label, std::string_view color) {
    label->SetColor(HtmlColor(color));
}

void CommonUnit::SetSpriteColorByHtml(const Ref<ui::Sprite>& sprite, std::string_view color) {
    sprite->SetColor(HtmlColor(color));
}

// A value outside the three states is still stored, but leaves the look as it was.
void CommonUnit::SetStatusByState(int p) {
    _state = p;
    switch (p) {
        case kIdle: return SetIdle();
        case kUsedElsewhere: return SetOtherUsed();
        case kInBattle: return SetBattled();
        default: return;
    }
}

void CommonUnit::SetIdle() {
    Status->SetActive(false);
    SetSpriteColorByHtml(Img, white_col);
    SetUnitTopLabel(UnitTitleType::Normal);
}

// Leaves the title colours alone, unlike the other looks. Only a captain gets the plate with the
// in-use text.
void CommonUnit::SetOtherUsed() {
    Status->SetActive(_unittype == UnitType::Captain);
    Status_Used->SetActive(true);
    Status_Icon->SetActive(false);
    SetSpriteColorByHtml(Img, white_col);
}

void CommonUnit::SetBattled() {
    ShowTaken("icon_attack", icon_battle_col);
}

void CommonUnit::SetSelfUsed() {
    ShowTaken("icon_900404", icon_select_col);
}

// The text and the icon share one plate, so one is switched off as the other goes on. A ship gets
// no plate; the darkened picture and grey titles are its only sign.
void CommonUnit::ShowTaken(std::string_view icon, std::string_view color) {
    Status->SetActive(_unittype == UnitType::Captain);
    Status_Used->SetActive(false);
    Status_Icon->SetActive(true);
    Status_Icon->SetSprite(icon);
    SetSpriteColorByHtml(Status_Icon, color);
    SetSpriteColorByHtml(Img, icon_lock_col);
    SetUnitTopLabel(UnitTitleType::Gray);
}

void CommonUnit::ResetStatus() {
    if (isLock) return;
    // The troop flag wins over the kept state: a captain in battle who belongs to the edited troop
    // looks idle, while GetState still returns kInBattle.
    incurrenttroop ? SetIdle() : SetStatusByState(_state);
}

void CommonUnit::SetBlock() {
    SetSelfUsed();
    isLock = true;
}

void CommonUnit::SetUnBlock() {
    // The type test is needed because a captain's layout sets no amount, so 0 there does not mean
    // that none is left. Returning here leaves both the lock and the look unchanged.
    if (_unittype == UnitType::Ship && m_Amount == 0) return;
    SetIdle();
    isLock = false;
}

// A locked card only loses its outline. An unlocked one, unless it is a ship stack with none left,
// first goes idle, which restores the title colours that SetOtherUsed does not set, and then takes
// the look of its state.
void CommonUnit::SetUnDraging() {
    if (!isLock) SetUnBlock();
    outline->SetActive(false);
    ResetStatus();
}

void CommonUnit::SetDragScollview(bool enabled) {
    if (Drag_ScrollView) Drag_ScrollView->SetEnabled(enabled);
}

void CommonUnit::PlaySelection(int type, bool selected) {
    using engine::Tween;
    constexpr int kAxisY = 1;
    const float filled = selected ? 1 : 0;
    SelectedTop->direction = type == 0 ? ui::ProgressBar::Direction::Right : ui::ProgressBar::Direction::Left;
    // Stops a selection still running, so that two animations do not write to the same bar and
    // node.
    m_Selection.Kill();
    // Bar and bottom piece move together. Selecting fills the bar from 0 to 1 and moves the piece
    // to -69; unselecting runs from 1 to 0 and back to -74.
    m_Selection =
        Tween::Sequence()
            .Then(
                Tween::Value(1 - filled, filled, AnimDuration, {SelectedTop, &ui::ProgressBar::SetValue}).Eased(_ease))
            .With(Tween::MoveLocalAxis(SelectedBot, kAxisY, selected ? SelectedBotPos : OriginBotPos, AnimDuration)
                      .Eased(_ease));
}
