/*
 * Fills and runs the window that confirms moving the base to another map. ShowMovePlayer stores
 * the caller's entries and fills the labels, icons and buttons from the amounts held at that
 * moment; the click handlers then call one of the entries and close the window by unloading its
 * scene. The number of move items held picks the pair of buttons on show: cancel and confirm with
 * at least one, the two purchase buttons with none. FindParts has to run before anything is
 * written to the nodes.
 */
#include "client/galaxy/move/GalaxyUIChangeServerConfirm.h"

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/icons/UI_ItemIcon_Old.h"
#include "core_api/enums/ResourceType.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(GalaxyUIChangeServerConfirm);

namespace {

constexpr TextId kPosition{100001002};
constexpr TextId kLimit{900939};
constexpr TextId kCount{900948};
constexpr TextId kStarsShort{900398};
constexpr TextId kCancel{100004002};
constexpr TextId kConfirm{102002001};
constexpr TextId kBuy{900936};
// These texts do not depend on the move, so FindParts writes them once, behind bInit.
constexpr std::pair<std::string_view, TextId> kFixedTexts[] = {
    {"Window/WindowFrame/TitleLabel", TextId{900938}},
    {"Window/WindowFrame/Position/DescriptionLabel", TextId{900931}},
    {"Window/WindowFrame/PVPWarning/DescriptionLabel", TextId{900932}},
    {"Window/WindowFrame/CheckLimit/Warning_on/TipLabel", TextId{900964}},
    {"Window/WindowFrame/CheckLimit/Warning_off/TipLabel", TextId{900965}},
};
constexpr std::string_view kButtons = "Window/WindowFrame/Table_Button/";
constexpr float kItemIconSize = 0.45f;
constexpr int kCloseSound = 1006;

int Amount(int kind) {
    return SysPluginResource::Instance()->GetResourceValue(kind);
}

}  // namespace

// Entry i / 2 of `amounts` belongs to the pair that starts at i. With limits {1, 500, 2, 300} and
// amounts {500, 299} the result is {1}: 500 reaches its limit, 299 stays below. A last kind
// without a limit is skipped, and so is a pair without an amount.
std::vector<int> GalaxyUIChangeServerConfirm::KindsOverLimit(const std::vector<int>& limits,
                                                             const std::vector<int>& amounts) {
    std::vector<int> over;
    for (size_t i = 0; i + 1 < limits.size(); i += 2) {
        if (i / 2 < amounts.size() && amounts[i / 2] >= limits[i + 1]) over.push_back(limits[i]);
    }
    return over;
}

// A count of 3 gives "3/1". A count of 0 is wrapped in the red colour code and "[-]", which ends
// the colour before the slash.
std::string GalaxyUIChangeServerConfirm::ItemCountText(int count) {
    return count < 1 ? Format::Fill("{0}{1}{2}/{3}", Format::GetResRedColorCode(), count, "[-]", 1)
                     : Format::Fill("{0}/1", count);
}

void GalaxyUIChangeServerConfirm::OnCreated() {
    FindParts();
}

// Runs from OnCreated and again from each ShowMovePlayer, so the window can be filled whichever
// comes first. The tests keep what was already found.
void GalaxyUIChangeServerConfirm::FindParts() {
    const std::string frame = "Window/WindowFrame/";
    if (!labelMovePos) labelMovePos = Child<ui::Label>(frame + "Position/PositionLabel");
    if (!labelResLimitValue) labelResLimitValue = Child<ui::Label>(frame + "CheckLimit/DescriptionLabel");
    if (!obj_ResOver) obj_ResOver = Child(frame + "CheckLimit/Warning_on");
    if (!obj_ResNotOver) obj_ResNotOver = Child(frame + "CheckLimit/Warning_off");
    for (int i = 0; i < 3; ++i) {
        if (!listResOverIcon.at(i)) {
            listResOverIcon.at(i) =
                Child<ui::Sprite>(Format::Fill("{0}CheckLimit/Warning_on/Table/Icon_Res0{1}", frame, i + 1));
        }
    }
    // The icon is a clone, not a part of the template. Without this test each call would put one
    // more icon under Root_Item.
    if (!iconItem) {
        const Ref<Node> copy = UI_ItemIcon_Old::GetOrig()->Clone(Child(frame + "Root_Item"));
        iconItem = copy->GetOrAddComponent<UI_ItemIcon_Old>();
        iconItem->SetUp(HintWindowDirection::HORIZONTAL_1);
    }
    if (!labelItemName) labelItemName = Child<ui::Label>(frame + "LabelItemName");
    if (!labelItemNum) labelItemNum = Child<ui::Label>(frame + "LabelNum");
    const std::string buttons(kButtons);
    if (!btn_Cancel) btn_Cancel = Child(buttons + "Button_Cancel");
    if (!btn_Confirm) btn_Confirm = Child(buttons + "Button_Confirm");
    if (!btn_Buy_Credit) btn_Buy_Credit = Child(buttons + "Button_Credit");
    if (!btn_Buy_Star) btn_Buy_Star = Child(buttons + "Button_Star");
    if (!labelPriceCredit) labelPriceCredit = btn_Buy_Credit->Child<ui::Label>("Res/Label");
    if (!labelPriceStar) labelPriceStar = btn_Buy_Star->Child<ui::Label>("Res/Label");
    ui::Listen(btn_Cancel).click = {this, &GalaxyUIChangeServerConfirm::Close};
    ui::Listen(Child(frame + "CloseButton")).click = {this, &GalaxyUIChangeServerConfirm::Close};
    ui::Listen(btn_Confirm).click = {this, &GalaxyUIChangeServerConfirm::OnConfirm};
    ui::Listen(btn_Buy_Credit).click = {this, &GalaxyUIChangeServerConfirm::OnBuyCredit};
    ui::Listen(btn_Buy_Star).click = {this, &GalaxyUIChangeServerConfirm::OnBuyStar};
    btn_Cancel->Child<ui::Label>("Label")->SetText(Format::GetTextData(kCancel));
    btn_Confirm->Child<ui::Label>("Label")->SetText(Format::GetTextData(kConfirm));
    btn_Buy_Credit->Child<ui::Label>("Label")->SetText(Format::GetTextData(kBuy));
    btn_Buy_Star->Child<ui::Label>("Label")->SetText(Format::GetTextData(kBuy));
    // What stands above this line is repeated on each call; the fixed texts below are not.
    if (bInit) return;
    bInit = true;
    for (const auto& [path, text] : kFixedTexts) Child<ui::Label>(path)->SetText(Format::GetTextData(text));
}

void GalaxyUIChangeServerConfirm::ShowMovePlayer(int itemID, int mapID, int mapX, int mapY,
                                                 std::vector<EventObject> listEvent) {
    FindParts();
    _event = std::move(listEvent);
    labelMovePos->SetText(Format::Text(kPosition, mapID, mapX, mapY));

    const std::vector<int> limits = SysPluginGalaxy::GetCrossMapMoveLimitRes();
    std::vector<int> amounts;
    // Uses the same loop bound as KindsOverLimit, so that amounts and pairs stay in step even when
    // the list has an odd length.
    for (size_t i = 0; i + 1 < limits.size(); i += 2) amounts.push_back(Amount(limits[i]));
    // The label shows the limit of the first pair, or "0" when there is no complete pair.
    labelResLimitValue->SetText(Format::Text(kLimit, limits.size() >= 2 ? Format::ValueFormat(limits[1]) : "0"));
    const std::vector<int> over = KindsOverLimit(limits, amounts);
    obj_ResOver->SetActive(!over.empty());
    obj_ResNotOver->SetActive(over.empty());
    // There are three icons. With two kinds over the limit, icons 0 and 1 show them and icon 2 is
    // hidden; from a fourth kind on, nothing more is shown.
    for (size_t i = 0; i < listResOverIcon.size(); ++i) {
        listResOverIcon[i]->SetActive(i < over.size());
        if (i < over.size()) listResOverIcon[i]->SetSprite(ResourceType::GetSpriteName(over[i]));
    }

    iconItem->SetItemData(SysPluginData::GetItemData(itemID), 0, kItemIconSize, true, false, true);
    labelItemName->SetText(TableValueFormat::_TableValueFormat_ItemData_Name(itemID));
    // The same lookup serves resources and items, so the item's id is passed as the kind.
    const int count = Amount(itemID);
    labelItemNum->SetText(Format::Fill("{0} {1}", Format::GetTextData(kCount), ItemCountText(count)));
    btn_Cancel->SetActive(count > 0);
    btn_Confirm->SetActive(count > 0);
    btn_Buy_Credit->SetActive(count < 1);
    btn_Buy_Star->SetActive(count < 1);
    // Both entries are read here, entry 1 for credits and entry 0 for stars, so a shorter list
    // leaves the prices untouched.
    if (_event.size() >= 2) {
        DressPurchase(btn_Buy_Credit, labelPriceCredit, _event[1]);
        DressPurchase(btn_Buy_Star, labelPriceStar, _event[0]);
    }
}

// Colours a purchase button by whether its price can be paid. An amount equal to the price is
// enough. The button stays clickable when grey; the handlers decide what a click does.
void GalaxyUIChangeServerConfirm::DressPurchase(Ref<Node> button, Ref<ui::Label> price, const EventObject& entry) {
    const bool enough = Amount(entry.param_1) >= entry.param_2;
    if (const Ref<ui::Sprite> face = button->GetComponent<ui::Sprite>())
        face->SetSprite(enough ? "btn_green" : "btn_gray");
    button->Child<ui::Sprite>("Res/Icon")->SetSprite(ResourceType::GetSpriteName(entry.param_1));
    price->SetText(Format::ValueFormat(entry.param_2));
    price->SetColor(enough ? Format::GetResTypeColor(entry.param_1) : Format::GetResRedColor());
}

void GalaxyUIChangeServerConfirm::Close() {
    if (SoundMgr::instance) SoundMgr::SoundPlay(kCloseSound);
    if (FlowMgr::instance) FlowMgr::instance->UnLoadScene(Scene::ChangeServer);
}

// Entry 0 is enough here, while the purchase handlers want both entries. The entry is called
// before Close, because Close unloads the scene this window lives in.
void GalaxyUIChangeServerConfirm::OnConfirm() {
    if (!_event.empty() && _event[0].call) _event[0].call(0);
    Close();
}

void GalaxyUIChangeServerConfirm::OnBuyCredit() {
    if (_event.size() >= 2 && _event[1].call) _event[1].call(0);
    Close();
}

void GalaxyUIChangeServerConfirm::OnBuyStar() {
    if (_event.size() < 2 || !_event[0].call) return;
    // When stars are short, the message appears and the window stays open, with entry 0 not
    // called.
    if (Amount(_event[0].param_1) < _event[0].param_2) return Msg::Show(kStarsShort);
    _event[0].call(0);
    Close();
}
