/*
 * Runs the window that sends resources to the guild member selected in GuildManager. SetPlayer
 * reads tariff and capacity, works out each row's maximum and zeroes the amounts; buttons, holds,
 * sliders and typed text then change SelectResCnt, taking from other rows when the sum passes
 * _limit_with_Tax. Each of these changes ends in SetCount, which leads through GetValue and
 * AllowCheck to the tax, the amount that arrives and the state of the button. SendRequest puts
 * Mode to MODE_SEND_REQUEST, which holds the window until OnFreightAnswered.
 */
#include "client/galaxy/freight/UI_Fun_Freight.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/fleet/SysPluginFormat.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/fleet/formation/Format_Manager.h"
#include "client/galaxy/territory/GalaxyGuildAreaGridPlane.h"
#include "client/galaxy/territory/GalaxyGuildAreaLogicGridList.h"
#include "client/guild/GuildManager.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/pages/UITitleBgCtrl.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/portraits/IconLordCreater.h"
#include "core_api/enums/FreeGoState.h"
#include "core_api/enums/GameResult.h"
#include "platform/base/Checked.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/TextInput.h"

REGISTER_COMPONENT(UI_Fun_Freight);

namespace {

constexpr TextId kTitle{202001011};
constexpr TextId kTariff{203100011};
constexpr TextId kOfCapacity{100002003};
constexpr TextId kTax{100002008};
constexpr TextId kVolume{203100003};
constexpr TextId kQueue{900370};
constexpr TextId kNothingToSend{768};
constexpr TextId kOnlyWithinGuild{999990610};

constexpr TextId kOverLimit{962000001};

constexpr int kHoldStep = 100;
constexpr float kHoldDelay = 1.0f;
constexpr int kMarchSpeed = 100;
constexpr uint8_t kPlayerBase = 1;

constexpr std::string_view kMember = "Info/Right/Content/Main/Player/Name/";
// In the order of the rows: FindParts pairs each path with the row of the same index.
constexpr std::array<std::string_view, 4> kOwnStockLabels = {
    "Info/Res/Resource1001/Resource1001/Btn/Label", "Info/Res/Resource1002/Resource1002/Btn/Label",
    "Info/Res/Resource1003/Resource1003/Btn/Label", "Info/Res/Resource1004/Resource1004/Btn/Label"};

// Types count from 1 and rows from 0. Type 0, which OnReleaseBtn sets for no row, gives -1, and
// the callers turn it away before they index.
int RowOf(int type) {
    return type - 1;
}

int Stock(int kind) {
    return SysPluginResource::Instance()->GetResourceValue(kind);
}

/// A whole number that fits an int; empty, signed, fractional or too long text is none.
Maybe<int> ParseAmount(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit, so the end is compared as well:
    // 12.5 would otherwise pass as 12.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0) return {};
    return value;
}

// The veil over a freight sent, which its answer ends, a refusal or a late one included, and no other part's.
TimeoutManager::Waits g_FreightSent;

}  // namespace

int UI_Fun_Freight::LimitWithTax(int capacity, float rate) {
    const float share = 0.1f - rate;
    // A tax of 10 % or more would keep nothing back; the capacity itself is then all that can go.
    if (!(share > 0)) return std::max(capacity, 0);
    return std::max(engine::Divide(engine::ToInt(static_cast<float>(capacity) / share), 10), 0);
}

// Rounding is done for each row on its own. At a rate of 0.02, two rows of 2 pay nothing, 0.4 each
// being rounded down, while one row of 4 pays 1.
int UI_Fun_Freight::RowTax(int chosen, float rate) {
    // The default rounding mode of rint sends halves to the even neighbour.
    return engine::ToInt(std::rint(static_cast<float>(chosen) * rate * 10.0f));
}

void UI_Fun_Freight::OnCreated() {
    // The answer to a freight comes to a static method, which finds the open window through this.
    instance = this;
}

void UI_Fun_Freight::OnEnabled() {
    UIManager::Instance().AddUI(GetNode(), {this, &UI_Fun_Freight::ClickClose});
}

void UI_Fun_Freight::OnDestroyed() {
    // OnStarted switched the galaxy's camera off; without this it would stay off after the window
    // is gone.
    if (CameraObj) CameraObj->SetActive(true);
    // A newer window may have put itself here before this one is destroyed, and its entry must
    // stay.
    if (instance.Get() == this) instance = nullptr;
}

void UI_Fun_Freight::FindParts() {
    // The order of the menu's children is the order of the rows, and so decides which type each
    // line stands for.
    const Ref<Node> menu = Child("Info/Left/Content/Slider_Menu");
    for (int row = 0; row < FreightTypeCnt; ++row) {
        const Ref<Node> line = menu->ChildAt(row);
        RowParts& parts = m_Rows.at(row);
        parts.max = line->Child<ui::Label>("Number01/Label");
        ResInput.at(row) = line->Child<ui::TextInput>("Number02");
        ResCount.at(row) = line->Child<ui::Label>("Number02/Label");
        ResSlider.at(row) = line->Child<ui::Slider>("Slider");
        parts.add = line->Child("Add/Btn");
        parts.sub = line->Child("Sub/Btn");
        Label_Res.at(row) = Child<ui::Label>(kOwnStockLabels.at(row));
    }
    Label_SquenceCnt = Child<ui::Label>("Info/Left/Squence/Label");
    transportBtn = Child<UniversalButton>("Info/TransportButton/UniversalButton");
    Label_Tariff = Child<ui::Label>("Info/Right/Content/Main/Tariff/Value01/Label");
    Label_Rate = Child<ui::Label>("Info/Right/Content/Main/Tariff/Value02/Label");
    Label_Count_1 = Child<ui::Label>("Info/Right/Content/Main/Volume/Value/Label");
    Label_NeedTime = Child<ui::Label>("Info/Right/Content/Main/Time/Label02");
    _Cpn = Find<UI_TitleController>("Top03");
    // An information page beside the form, kept for a layout that has one; nothing here shows it.
    _InfoPage = engine::FindOptional(GetNode(), "Info/Right/Content/InfoPage");
}

void UI_Fun_Freight::OnStarted() {
    FindParts();
    Child<UITitleBgCtrl>("TitleBg01")
        ->SetUp(Format::GetTextData(kTitle), {this, &UI_Fun_Freight::ClickBack}, {this, &UI_Fun_Freight::ClickClose});
    // The label of transports is counted again by a repeating call. The direct call below fills it
    // at once, and the test keeps a second repetition from being started.
    if (!IsCallPending(&UI_Fun_Freight::SquenceCheck)) CallRepeating(1, 1, &UI_Fun_Freight::SquenceCheck);
    SquenceCheck();

    Child(std::string(kMember) + "Icon_Heat")->SetActive(false);
    // The camera is looked for only when the galaxy scene is there; otherwise CameraObj stays as
    // it was, and both places that switch it test for null.
    if (const Ref<engine::Scene> galaxy = engine::Scene::Find("galaxy")) {
        for (const Ref<Node>& root : galaxy->Roots()) {
            if (root->Name() == "Galaxy_Camera") CameraObj = root->Find("CameraObj");
        }
    }
    if (CameraObj) CameraObj->SetActive(false);
    SetUpRows();

    transportBtn->SetUp(ButtonEnum::GRAY, {this, &UI_Fun_Freight::SendRequest});
    transportBtn->ShowIconTextTime(Format::GetTextData(kTitle), "0");
    const int tariff = SysPluginGuild::GetTransportTariffPro();
    Label_Tariff->SetText(Format::Text(kTariff, tariff));
    Label_Rate->SetText("0");
    Label_Count_1->SetText(Format::Text(kOfCapacity, 0, Format::ValueFormat(SysPluginGuild::GetTransportTotal())));
    Child<ui::Label>("Info/Right/Content/Main/Volume/Label")->SetText(Format::GetTextData(kVolume));
    if (_Cpn) {
        _Cpn->RegisterOnClose({this, &UI_Fun_Freight::ClickClose});
        const bool inGuild = static_cast<bool>(engine::Scene::Find("Guild_Main"));
        // Going back leads to the guild's window, so it is offered only when that scene is there;
        // otherwise an empty action is registered.
        _Cpn->RegisterOnBack(inGuild ? Action<>{this, &UI_Fun_Freight::ClickBack} : Action<>{});
        _Cpn->SetUp(false);
        _Cpn->SetTitleText(Format::GetTextData(kTitle));
    }
    // Must exist before SetPlayer, whose SetMember puts the member's portrait on it.
    LordHead = IconLordCreater::Create(0, Child(std::string(kMember) + "IconLord"));
    SetPlayer();
}

void UI_Fun_Freight::SetUpRows() {
    for (int row = 0; row < FreightTypeCnt; ++row) {
        RowParts& parts = m_Rows.at(row);
        const int type = row + 1;
        ResCount.at(row)->SetText("0");
        ResInput.at(row)->validation = ui::TextInput::Validation::Integer;
        // The largest int, 2147483647, has ten digits. Ten digits can still be more than that,
        // which CheckInput deals with.
        ResInput.at(row)->limit = 10;
        ResSlider.at(row)->SetValueQuietly(0);
        ui::Listen(parts.add).click = {this, [this, type] { OnClickAdd(type); }};
        ui::Listen(parts.sub).click = {this, [this, type] { OnClickSub(type); }};
        // A tap raises both a press and a click. The click makes the single step, and the press
        // does nothing of its own until it has been held for kHoldDelay.
        ui::Listen(parts.add).press = {
            this, [this, type](Ref<Node>, bool pressed) { pressed ? OnPressBtnAdd(type, true) : OnReleaseBtn(); }};
        ui::Listen(parts.sub).press = {
            this, [this, type](Ref<Node>, bool pressed) { pressed ? OnPressBtnSub(type, false) : OnReleaseBtn(); }};
        ui::Listen(parts.add).bBlockMultiClick = ui::Listen(parts.sub).bBlockMultiClick = false;
        // The type is stored before the drag begins, because CalSlider finds its row by it on each
        // frame of the drag.
        ui::Listen(ResSlider.at(row)).press = {this, [this, type](Ref<Node>, bool pressed) {
                                                   if (!pressed) return UnDragSilderThumb();
                                                   OnPressSlider(type);
                                                   DragSilderThumb();
                                               }};
    }
    ListenToInputs(true);
}

// Switched off during a slider drag, when SetCount writes the amounts into the inputs: heard,
// those writes would come back as typed text and change the amounts again. OnInputChanged tests
// m_Listening too, besides the handlers being taken away.
void UI_Fun_Freight::ListenToInputs(bool listen) {
    m_Listening = listen;
    for (int row = 0; row < FreightTypeCnt; ++row) {
        const Ref<ui::TextInput> input = ResInput.at(row);
        if (listen) {
            input->onSubmit.Set({this, [this, row] { OnInputChanged(row); }});
            input->onChange.Set({this, [this, row] { OnInputChanged(row); }});
        } else {
            input->onSubmit.Set(nullptr);
            input->onChange.Set(nullptr);
        }
    }
}

void UI_Fun_Freight::OnInputChanged(int row) {
    if (m_Listening) CheckInput(row + 1);
}

void UI_Fun_Freight::Pop_Freight() {
    GetNode()->SetActive(true);
    // Before the window has started its parts are not found yet, and OnStarted calls SetPlayer
    // itself, so only a running window is filled here.
    if (IsRunning()) SetPlayer();
}

void UI_Fun_Freight::SetPlayer() {
    const int tariff = SysPluginGuild::GetTransportTariffPro();
    // The tariff counts in thousandths, so 20 becomes 0.02; LimitWithTax and RowTax bring in the
    // remaining factor of ten.
    _Rate = static_cast<float>(tariff) / 1000.0f;
    _Capacity = SysPluginGuild::GetTransportTotal();
    _limit_with_Tax = LimitWithTax(_Capacity, _Rate);
    for (int row = 0; row < FreightTypeCnt; ++row) {
        RowParts& parts = m_Rows.at(row);
        const int own = Stock(SelectedResType.at(row));
        // Each row may take the whole limit alone: with a limit of 1250, a stock of 5000 gives
        // 1250 and a stock of 300 gives 300. That the rows together keep to the limit is looked
        // after as amounts change. The lower bound of 0 is what SetChosen's clamp relies on.
        SelectMaxCnt.at(row) = std::max(std::min(own, _limit_with_Tax), 0);
        SelectResCnt.at(row) = 0;
        parts.max->SetText(" / " + Format::ValueFormat(SelectMaxCnt.at(row)));
        ResSlider.at(row)->SetValueQuietly(0);
        ResCount.at(row)->SetText("0");
        ResInput.at(row)->SetValueQuietly("0");
        // A row with nothing to give takes neither drags nor typing.
        const bool open = SelectMaxCnt.at(row) > 0;
        if (const Ref<ui::HitBox> hit = ResSlider.at(row)->GetComponent<ui::HitBox>()) hit->SetEnabled(open);
        ResInput.at(row)->SetEnabled(open);
        ShowSteps(row);
    }
    _AllCnt = _Tax = _SendCnt = 0;
    transportBtn->SetStatus(ButtonEnum::GRAY);
    transportBtn->ShowIconTextTime(Format::GetTextData(kTitle), "--");
    Label_Rate->SetText("0");
    Label_Count_1->SetText(Format::Text(kOfCapacity, 0, Format::ValueFormat(_Capacity)));
    // Comes after the dashes are put on the button, since it replaces them with the travel time
    // when that can be worked out.
    SetMember();
    SetOwnValue();
}

void UI_Fun_Freight::SetMember() {
    const int64_t target = GuildManager::data.selected_player_id;
    const Maybe<GuildMemberInfo> member = SysPluginGuild::GetGuildMemberData(target);
    // For a target who is not in the guild the panel keeps what it showed, and SendRequest turns
    // the transport down.
    if (!member) return;
    LordHead->SetImgHead(target, member->LordID, false);
    if (const Maybe<GuildInfo> guild = GuildManager::GetSelfGuildInfo()) {
        const int icon = GalaxyGuildAreaGridPlane::GetGuildIconValue(guild->guild_id);
        // An icon below 0 is raised to 0 before the cast, since -1 as an unsigned number would be
        // 4294967295.
        Child<ui::Sprite>(std::string(kMember) + "FlagBg")
            ->SetColor(
                GalaxyGuildAreaLogicGridList::GenterateFlagColorByIconID(static_cast<uint32_t>(std::max(icon, 0))));
    }
    if (const Maybe<UserMapInfo> home = SysPluginGalaxy::GetUserMapInfo()) {
        int seconds = 0;
        // The way from the player's base to the member's, at the march speed with the bonus for
        // transports; seconds starts at 0 and is filled by the call.
        SysPluginGalaxy::GetPathFind(home->map_id, home->map_x, home->map_y, member->map_id, member->map_x,
                                     member->map_y, kMarchSpeed,
                                     SysPluginBuff::GetMoveSpeedPro(FreeGoState::GO_TRANSPORT), seconds, kPlayerBase,
                                     static_cast<int32_t>(target));
        transportBtn->ShowIconTextTime(Format::GetTextData(kTitle), Format::ConvertToTimeFormat(seconds));
        Label_NeedTime->SetText(Format::ConvertToTimeFormat(seconds));
    }
    Child<ui::Label>(std::string(kMember) + "Label")->SetText(std::string(member->name));
    const std::string nick(member->NickName);
    Child<ui::Label>(std::string(kMember) + "Label_NickName")->SetText(nick.empty() ? "" : "[" + nick + "]");
    const Ref<ui::Sprite> rank = Child<ui::Sprite>(std::string(kMember) + "Icon_Member");
    // Shown and made white first, because a member shown earlier may have left the sprite hidden
    // or tinted. Jobs 2 and 1 have an icon, and for other jobs it is hidden again.
    rank->SetActive(true);
    rank->SetColor(Color::White());
    if (member->job == 2) {
        rank->SetSprite("icon_assignrank02");
    } else if (member->job == 1) {
        rank->SetSprite("icon_assignrank01");
        rank->SetColor(Color::Bytes(255, 174, 0));
    } else {
        rank->SetActive(false);
    }
}

// Tells whether add more fits under the limit. If not, the list gets the other rows that hold
// something, for the caller to take from; no amount is changed here, though the rows' counts are
// written anew. A type out of range gives false and an empty list.
bool UI_Fun_Freight::OverCheck(int type, int& add, std::vector<int>& list) {
    list.clear();
    const int own = RowOf(type);
    if (own < 0 || own >= FreightTypeCnt) return false;
    for (int row = 0; row < FreightTypeCnt; ++row) {
        ResCount.at(row)->SetText(Format::ValueFormat(SelectResCnt.at(row)));
    }
    // Summed in 64 bits, since the rows' amounts together could pass what an int holds.
    const int64_t sum = std::accumulate(SelectResCnt.begin(), SelectResCnt.end(), int64_t{0});
    if (int64_t{_limit_with_Tax} >= sum + add) return true;
    for (int row = 0; row < FreightTypeCnt; ++row) {
        if (row == own || SelectMaxCnt.at(row) < 1 || SelectResCnt.at(row) < 1) continue;
        list.push_back(row);
        // For a single unit one giver is enough, so the first row that holds something is taken.
        if (add <= 1) break;
    }
    return false;
}

// Holds the amount between 0 and the row's maximum, so callers may add or take a step without
// looking at the bounds.
void UI_Fun_Freight::SetChosen(int row, int amount) {
    SelectResCnt.at(row) = std::clamp(amount, 0, SelectMaxCnt.at(row));
}

void UI_Fun_Freight::OnClickAdd(int type) {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    if (RowOf(type) < 0 || RowOf(type) >= FreightTypeCnt) return;
    int add = 1;
    std::vector<int> donors;
    // With a limit of 1250 and rows of 1000 and 250, a tap on the second takes 1 from the first
    // and leaves 999 and 251. While the step still fits, the list is empty and nobody gives.
    OverCheck(type, add, donors);
    for (const int donor : donors) SetChosen(donor, SelectResCnt.at(donor) - 1);
    SetChosen(RowOf(type), SelectResCnt.at(RowOf(type)) + 1);
    SetCount();
}

void UI_Fun_Freight::OnClickSub(int type) {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    if (RowOf(type) < 0 || RowOf(type) >= FreightTypeCnt) return;
    SetChosen(RowOf(type), SelectResCnt.at(RowOf(type)) - 1);
    SetCount();
}

// Only notes what is held and in which direction, true for adding; PressingCount does the steps
// from OnFrame.
void UI_Fun_Freight::OnPressBtnAdd(int type, bool modify) {
    SelectedType = type;
    Pressing = true;
    AddorSub = modify;
}

void UI_Fun_Freight::OnPressBtnSub(int type, bool modify) {
    SelectedType = type;
    Pressing = true;
    AddorSub = modify;
}

// The time goes back to 0 so that the next hold waits its full delay again, and type 0 leaves no
// row selected.
void UI_Fun_Freight::OnReleaseBtn() {
    Pressing = false;
    SelectedType = 0;
    pressSec = 0;
}

void UI_Fun_Freight::OnPressSlider(int type) {
    SelectedType = type;
}

void UI_Fun_Freight::DragSilderThumb() {
    bDrag = true;
    ListenToInputs(false);
}

void UI_Fun_Freight::UnDragSilderThumb() {
    bDrag = false;
    ListenToInputs(true);
}

void UI_Fun_Freight::OnPressAdd() {
    const int row = RowOf(SelectedType);
    if (row < 0 || row >= FreightTypeCnt) return;
    int add = kHoldStep;
    std::vector<int> donors;
    OverCheck(SelectedType, add, donors);
    // The list is empty when the step still fits or when no other row holds anything; the test
    // also keeps the division from a count of 0.
    if (!donors.empty()) {
        const int share = engine::Divide(kHoldStep, engine::Count(donors));
        for (const int donor : donors)
            SetChosen(donor, SelectResCnt.at(donor) - std::min(share, SelectResCnt.at(donor)));
    }
    SetChosen(row, SelectResCnt.at(row) + kHoldStep);
    SetCount();
}

void UI_Fun_Freight::OnPressSub() {
    const int row = RowOf(SelectedType);
    if (row < 0 || row >= FreightTypeCnt) return;
    SetChosen(row, SelectResCnt.at(row) - kHoldStep);
    SetCount();
}

void UI_Fun_Freight::PressingCount() {
    // A slider being dragged goes before a held button, so that the two do not change the amounts
    // in the same frame.
    if (!Pressing || bDrag) return;
    // The wait is counted until it reaches one second, and the frame that reaches it makes the
    // first step. From then on each frame makes one: at 60 frames a second, 6000 units a second.
    if (pressSec < kHoldDelay) {
        pressSec += Time::Delta();
        if (pressSec < kHoldDelay) return;
    }
    AddorSub ? OnPressAdd() : OnPressSub();
}

void UI_Fun_Freight::CalSlider() {
    const int row = RowOf(SelectedType);
    if (row < 0 || row >= FreightTypeCnt) return;
    // Rounded down to whole units: a maximum of 1250 at 0.5 gives 625.
    const int chosen = engine::ToInt(std::floor(static_cast<float>(SelectMaxCnt.at(row)) * ResSlider.at(row)->Value()));
    SelectResCnt.at(row) = chosen;
    ResCount.at(row)->SetText(Format::ValueFormat(chosen));
    int others = 0;
    for (int other = 0; other < FreightTypeCnt; ++other) {
        if (other != row) others += SelectResCnt.at(other);
    }
    if (others + chosen > _limit_with_Tax) {
        int over = others + chosen - _limit_with_Tax;
        std::vector<int> donors;
        OverCheck(SelectedType, over, donors);
        if (!donors.empty()) {
            const int n = engine::Count(donors);
            // The step is rounded up so that the sum does not end above the limit by a remainder.
            // With a limit of 1000, 600 chosen and others of 300 and 205, 105 are over: the step
            // is 53, the others fall to 247 and 152, and the sum is 999. A row with less than the
            // share goes to 0.
            const int step = engine::Divide(over + n - 1, n);
            const int share = engine::Divide(over, n);
            for (const int donor : donors) {
                SelectResCnt.at(donor) =
                    SelectResCnt.at(donor) >= share ? std::max(SelectResCnt.at(donor) - step, 0) : 0;
            }
        }
    }
    SetCount();
}

void UI_Fun_Freight::CheckInput(int type) {
    const int row = RowOf(type);
    if (row < 0 || row >= FreightTypeCnt) return;
    const Ref<ui::TextInput> input = ResInput.at(row);
    Maybe<int> typed = ParseAmount(input->Value());
    if (!typed) {
        // Digits past what an int holds are as good as the most the row can take.
        const std::string& text = input->Value();
        const bool digits =
            !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
        // Text that is no number yet, empty or a lone minus, leaves the amounts alone so that the
        // player can go on typing; EndOfKeyIn puts the amount back once the field loses the focus.
        if (!digits) return;
        // One more than the maximum, so that the test below caps it and writes the cap into the
        // field.
        typed = SelectMaxCnt.at(row) + 1;
    }
    int value = *typed;
    if (value > SelectMaxCnt.at(row)) {
        value = SelectMaxCnt.at(row);
        // Written quietly, so that the correction does not come back through onChange.
        input->SetValueQuietly(Format::ValueFormat(value));
    }
    // GetFromCalculor reads its row from SelectedType and not from an argument, so it must be set
    // first.
    SelectedType = type;
    GetFromCalculor(value);
    ResCount.at(row)->SetText(Format::ValueFormat(SelectResCnt.at(row)));
}

// The typed row keeps its value and the others make room. With a limit of 1000, 700 typed and
// others of 100 and 500, 300 are over, a share of 150: the first gives 100 and carries 50, the
// second falls to 350. The next pass takes the 50 from the second, now alone, and the sum is 1000.
void UI_Fun_Freight::GetFromCalculor(int value) {
    if (SelectedType < 1) return;
    const int row = RowOf(SelectedType);
    int others = 0;
    for (int other = 0; other < FreightTypeCnt; ++other) {
        if (other != row) others += SelectResCnt.at(other);
    }
    value = std::min(value, SelectMaxCnt.at(row));
    SelectResCnt.at(row) = value;
    int over = others + value - _limit_with_Tax;
    int carry = 0;
    do {
        std::vector<int> donors;
        OverCheck(SelectedType, over, donors);
        carry = 0;
        // When nothing is over, OverCheck finds that it fits and names no donor, so the loop ends
        // on its first pass.
        if (donors.empty()) break;
        const int share = engine::Divide(over, engine::Count(donors));
        for (const int donor : donors) {
            int& amount = SelectResCnt.at(donor);
            if (amount >= share) {
                amount -= share;
            } else {
                carry += share - amount;
                amount = 0;
            }
        }
        // Something is carried only when a row was emptied, and an empty row is no donor in the
        // next pass, so the passes come to an end.
        over = carry;
    } while (carry >= 1);
    SetChosen(row, SelectResCnt.at(row));
    SetCount();
}

void UI_Fun_Freight::SetCount() {
    for (int row = 0; row < FreightTypeCnt; ++row) {
        // A row with a maximum of 0 has no share to show, and the division would be by zero.
        if (SelectMaxCnt.at(row) > 0) {
            ResSlider.at(row)->SetValueQuietly(static_cast<float>(SelectResCnt.at(row)) / SelectMaxCnt.at(row));
        }
        ResCount.at(row)->SetText(Format::ValueFormat(SelectResCnt.at(row)));
        // Only a drag writes the inputs here. Otherwise the field that the player is typing in
        // would be overwritten; EndOfKeyIn brings the others up to date.
        if (bDrag) ResInput.at(row)->SetValueQuietly(ResCount.at(row)->Text());
        ShowSteps(row);
    }
    GetValue(std::accumulate(SelectResCnt.begin(), SelectResCnt.end(), 0));
}

void UI_Fun_Freight::ShowSteps(int row) {
    // A step that would leave the amount as it is shows itself off.
    const RowParts& parts = m_Rows.at(row);
    if (const Ref<ui::Button> sub = parts.sub ? parts.sub->GetComponent<ui::Button>() : nullptr)
        sub->SetInteractable(SelectResCnt.at(row) > 0);
    if (const Ref<ui::Button> add = parts.add ? parts.add->GetComponent<ui::Button>() : nullptr)
        add->SetInteractable(SelectResCnt.at(row) < SelectMaxCnt.at(row));
}

void UI_Fun_Freight::GetValue(int cnt) {
    _AllCnt = cnt;
    _Tax = 0;
    for (const int chosen : SelectResCnt) _Tax += RowTax(chosen, _Rate);
    // What arrives is the sum less the tax: 1250 chosen with a tax of 250 pass on 1000.
    AllowCheck(_AllCnt - _Tax);
}

void UI_Fun_Freight::AllowCheck(int tmp) {
    // The amount after tax is the one set against the capacity and asked for by SendRequest, while
    // Cargo sends the amounts before tax.
    _SendCnt = tmp;
    Label_Count_1->SetText(Format::Text(kOfCapacity, Format::ValueFormat(_SendCnt), Format::ValueFormat(_Capacity)));
    Label_Rate->SetText(_Tax < 1 ? "0" : Format::Text(kTax, Format::ValueFormat(_Tax)));
    ShowTransportLive();
}

void UI_Fun_Freight::ShowTransportLive() {
    // While a transport waits for its answer, Transport takes no tap, and shows it.
    const bool live = _SendCnt >= 1 && Mode != UI_Mode::MODE_SEND_REQUEST;
    transportBtn->SetStatus(live ? ButtonEnum::BLUE : ButtonEnum::GRAY);
}

// Amounts also change in rows that the player is not touching, when they give way to another. Each
// field without the focus is made to show its amount, and is written only when it differs.
void UI_Fun_Freight::EndOfKeyIn() {
    for (int row = 0; row < FreightTypeCnt; ++row) {
        if (ResInput.at(row)->IsFocused()) continue;
        const std::string shown = Format::ValueFormat(SelectResCnt.at(row));
        ResCount.at(row)->SetText(shown);
        if (ResInput.at(row)->Value() != shown) ResInput.at(row)->SetValueQuietly(shown);
    }
}

void UI_Fun_Freight::OnFrame() {
    // The button is found in FindParts; until then the rows' parts are not there either.
    if (!transportBtn) return;
    // Either the slider sets the amounts or the fields are tidied, not both: during a drag
    // SetCount writes the fields itself.
    bDrag ? CalSlider() : EndOfKeyIn();
    PressingCount();
}

void UI_Fun_Freight::SquenceCheck() {
    // The transports that are out, against how many troops of a kind the player may have out.
    int out = 0;
    // When there is no array of marches, an empty one is counted and the label shows 0.
    for (const Maybe<MarchObjectData>& march : Format_Manager::Instance().GetSelfMarchObjDataArray().Or({})) {
        if (march && SysPluginShip::GetTroopTypeByTroopID(march->troop_id) == TroopType::TRANSPORT) ++out;
    }
    TroopCnt = SysPluginFormat::GetAtkTroopMaxCount();
    if (Label_SquenceCnt)
        Label_SquenceCnt->SetText(Format::GetTextData(kQueue) + Format::Fill(" {0}/{1}", out, TroopCnt));
}

void UI_Fun_Freight::SendRequest() {
    if (Mode == UI_Mode::MODE_SEND_REQUEST) return;
    if (_SendCnt < 1) return Msg::Show(kNothingToSend);
    if (_Capacity < _SendCnt) return Msg::Show(kOverLimit);
    const int64_t target = GuildManager::data.selected_player_id;
    // The member may have left the guild since the window opened, so membership is asked again at
    // the moment of sending.
    if (target == GuildManager::GetSelfPlayerID() || !SysPluginGuild::GetGuildMemberData(target))
        return Msg::Show(kOnlyWithinGuild);
    // Set before the request goes out, so that an answer given during the call itself would have
    // the last word on Mode. It also makes a second tap return at once.
    Mode = UI_Mode::MODE_SEND_REQUEST;
    ShowTransportLive();
    // The window waits for the core's answer; a request that could not be sent lets the player try again.
    g_FreightSent.Start(true);
    if (GuildManager::Freight(target, Cargo(), Action<int>(&UI_Fun_Freight::OnFreightAnswered))) return;
    g_FreightSent.End();
    Mode = UI_Mode::MODE_PREPARE;
    ShowTransportLive();
}

// A flat list of kind and amount in turn: 500 in the first row and 20 in the third give four
// numbers, the first kind, 500, the third kind, 20. Rows without an amount are left out.
std::vector<int> UI_Fun_Freight::Cargo() const {
    std::vector<int> pairs;
    for (size_t row = 0; row < FreightTypeCnt; ++row) {
        if (SelectMaxCnt.at(row) < 1 || SelectResCnt.at(row) < 1) continue;
        pairs.push_back(SelectedResType.at(row));
        pairs.push_back(SelectResCnt.at(row));
    }
    return pairs;
}

// The result is not read: accepted or refused, the veil ends and the window closes. The window may
// be gone by then, so what does not need it comes before the test.
void UI_Fun_Freight::OnFreightAnswered(int) {
    g_FreightSent.End();
    if (MainUIMgr::instance) MainUIMgr::instance->UpdatePlayerInfo();
    const Ref<UI_Fun_Freight> window = instance;
    if (!window) return;
    // Has to come before the closing below, since ClickBack and ClickClose both do nothing while a
    // request is under way.
    window->Mode = UI_Mode::MODE_PREPARE;
    window->ShowTransportLive();
    GuildManager::data.current_scene != 0 ? window->ClickBack() : window->ClickClose();
}

void UI_Fun_Freight::ClickClose() {
    // Busy with a request.
    const Delegate<bool()> busy{this, [this] { return Mode == UI_Mode::MODE_SEND_REQUEST; }};
    // The title bar, where there is one, is given the question whether a request is under way;
    // without it the window asks directly.
    if (_Cpn ? _Cpn->StaysOpenWhileBusy(busy) : busy()) return;
    if (FlowMgr::instance) FlowMgr::instance->CloseAllUI(true);
}

// Unloads this window's scene alone, where ClickClose closes every window.
void UI_Fun_Freight::ClickBack() {
    if (Mode == UI_Mode::MODE_SEND_REQUEST) return;
    if (FlowMgr::instance) FlowMgr::instance->UnLoadScene(Scene::Transport);
}

// Shows the whole stock in short form, whereas the maximum beside each slider is also held down by
// the limit.
void UI_Fun_Freight::SetOwnValue() {
    for (int row = 0; row < FreightTypeCnt; ++row) {
        SetTextIfPresent(Label_Res.at(row), Format::ValueToSIPrefix(Stock(SelectedResType.at(row))));
    }
}
