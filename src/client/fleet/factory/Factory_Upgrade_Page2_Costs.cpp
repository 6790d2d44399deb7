/*
 * Works out what the blueprint selected on the first page needs before its level or class can be
 * raised, paints that into the rows of one grid, and sends the order. CheckAll is the entry: it
 * refreshes the held buildings and technologies, resets the allow flags and hands over to the
 * level or class check. Those fill the rows, let _SetWorking take running jobs into account and
 * then light the two buttons. The tap handlers read the flags left by the last CheckAll. SendStart
 * passes the order on, and _DLL_Check receives its answer.
 */
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SequenceTimer.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginNet.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/fleet/SysPluginDrawingTech.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/core_bridge/facades/home/SysPluginTech.h"
#include "client/fleet/factory/FactoryPages.h"
#include "client/fleet/factory/Factory_Upgrade_Main.h"
#include "client/fleet/factory/Factory_Upgrade_Page1.h"
#include "client/fleet/factory/Factory_Upgrade_Page2.h"
#include "client/home/MyHome.h"
#include "client/home/camera/AutoCamera.h"
#include "client/shop/PopSpeedup.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/dialogs/CreditConfirmWindow.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/LevelMarks.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/ButtonEnum.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "client/ui/widgets/icons/LoadIcon.h"
#include "core_api/enums/DrawingType.h"
#include "core_api/enums/ResourceType.h"
#include "core_api/enums/SequenceType.h"
#include "core_api/records/HomeRecords.h"
#include "core_api/records/ShipRecords.h"
#include "core_api/records/TechRecords.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/Grid.h"

namespace {

using Mode = Factory_Upgrade_Main::UI_Mode;

constexpr TextId kFailed{955000177};
// ShowCostRows puts the texts of kShortOpen and kShortClose in square brackets before and after a
// held amount that is too small.
constexpr TextId kInstant{100004008}, kShortOpen{100001992}, kShortClose{100001991}, kNotMet{199000001},
    kLevelBusy{900705}, kClassBusy{203179014}, kUnlocking{670}, kResearching{268}, kRaisingClass{203160011};
// _DLL_Check takes kSuccess as the one reply that means the order went through. kCostEntries sizes
// the type and amount arrays of both cost checks, and ShowCostRows limits the reported count to
// that size.
constexpr int kSuccess = 53, kCostEntries = 6;
/// The building type of the research centre, where the technologies that a blueprint needs are researched.
constexpr int kResearchCentre = 104;
// How many successive ids make up one block for each kind of requirement. The size given to
// AnyInBlock must fit the kind of id, because it decides where the search ends.
constexpr int kBuildingBlock = 50, kTechBlock = 10, kDrawingBlock = 10;

// A free function, so that the callback SendStart leaves with the wait refers to no page object.
void BackToNormal() {
    Factory_Upgrade_Main::SetMode(Mode::MODE_NORMAL);
}

/// Whether any id of a block of rows, from `id` to the end of its block, is in the list.
bool AnyInBlock(const std::vector<int>& list, int id, int block) {
    // For id 103 in blocks of 10 this is 103 + 10 - 3 = 110, so a held id from 103 to 110 meets
    // the requirement while 102 does not.
    const int last = id + block - id % block;
    return std::ranges::any_of(list, [&](int held) { return held >= id && held <= last; });
}

}  // namespace

// Ties the scene's rows to _Condition_Mod and hides them. It has to run before the first CheckAll,
// which works on those row nodes and on the two colours read here.
void Factory_Upgrade_Page2::SetUpConditions() {
    _Grid = Child<ui::Grid>("Upgrade_window/Condition/Scroll View/Grid");
    const std::vector<Ref<Node>> rows = _Grid->GetNode()->Children();
    for (size_t i = 0; i < _Condition_Mod.size() && i < rows.size(); ++i) {
        _Condition_Mod.at(i) = rows.at(i);
        // Adding the button components here lets ShowRequirement and ShowCostRows fetch them with
        // plain GetComponent when they set the tap handlers.
        rows.at(i)->Child("Add_btn")->GetOrAddComponent<ui::Button>();
        rows.at(i)->Child("GO_btn")->GetOrAddComponent<ui::Button>();
        rows.at(i)->SetActive(false);
    }
    // The scene holds the two text colours in its first two rows: the first for a met requirement,
    // the second for an unmet one. They must be read before ShowRequirement recolours the labels,
    // or a painted colour would be taken for the scene's own.
    _Condition_1 = _Condition_Mod.at(0)->Child<ui::Label>("Condition_Name")->GetColor();
    _Condition_2 = _Condition_Mod.at(1)->Child<ui::Label>("Condition_Name")->GetColor();
}

// Gives both buttons their look and their tap handlers. The button components added here are the
// ones that _SetWorking later fetches to swap those handlers.
void Factory_Upgrade_Page2::SetUpButtons() {
    SingleLineButton_Btn_Ruby = Child<SingleLineButton>("Upgrade_window/Condition/Btn_Credit/SingleLineButton");
    factory_pages::SetUpCreditButton(SingleLineButton_Btn_Ruby, Format::GetTextData(kInstant));
    SingleLineButton_Btn_Ruby->GetNode()->GetOrAddComponent<ui::Button>()->onClick.Set(
        {this, &Factory_Upgrade_Page2::OnClickRuby});
    SingleLineButton_Btn_Res = Child<SingleLineButton>("Upgrade_window/Condition/Btn_Resource/SingleLineButton");
    SingleLineButton_Btn_Res->SetUp();
    SingleLineButton_Btn_Res->SetMode(ButtonEnum::TEXT);
    // Grey until a cost check has found that the raise may start.
    SingleLineButton_Btn_Res->SetStatus(ButtonEnum::GRAY);
    SingleLineButton_Btn_Res->GetNode()->GetOrAddComponent<ui::Button>()->onClick.Set(
        {this, &Factory_Upgrade_Page2::OnClickRes});
}

// Receives the ids of the buildings without an object of its own, so it goes through _instance and
// drops the answer when no page is there. The ids are copied because a span does not own what it
// points to.
void Factory_Upgrade_Page2::BuildingList_CallBack(std::span<const int> ids) {
    if (!_instance) return;
    _instance->_BuildingList.assign(ids.begin(), ids.end());
}

// Builds the list anew on each call. An index that yields no technology is passed over, so the
// list can be shorter than the reported count.
void Factory_Upgrade_Page2::Get_TechList() {
    _TechList.clear();
    for (int i = 0; i < SysPluginTech::GetPlayerTechInfoCount(); ++i) {
        if (const Maybe<TechInfo> tech = SysPluginTech::GetPlayerTechInfoByIndex(i)) _TechList.push_back(tech->ID);
    }
}

bool Factory_Upgrade_Page2::BuildingCheck(int id) const {
    return AnyInBlock(_BuildingList, id, kBuildingBlock);
}

bool Factory_Upgrade_Page2::TechCheck(int id) const {
    return AnyInBlock(_TechList, id, kTechBlock);
}

// Tests a required blueprint against the first page's list, from the required id to the end of its
// block. For id 103, any listed key from 104 to 110 is enough whatever its state, as it stands for
// a later step, while 103 itself counts only at LV_MAX. Without the first page nothing can be
// looked up and the requirement is unmet.
bool Factory_Upgrade_Page2::DrawingTechCheck(int id) const {
    const Ref<Factory_Upgrade_Page1> page = Factory_Upgrade_Page1::_instance;
    if (!page) return false;
    const int base = id - id % kDrawingBlock;
    for (int key = id; key <= base + kDrawingBlock; ++key) {
        const auto found = page->_DrawingTechList.find(key);
        if (found == page->_DrawingTechList.end()) continue;
        // When the id is a multiple of the block size, the first half of this test is off, and
        // each key found has to be at LV_MAX.
        if ((id % kDrawingBlock != 0 && key > id) || found->second == DrawingState::LV_MAX) return true;
    }
    return false;
}

// Rebuilds the whole page from scratch. The steps depend on their order: the lists must be fresh
// before requirements are tested, and the flags must be true beforehand because the checks only
// ever lower them.
void Factory_Upgrade_Page2::CheckAll() {
    // Popups and waits call this as well, so it may run while the page is hidden; it then leaves
    // flags and rows as they were.
    if (!IsActiveInHierarchy()) return;
    // The buildings and technologies as they are now: one raised while the scene was open meets its requirement.
    SysPluginHome::GetAllBuildDataID(CoreCallback<&Factory_Upgrade_Page2::BuildingList_CallBack>);
    Get_TechList();
    bAllow = bAllow_Res = bAllow_Item = true;
    SingleLineButton_Btn_Res->SetStatus(ButtonEnum::GRAY);
    SingleLineButton_Btn_Ruby->SetStatus(ButtonEnum::GRAY);
    // All rows start hidden and without icons, because the next blueprint may need fewer rows or
    // other icons than the last one did.
    for (const Ref<Node>& row : _Condition_Mod) {
        row->SetActive(false);
        for (const std::string_view icon : {"Icon", "Icon_Ship", "Icon_Weapon"}) ShowAt(row, icon, false);
    }
    SingleLineButton_Btn_Ruby->SetIconNumber("0");
    SingleLineButton_Btn_Res->SetRightText(Format::SecondsFormat_WithString(0));
    // Function 2 is the class page; any other value is treated as the level page.
    Factory_Upgrade_Main::Function() == 2 ? Check_Class() : Check_Lv();
    // The grid is laid out last, once it is settled which rows are shown.
    _Grid->Reposition();
}

void Factory_Upgrade_Page2::Check_Lv() {
    // At the top level there is nothing left to pay for, so the rows stay hidden and the buttons
    // grey, as CheckAll set them.
    if (Factory_Upgrade_Page1::Selection().m_state != DrawingState::LV_MAX) LV_UP_CostCheck();
}

void Factory_Upgrade_Page2::Check_Class() {
    // A blueprint of top quality likewise gets no rows and keeps the grey buttons.
    if (!SysPluginDrawingTech::IsQualityTop(Factory_Upgrade_Page1::SelectedIdOfLivePage())) ClassUP_CostCheck();
}

// Paints one requirement into the next free row and lowers bAllow when it is unmet. The row
// counter is shared with the caller and moves on only when a row was really used, so requirements
// and costs follow each other without gaps. An empty action means that there is no place to send
// the player, and the GO button stays hidden.
void Factory_Upgrade_Page2::ShowRequirement(size_t& row, int id, bool met, std::string_view name, Action<> go) {
    // The grid has room for seven rows; what does not fit is still tested.
    if (row >= _Condition_Mod.size()) {
        if (!met) bAllow = false;
        return;
    }
    const Ref<Node> node = _Condition_Mod.at(row++);
    node->SetActive(true);
    const Ref<ui::Label> label = node->Child<ui::Label>("Condition_Name");
    // The row may have been painted as unmet for another blueprint, so its colour and both buttons
    // are put back first.
    label->SetColor(_Condition_1);
    ShowAt(node, "GO_btn", false);
    ShowAt(node, "Add_btn", false);
    SetSpriteAt(node, "Status", met ? "condition_y" : "condition_n");
    if (!met) {
        if (go) {
            ShowAt(node, "GO_btn", true);
            node->Child("GO_btn")->GetComponent<ui::Button>()->onClick.Set(std::move(go));
            SoundMgr::ButtonSoundPlay(node->Child("GO_btn"), SoundMgr::ConfirmBtnClick);
        }
        label->SetColor(_Condition_2);
        bAllow = false;
    }
    label->SetText(name);
    (void)id;
}

// Fills the grid for a level raise: buildings, technologies, other blueprints, then costs, all
// counting on the same row. The order at the end matters: ShowCostRows and _SetWorking settle
// bAllow_Item, bAllow and m_Startable, which the lighting of the buttons reads.
void Factory_Upgrade_Page2::LV_UP_CostCheck() {
    const Maybe<DrawingData> drawing = SysPluginData::GetDrawingData(Factory_Upgrade_Page1::SelectedIdOfLivePage());
    if (!drawing) return;
    size_t row = 0;
    for (const int id : drawing->m_FrontBuildID) {
        // Ids of zero or less are unused places in the requirement list.
        if (id <= 0) continue;
        const Maybe<BuildData> building = SysPluginHome::GetBuildData(id);
        const std::string name = building ? Format::Text(LevelMarks::kNamedLevel,
                                                         Format::GetTextData(building->m_NameID), building->m_BuildLV)
                                          : Format::Fill("null TechData({0})", id);
        // ShowRequirement moves the counter on, so the row's position is kept for setting the icon
        // afterwards. If the grid was full, no row was painted and the position lies past the end,
        // which the size test below catches.
        const size_t at = row;
        // The id is captured by value because the tap comes long after this loop has ended.
        ShowRequirement(row, id, BuildingCheck(id), name, {this, [this, id] { OnClick_Go_Btn(id); }});
        if (at < _Condition_Mod.size() && building) {
            ShowAt(_Condition_Mod.at(at), "Icon", true);
            SetSpriteAt(_Condition_Mod.at(at), "Icon", "icon_con_building");
        }
    }
    for (const int id : drawing->m_FrontTechID) {
        if (id <= 0) continue;
        const Maybe<TechData> tech = SysPluginTech::GetTechDataByID(id);
        const std::string name =
            tech ? Format::Text(LevelMarks::kNamedLevel, Format::GetTextData(tech->m_NameID), tech->m_LV)
                 : Format::Fill("null TechData({0})", id);
        // The GO button of each technology leads to the research centre, whichever technology is
        // missing.
        ShowRequirement(row, id, TechCheck(id), name, {this, [] { GoToBuildingType(kResearchCentre); }});
    }
    for (const int id : drawing->m_FrontDrawID) {
        if (id <= 0) continue;
        const Maybe<DrawingData> other = SysPluginData::GetDrawingData(id);
        const std::string name =
            other ? Format::Text(LevelMarks::kNamedLevel, Format::GetTextData(other->m_NameID), other->m_LV)
                  : Format::Fill("null drawingdata({0})", id);
        const size_t at = row;
        // There is no building to go to for another blueprint, so no action is passed and an unmet
        // row shows no GO button.
        ShowRequirement(row, id, DrawingTechCheck(id), name, nullptr);
        if (at >= _Condition_Mod.size() || !other) continue;
        // The blueprint's type decides which table m_SearchID points into, and so which of the two
        // icon nodes is shown.
        if (other->m_Type == DrawingType::DRAWING_MODULE) {
            ShowAt(_Condition_Mod.at(at), "Icon_Weapon", true);
            LoadIcon::LoadSprite(_Condition_Mod.at(at)->Child("Icon_Weapon"),
                                 SysPluginData::GetModuleData(other->m_SearchID).Or({}).m_IconName);
        } else if (other->m_Type == DrawingType::DRAWING_SHIP) {
            ShowAt(_Condition_Mod.at(at), "Icon_Ship", true);
            LoadIcon::LoadSprite(_Condition_Mod.at(at)->Child("Icon_Ship"),
                                 SysPluginData::GetShipData(other->m_SearchID).Or({}).m_UIStaticDisplay);
        }
    }
    std::array<int, kCostEntries> types{}, amounts{};
    int count = 0;
    SysPluginDrawingTech::GetDrawingRes(Factory_Upgrade_Page1::SelectedIdOfLivePage(), count, types, amounts);
    ShowCostRows(row, types, amounts, count);
    // bAllow goes in by reference: a running job lowers it even when each requirement is met.
    _SetWorking(bAllow);
    _needCreditCost = SysPluginDrawingTech::GetDrawingTechResearchSpeedDoneCost(drawing->m_ID);
    UpdateImmediatelyDoneBtn();
    SingleLineButton_Btn_Res->SetRightText(
        Format::SecondsFormat_WithString(SysPluginDrawingTech::GetDrawingTechResearchTime(drawing->m_ID)));
    // Only bAllow and bAllow_Item count here. When just an ordinary resource is short the button
    // is still blue, and OnClickRes answers the tap with the message for unmet requirements.
    if (bAllow && bAllow_Item) SingleLineButton_Btn_Res->SetStatus(ButtonEnum::BLUE);
}

// The class counterpart of LV_UP_CostCheck. It looks the blueprint up by the table id of the
// selection and shows costs only, starting from the first row.
void Factory_Upgrade_Page2::ClassUP_CostCheck() {
    const Maybe<DrawingData> drawing = SysPluginData::GetDrawingData(Factory_Upgrade_Page1::Selection().m_tableID);
    if (!drawing) return;
    // No buildings, technologies or blueprints are tested for a class raise, so this starts out
    // true and only a running job can lower it.
    bool allow = true;
    std::array<int, kCostEntries> types{}, amounts{};
    int count = 0;
    // Without a cost answer nothing is painted and the buttons keep the grey given by CheckAll.
    if (!SysPluginDrawingTech::GetUpQualityRes(drawing->m_ID, count, types, amounts)) return;
    size_t row = 0;
    ShowCostRows(row, types, amounts, count);
    _SetWorking(allow);
    _needCreditCost = SysPluginDrawingTech::GetDrawingTechUpQualitySpeedDoneCost(drawing->m_ID);
    UpdateImmediatelyDoneBtn();
    SingleLineButton_Btn_Res->SetRightText(
        Format::SecondsFormat_WithString(SysPluginDrawingTech::GetDrawingTechUpQualityTime(drawing->m_ID)));
    if (allow && bAllow_Item) SingleLineButton_Btn_Res->SetStatus(ButtonEnum::BLUE);
}

// Adds one row for each cost and lowers the flags for what is short. An ordinary resource lowers
// bAllow_Res alone, while an item lowers bAllow_Item too; that difference lets Instant start
// without the resources but not without the items.
void Factory_Upgrade_Page2::ShowCostRows(size_t& row, std::span<const int> types, std::span<const int> amounts,
                                         int count) {
    // The reported count is held between zero and the array size, so that a larger or negative
    // count cannot lead the loop outside the arrays.
    for (int i = 0; i < std::clamp(count, 0, static_cast<int>(types.size())); ++i) {
        const int type = types[i], need = amounts[i];
        if (type <= 0) continue;
        const std::string icon = ResourceType::GetSpriteName(type);
        // Nothing but the icon name tells an item from an ordinary resource: items share one
        // static icon.
        const bool item = icon == ResourceType::ResItemStaticIconName;
        const int held = SysPluginResource::Instance()->GetResourceValue(type);
        const bool short_ = held < need;
        if (short_) {
            bAllow_Res = false;
            if (item) bAllow_Item = false;
        }
        // The flags above are settled before this test, so a cost that finds no free row still
        // holds the start back.
        if (row >= _Condition_Mod.size()) continue;
        const Ref<Node> node = _Condition_Mod.at(row++);
        node->SetActive(true);
        ShowAt(node, "GO_btn", false);
        ShowAt(node, "Icon", true);
        SetSpriteAt(node, "Icon", icon);
        const Ref<ui::Label> label = node->Child<ui::Label>("Condition_Name");
        const std::string itemName = item ? TableValueFormat::_TableValueFormat_ItemData_Name(type) : std::string();
        if (short_) {
            // Only ordinary resources can be topped up from here; an item row gets no Add button.
            ShowAt(node, "Add_btn", !item);
            SetSpriteAt(node, "Status", "condition_n");
            // Only the held amount stands between the two markup texts. With 300 held and 500
            // needed, the 300 is marked and "/500" follows unmarked.
            const std::string amount =
                Format::Fill("[{0}]{1}[{2}]/{3}", Format::GetTextData(kShortOpen), Format::ValueFormat(held),
                             Format::GetTextData(kShortClose), Format::ValueFormat(need));
            label->SetText(item ? engine::Concat(itemName, " ", amount) : amount);
            if (!item) {
                node->Child("Add_btn")->GetComponent<ui::Button>()->onClick.Set(
                    {this, [this, type, need] { OnClickAddResource(type, need); }});
                SoundMgr::ButtonSoundPlay(node->Child("Add_btn"), SoundMgr::ConfirmBtnClick);
            }
        } else {
            ShowAt(node, "Add_btn", false);
            SetSpriteAt(node, "Status", "condition_y");
            label->SetColor(_Condition_1);
            const std::string amount = Format::Fill("{0}/{1}", Format::ValueFormat(held), Format::ValueFormat(need));
            label->SetText(item ? engine::Concat(itemName, " ", amount) : amount);
        }
        ShowAt(node, "Texture", false);
    }
}

// Brings running jobs into the page: it picks the panel to show, lowers allow while any level or
// class job runs, and binds the buttons to match. It must come before UpdateImmediatelyDoneBtn,
// which reads the m_Startable stored here.
void Factory_Upgrade_Page2::_SetWorking(bool& allow) {
    const Ref<Factory_Upgrade_Page1> page = Factory_Upgrade_Page1::_instance;
    _Obj_Condition->SetActive(true);
    const bool levelRuns = static_cast<bool>(SysPluginSequence::GetSequenceData(Factory_Upgrade_Main::LevelQueue()));
    const bool classRuns = static_cast<bool>(SysPluginSequence::GetSequenceData(Factory_Upgrade_Main::ClassQueue()));
    const int procing = page ? page->Procing_ID : 0;
    if (levelRuns) {
        if (Factory_Upgrade_Main::Function() == 1) {
            // The working panel replaces the conditions only for the blueprint that is being
            // worked on; any other selection still shows its own requirements.
            const bool mine = procing == Factory_Upgrade_Page1::SelectedIdOfLivePage();
            _Obj_Working->SetActive(mine);
            _Obj_Condition->SetActive(!mine);
        }
        // This stands outside the page test, so a level job blocks the start on the class page
        // too, and for every blueprint. The class job below does the same for the level page.
        allow = false;
    }
    if (classRuns) {
        if (Factory_Upgrade_Main::Function() == 2 && procing == Factory_Upgrade_Page1::Selection().m_tableID) {
            _Obj_Working->SetActive(true);
            _Obj_Condition->SetActive(false);
        }
        allow = false;
    }
    if (levelRuns && page && page->_DrawingTechList.contains(procing)) {
        _Label_Working->SetText(Format::GetTextData(
            page->_DrawingTechList.at(procing) == DrawingState::UNLOCK_READY ? kUnlocking : kResearching));
    }
    // Coming after the level text, this one wins when both queues are busy.
    if (classRuns) _Label_Working->SetText(Format::GetTextData(kRaisingClass));
    m_Startable = allow;
    const auto bind = [](const Ref<SingleLineButton>& button, Action<> action) {
        button->GetNode()->GetComponent<ui::Button>()->onClick.Set(std::move(action));
    };
    // Grey buttons still take taps; they go to ShowBusying, which tells the player why nothing
    // starts. Both branches bind both buttons, so a handler from an earlier state does not linger.
    if (!allow) {
        SingleLineButton_Btn_Res->SetStatus(ButtonEnum::GRAY);
        SingleLineButton_Btn_Ruby->SetStatus(ButtonEnum::GRAY);
        bind(SingleLineButton_Btn_Res, {this, &Factory_Upgrade_Page2::ShowBusying});
        bind(SingleLineButton_Btn_Ruby, {this, &Factory_Upgrade_Page2::ShowBusying});
    } else {
        bind(SingleLineButton_Btn_Res, {this, &Factory_Upgrade_Page2::OnClickRes});
        bind(SingleLineButton_Btn_Ruby, {this, &Factory_Upgrade_Page2::OnClickRuby});
    }
}

// Relies on _needCreditCost, bAllow_Item and m_Startable being up to date. A price of zero counts
// as not affordable, so the button stays grey. With a price of 200 and 150 credits held it is grey
// as well; with 250 held it turns green if items and queues allow it.
void Factory_Upgrade_Page2::UpdateImmediatelyDoneBtn() {
    // The price reads red only when the credits fall short; the button is green only when a tap would start.
    const bool credits =
        _needCreditCost > 0 && SysPluginResource::Instance()->GetResourceValue(ResourceType::CREDIT) >= _needCreditCost;
    SingleLineButton_Btn_Ruby->SetStatus(credits && bAllow_Item && m_Startable ? ButtonEnum::GREEN : ButtonEnum::GRAY);
    SingleLineButton_Btn_Ruby->SetIconNumber(Format::ValueFormat(_needCreditCost));
    SingleLineButton_Btn_Ruby->IsIconNumberEnough(credits);
}

void Factory_Upgrade_Page2::ShowBusying() {
    // With both queues busy, the level message is the one shown.
    if (SysPluginSequence::GetSequenceData(Factory_Upgrade_Main::LevelQueue())) return Msg::Show(kLevelBusy);
    if (SysPluginSequence::GetSequenceData(Factory_Upgrade_Main::ClassQueue())) return Msg::Show(kClassBusy);
    // No job runs, so a requirement is what holds the start back.
    Msg::Show(kNotMet);
}

// Starts the raise for resources. It needs all three flags, where OnClickRuby does without
// bAllow_Res.
void Factory_Upgrade_Page2::OnClickRes() {
    if (SysPluginSequence::GetSequenceData(Factory_Upgrade_Main::LevelQueue())) Msg::Show(kLevelBusy);
    if (SysPluginSequence::GetSequenceData(Factory_Upgrade_Main::ClassQueue())) Msg::Show(kClassBusy);
    if (!bAllow || !bAllow_Res || !bAllow_Item) return Msg::Show(kNotMet);
    // A mode other than normal means that an order from this window is on its way; a second tap is
    // dropped until the answer or the end of the wait brings the mode back.
    if (Factory_Upgrade_Main::Mode() != Mode::MODE_NORMAL || SysPluginNet::CommandUnderWay()) return;
    // Grey as the finger came down, while an order waited, Upgrade orders nothing, though the wait ended meanwhile.
    if (SingleLineButton_Btn_Res && SingleLineButton_Btn_Res->PressedGrey()) return;
    SendStart(false);
}

// Starts the raise at once for credits, after a confirmation. Missing ordinary resources do not
// stop it, but missing items do.
void Factory_Upgrade_Page2::OnClickRuby() {
    if (SysPluginSequence::GetSequenceData(Factory_Upgrade_Main::LevelQueue())) Msg::Show(kLevelBusy);
    if (SysPluginSequence::GetSequenceData(Factory_Upgrade_Main::ClassQueue())) Msg::Show(kClassBusy);
    if (!bAllow || !bAllow_Item) return Msg::Show(kNotMet);
    if (Factory_Upgrade_Main::Mode() != Mode::MODE_NORMAL || SysPluginNet::CommandUnderWay()) return;
    // The price is asked for again at the tap instead of being taken from _needCreditCost, which
    // dates from the last CheckAll. The class and level pages have separate prices and use
    // different ids.
    const int price =
        Factory_Upgrade_Main::Function() == 2
            ? SysPluginDrawingTech::GetDrawingTechUpQualitySpeedDoneCost(Factory_Upgrade_Page1::Selection().m_tableID)
            : SysPluginDrawingTech::GetDrawingTechResearchSpeedDoneCost(Factory_Upgrade_Page1::SelectedIdOfLivePage());
    // Grey as the finger came down, while an order waited, Instant asks no payment, though a refusal lit it meanwhile;
    // grey for want of credits, it offers them.
    const bool paid = SysPluginResource::Instance()->GetResourceValue(ResourceType::CREDIT) >= price;
    if (paid && SingleLineButton_Btn_Ruby && SingleLineButton_Btn_Ruby->PressedGrey()) return;
    CreditConfirmWindow::ShowWindow(ResourceType::CREDIT, price, {this, &Factory_Upgrade_Page2::ConfirmUse},
                                    CreditConfirmWindow::kSpend, CreditConfirmWindow::kShortBy);
}

void Factory_Upgrade_Page2::ConfirmUse(int) {
    SendStart(true);
    _CreateByRuby = true;
}

// Sends the order for either page. The reply callback, the mode and the wait are set up before the
// call, so that an answer finds them in place. If the call reports that nothing was sent, no
// answer will come, so those steps are undone here and the page is worked out again.
void Factory_Upgrade_Page2::SendStart(bool byCredits) {
    SysPluginDrawingTech::Instance()->ReplyCall.Set({this, &Factory_Upgrade_Page2::_DLL_Check});
    Factory_Upgrade_Main::SetMode(Mode::MODE_SEND_REQ);
    // This raise's veil running out gives the page back, and a yard's order waiting under it its own page.
    Factory_Upgrade_Main::Waits().OnRunOut(Action<>(&BackToNormal));
    Factory_Upgrade_Main::Waits().Start(true);
    const bool sent =
        Factory_Upgrade_Main::Function() == 2
            ? SysPluginDrawingTech::DrawingTechUpQuality(Factory_Upgrade_Page1::Selection().m_tableID, byCredits)
            : SysPluginDrawingTech::DrawingTechResearch(Factory_Upgrade_Page1::SelectedIdOfLivePage(), byCredits);
    if (sent) return;
    // Another order still waits for its answer: this one went nowhere, and the page takes it again once that is in.
    Factory_Upgrade_Main::Waits().End();
    BackToNormal();
    _CreateByRuby = false;
    CheckAll();
}

void Factory_Upgrade_Page2::OnFrame() {
    // While the order waits for its answer, past the moment that the wait notice goes, the page takes no other.
    factory_pages::ShowOrderWaits(m_ShownWaiting, {SingleLineButton_Btn_Res, SingleLineButton_Btn_Ruby},
                                  {this, &Factory_Upgrade_Page2::CheckAll});
}

// Takes the answer to SendStart's order. The mode returns to normal on either outcome, so that a
// refused order can be tried again; only a refusal shows the failure message.
void Factory_Upgrade_Page2::_DLL_Check(int result) {
    Factory_Upgrade_Main::SetMode(Mode::MODE_NORMAL);
    // The cast drops what Start returns, since this function returns nothing.
    if (result == kSuccess) return (void)Start(DelayProc());
    Factory_Upgrade_Main::Waits().End();
    Msg::Show(kFailed);
}

// Finishes an accepted raise: announces an instant one, hands a running job to the sequence timer,
// then closes the page and refreshes the first page's list. The selection is copied at the start,
// so its state is the one from before that refresh and still tells an unlocking from a raise.
Task Factory_Upgrade_Page2::DelayProc() {
    const Factory_Upgrade_Page1::TechListData selection = Factory_Upgrade_Page1::Selection();
    const bool classPage = Factory_Upgrade_Main::Function() == 2;
    // Reading and clearing the mark in one step keeps the notice from appearing again after a
    // later raise for resources.
    if (std::exchange(_CreateByRuby, false)) {
        TextId text{};
        std::string name;
        if (Factory_Upgrade_Main::ListsShips()) {
            name = Format::GetTextData(SysPluginData::GetShipData(selection.m_tableID).Or({}).m_NameID);
            text = classPage ? TextId{146}
                             : (selection.m_state == DrawingState::UNLOCK_READY ? TextId{249} : TextId{900968});
        } else {
            name = Format::GetTextData(SysPluginData::GetModuleData(selection.m_tableID).Or({}).m_NameID);
            text = classPage ? TextId{145}
                             : (selection.m_state == DrawingState::UNLOCK_READY ? TextId{250} : TextId{900967});
        }
        Msg::Show(Format::Text(text, name));
    }
    const int type = classPage ? Factory_Upgrade_Main::ClassQueue() : Factory_Upgrade_Main::LevelQueue();
    Maybe<SequenceData> job = SysPluginSequence::GetSequenceData(type);
    // No job in the queue means that there is nothing to time, so only the current frame is waited
    // out.
    if (!job) {
        co_await Wait::EndOfFrame();
    } else {
        job->time = static_cast<uint32_t>(SysPlugin::TimeIntMinus(1, static_cast<int>(job->time), -1));
        const Ref<Factory_Upgrade_Page1> page = Factory_Upgrade_Page1::_instance;
        const bool added = SequenceTimer::instance->Add(
            static_cast<float>(job->time), nullptr,
            page ? SequenceTimer::_TimerCallBack{page, &Factory_Upgrade_Page1::_DoneSquence_CallBack} : nullptr, type,
            job->id, -1);
        // A job of one second or less is waited out with a second to spare: a total time of 1
        // gives a wait of 2 seconds. Longer jobs go on under the timer while the page closes.
        if (added && job->total_time <= 1) co_await Wait::Seconds(job->total_time + 1);
    }
    ClosePage();
    if (Factory_Upgrade_Page1::_instance) Factory_Upgrade_Page1::_instance->RefreshList(0);
}

// Opens the popup for topping up a resource. The setup runs in a callback because the popup is
// only handed over once its scene is shown. Going back repaints this page; closing the popup
// refreshes the first page's list as well.
void Factory_Upgrade_Page2::OnClickAddResource(int type, int needValue) {
    FlowMgr::instance->ShowScene<PopSpeedup>(Scene::UseSpeedUP,
                                             {this, [this, type, needValue](Ref<PopSpeedup> popup) {
                                                  popup->ShowResourceUsePage(type, needValue, true);
                                                  popup->SetCloseCallback({this, &Factory_Upgrade_Page2::ClosePopUI});
                                                  popup->SetBackCallback({this, &Factory_Upgrade_Page2::CheckAll});
                                              }});
}

void Factory_Upgrade_Page2::ClosePopUI() {
    CheckAll();
    if (Factory_Upgrade_Page1::_instance) Factory_Upgrade_Page1::_instance->RefreshList(0);
}

// Leads to one particular building when the home scene is loaded. From elsewhere only the
// building's type can be passed on, so it is looked up first, and an id without a row does
// nothing.
void Factory_Upgrade_Page2::OnClick_Go_Btn(int build_ID) {
    if (MyHome::instance) {
        // The camera's tween is reverted and the open menu closed before moving on to the
        // building's information.
        if (AutoCamera::instance) AutoCamera::instance->RevertTweenNew();
        MyHome::instance->CloseBuildingMenu();
        return FlowMgr::instance->GotoBuildingInfo(build_ID, FlowMgr::EnterInfo);
    }
    const Maybe<BuildData> row = SysPluginHome::GetBuildData(build_ID);
    if (row) GoToBuildingType(row->m_BuildType);
}

void Factory_Upgrade_Page2::GoToBuildingType(int buildType) {
    if (MyHome::instance) {
        if (AutoCamera::instance) AutoCamera::instance->RevertTweenNew();
        MyHome::instance->CloseBuildingMenu();
        return FlowMgr::instance->GotoBuildingInfoByType(buildType, FlowMgr::EnterInfo);
    }
    // Outside the home scene the way there goes through the quest navigation, which takes the
    // building type.
    if (FlowMgr::instance) FlowMgr::instance->QuestGotoFunc(FlowMgr::GotoBuildingPage, buildType);
}

void Factory_Upgrade_Page2::Disable_Message() {
    Msg::Show(kNotMet);
}

// Gives the place of a resource type in the list. With the list {3, 2, 4}, type 4 gives 2 and type
// 2 gives 1. Types above 4 give 3 without a search, even if the list is shorter. A result of 0 is
// ambiguous: it stands for the first place, for a type that is not in the list, for an empty list
// and for types up to 1.
int Factory_Upgrade_Page2::CheckResTypeMatchToLvUpTypeInDrawingData(std::span<const int> list, int resType) {
    if (list.empty() || resType <= 1) return 0;
    if (resType > 4) return 3;
    const auto found = std::ranges::find(list, resType);
    return found == list.end() ? 0 : static_cast<int>(found - list.begin());
}
