/*
 * Charts the player's favour with each force and opens a force's menu, story and store. ShowPage
 * builds the widgets through InitObjs, then SetFavor reads the favour and works out the target
 * heights, to which OnFrame raises the bars from zero. A tapped force is kept in
 * currForceTypeData, which the menu and its buttons read afterwards. The pop-ups share ShowPop,
 * which shows a window and registers its closing method with UIManager. The step last seen for a
 * force is kept in the device's preferences, so that a change since then brings up a notice.
 */
#include "client/pve/UI_ForceList.h"

#include <algorithm>
#include <cmath>

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/battle/SysPluginPVE.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/home/services/exchange/ChangeHousePanel.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/TweenWindow.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "platform/device/Preferences.h"
#include "platform/render/Texture.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/scrolling/ScrollSpring.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(UI_ForceList);

namespace {

constexpr TextId kComingSoon{100000057};
constexpr TextId kTitle{900409}, kGoDescription{901029}, kGo{100004003}, kMenuTitle{901009}, kStory{901030},
    kExchange{900436}, kIllustration{200000004}, kNotice{901031}, kRelation{901018}, kUnlocked{100002003},
    kGiftTip{901028};
// The first is added to a force's index, which counts from 0, the second to its id, which counts
// from 1. The first force thus has its favour in resource 109 and its points in 1 + 170 = 171.
constexpr int kFirstFavourResource = 109, kPointsResourceOffset = 170;
// For the marks a force has not reached yet, by the mark's place on the chart.
constexpr std::array<Color, 5> COLOR_CHART_STEP{Color::Bytes(79, 79, 79), Color::Bytes(87, 87, 87),
                                                Color::Bytes(93, 93, 93), Color::Bytes(99, 99, 99),
                                                Color::Bytes(121, 121, 121)};
// Indexed by force id minus one, as are the coin colours below.
constexpr std::array<Color, 5> COLOR_FORCE_ICON{Color::Bytes(241, 122, 116), Color::Bytes(160, 209, 255),
                                                Color::Bytes(223, 195, 255), Color::Bytes(255, 239, 164),
                                                Color::Bytes(129, 255, 233)};
constexpr std::array<Color, 5> COLOR_COIN_ICON{Color::Bytes(241, 122, 116), Color::Bytes(160, 209, 255),
                                               Color::Bytes(220, 211, 255), Color::Bytes(255, 239, 164),
                                               Color::Bytes(129, 255, 233)};
// Indexed by force id minus one; the numbers are what the exchange house's panel is switched to.
constexpr std::array<int, 5> kForceStores{1003, 1004, 1005, 1006, 1007};

// Pads the force numbers in sprite names: 3 gives "03" and 12 stays "12".
std::string TwoDigits(int value) {
    return value < 10 ? engine::Concat("0", value) : engine::Concat(value);
}

// Built from the index, not the force id. If this text changes, the stored steps are no longer
// found, and the next showing stores new ones without a notice.
std::string TempKey(int forceIndex) {
    return engine::Concat("Force_Temp_Value_", forceIndex);
}

void SetText(const Ref<ui::Label>& label, std::string_view text) {
    if (label) label->SetText(text);
}

void SetUpButton(const Ref<Node>& root, std::string_view path, TextId text, ButtonEnum::eStatus status,
                 Action<> onClick) {
    // A missing root or button is passed over, so the rest of the window is still built.
    const Ref<SingleLineButton> button = root ? root->Find<SingleLineButton>(path) : nullptr;
    if (!button) return;
    button->SetUp();
    button->SetMode(ButtonEnum::TEXT);
    button->SetStatus(status);
    button->SetCenterText(Format::GetTextData(text));
    button->OnClickBtn = std::move(onClick);
}

// The call gives the step and the fraction towards the next one together; the menu needs the step
// alone.
int FavourStepOf(int value) {
    int step = 0;
    float fraction = 0;
    SysPlugin::instance->PVE->GetFavorabilityLevel(value, step, fraction);
    return step;
}

}  // namespace

// Starts from the step's own height and adds the fraction of the way to the next one, with
// decimals dropped. If those heights were 100 and 180, a fraction of 0.5 would give 100 + 40 =
// 140. The step is clamped first because it indexes VALUE_RANGE.
int UI_ForceList::BarHeight(int step, float fraction) {
    step = std::clamp(step, 0, kLevels - 1);
    int height = VALUE_RANGE[step];
    if (step < kForces - 1) height += static_cast<int>(fraction * static_cast<float>(VALUE_RANGE[step + 1] - height));
    return std::min(height, VALUE_RANGE.back());
}

// Id 2 gives 1004. An id out of range gives 0, on which OnClickPopMenuExchange opens nothing.
int UI_ForceList::GetStoreTypeIDByForceID(int forceID) {
    return forceID >= 1 && forceID <= kForces ? kForceStores[forceID - 1] : 0;
}

// Building

void UI_ForceList::InitObjs() {
    // ShowPage calls this at every showing. The title and the pop-ups are looked up only while
    // their pointer is null, so one that was not found is tried again next time.
    if (!objTitle) {
        objTitle = Find<UI_TitleController>("Top03");
        if (objTitle) {
            objTitle->RegisterOnClose({this, &UI_ForceList::OnClickClose});
            objTitle->RegisterOnBack(nullptr);
            objTitle->RegisterOnPromit(nullptr);
            objTitle->SetUp(false);
            objTitle->SetTitleText(Format::GetTextData(kTitle));
        }
    }
    // Unlike the pop-ups, this part is never repeated, even if something was missing: a second
    // pass would append the same forces to listForce again.
    if (!forcesBuilt) {
        forcesBuilt = true;
        for (int index = 0; index < kForces; ++index) {
            const Ref<Node> force = Find(engine::Concat("Force_", index));
            const Ref<Node> marks = force ? force->Find("Chart_Point") : nullptr;
            if (!marks) continue;
            ForceContent content{force->Find<ui::Sprite>("Value"), {}};
            // The marks keep the order of the node's children, and SetFavor lights them by place,
            // so the first child has to stand for the lowest step.
            for (const Ref<Node>& mark : marks->Children()) {
                if (const Ref<ui::Sprite> sprite = mark->GetComponent<ui::Sprite>())
                    content.chartPont.push_back(sprite);
            }
            listForce.push_back(std::move(content));
        }
        for (int level = 0; level < kLevels; ++level) {
            const Ref<Node> row = Find(engine::Concat("BG/Favor_", level));
            if (!row) continue;
            SetText(row->Find<ui::Label>("LabelTitle"), SysPluginPVE::GetGetFavorabilityLevelTitle(level));
            const Ref<ui::Sprite> icon = row->Find<ui::Sprite>("Icon");
            if (!icon) continue;
            // Levels 0 and 1 show no gift icon; from 2 on it takes its grade's colour and answers
            // a tap with the gift tip.
            icon->SetActive(level >= 2);
            if (level < 2) continue;
            icon->SetColor(Format::GetResourceGradeFrameColor(level));
            ui::Listen(icon->GetNode()).click = {this, &UI_ForceList::OnClickGiftIcon};
        }
        chartCurrValue.fill(0);
        for (int index = 0; index < ForceCount(); ++index) {
            const Ref<Node> force = Find(engine::Concat("Force_", index));
            if (const Ref<ui::Button> button = force ? force->GetOrAddComponent<ui::Button>() : nullptr) {
                // The index is captured by value because the handler outlives the loop. It is the
                // force's index from 0, as GetForceTypeDataByIndex expects, and not its id.
                button->onClick.Set({this, [this, index] { OnClickForce(index); }});
            }
        }
        botton_Obj = Find("Botton");
        if (botton_Obj) {
            SetText(botton_Obj->Find<ui::Label>("Label_Description"), Format::GetTextData(kGoDescription));
            SetUpButton(botton_Obj, "Btn/SingleLineButton", kGo, ButtonEnum::BLUE,
                        {this, &UI_ForceList::OnClickGoToGalaxy});
            // Decided once, as the window is built, so a quest that starts or ends later does not
            // change the button while this window lives.
            botton_Obj->SetActive(static_cast<bool>(SysPluginPVE::GetActivePveRaceQuest()));
        }
        if (const Ref<Node> close = Find("PopForce/Content/Top/Close/Btn")) {
            ui::Listen(close).click = {this, &UI_ForceList::OnClickClosePop};
        }
    }
    // The lookup is assigned inside the condition, so the block runs when the window is first
    // found and not again. If it is missing, pop_Obj stays null, which the methods using it test
    // for.
    if (!pop_Obj && (pop_Obj = Find<TweenWindow>("PopForce"))) {
        pop_Obj->SetUp();
        pop_Obj->AddClickBackgroundEvent({this, &UI_ForceList::OnClickClosePop});
        pop_Label_Title = Find<ui::Label>("PopForce/Content/Top/LabelTitle");
        pop_Label_ForceTitle = Find<ui::Label>("PopForce/Content/Top/LabelForceTitle");
        pop_Label_ForceStory = Find<ui::Label>("PopForce/Content/Mid/Scrollview/Label");
        pop_Texture_ForcePic = Find<ui::Picture>("PopForce/Content/Top/Pic");
        if ((scrollViewPop = Find<ui::ScrollView>("PopForce/Content/Mid/Scrollview"))) {
            springPanelPop = scrollViewPop->Spring();
            // Taken before the player can drag the text, as OnDragFinished_ sends a short story
            // back to this point.
            scrollViewOriginPos_ =
                scrollViewPop->GetNode()->LocalPosition().XY() + scrollViewPop->GetPanel()->ClipOffset();
            springPanelPop->target = scrollViewOriginPos_;
            scrollViewPop->onDragFinished.Set({this, &UI_ForceList::OnDragFinished_});
        }
    }
    if (!pop_Notify_Obj && (pop_Notify_Obj = Find<TweenWindow>("PopNotify"))) {
        pop_Notify_Obj->SetUp();
        pop_Notify_Obj->AddClickBackgroundEvent({this, &UI_ForceList::OnClickClosePopNotify});
        if (const Ref<Node> content = Find("PopNotify/Content")) {
            // A tap on the notice itself closes it too, not only one on the background.
            ui::Listen(content).click = {this, &UI_ForceList::OnClickClosePopNotify};
        }
        pop_Notify_Label = Find<ui::Label>("PopNotify/Content/Label");
    }
    if (!pop_Menu && (pop_Menu = Find<TweenWindow>("PopMenu"))) {
        const Ref<Node> menu = pop_Menu->GetNode();
        SetText(menu->Find<ui::Label>("Content/Top/LabelTitle"), Format::GetTextData(kMenuTitle));
        if (const Ref<Node> close = menu->Find("Content/Top/Close/Btn")) {
            ui::Listen(close).click = {this, &UI_ForceList::OnClickClosePopMenu};
            // The sound is tied to the button here because OnClickClosePopMenu plays none, unlike
            // the closing methods of the other two pop-ups.
            SoundMgr::ButtonSoundPlay(close, SoundMgr::CloseBtnClick);
        }
        SetUpButton(menu, "Content/Bottom/BtnForce/SingleLineButton", kStory, ButtonEnum::BLACK,
                    {this, &UI_ForceList::OnClickPopMenuForce});
        SetUpButton(menu, "Content/Bottom/BtnExchange/SingleLineButton", kExchange, ButtonEnum::BLACK,
                    {this, &UI_ForceList::OnClickPopMenuExchange});
        SetUpButton(menu, "Content/Bottom/BtnIllus/SingleLineButton", kIllustration, ButtonEnum::BLACK,
                    {this, &UI_ForceList::OnClickPopMenuIllus});
        pop_Menu->SetUp();
        pop_Menu->AddClickBackgroundEvent({this, &UI_ForceList::OnClickClosePopMenu});
        pop_Menu_Label_Force = menu->Find<ui::Label>("Content/Center/LabelForce");
        pop_Menu_Label_RelationShip = menu->Find<ui::Label>("Content/Center/LabelRelationship");
        pop_Menu_Label_UnlockCnt = menu->Find<ui::Label>("Content/Center/LabelUnlock");
        pop_Menu_Label_Point = menu->Find<ui::Label>("Content/Center/LabelPoint");
        pop_Menu_Pic_Force = menu->Find<ui::Sprite>("Content/Center/ForceIcon");
        pop_Menu_Pic_Force_BG = menu->Find<ui::Sprite>("Content/Center/ForceBG");
        pop_Menu_Pic_Coin_Icon = menu->Find<ui::Sprite>("Content/Center/CoinIcon");
    }
}

void UI_ForceList::ShowPage(int forceSetDepth) {
    InitObjs();
    // A negative value, such as the -1 the HUD's hook passes, leaves the layout's depths alone.
    // Otherwise the windows are spaced by ten: 100 gives the menu 110, the story 120, its text 130
    // and the notice 140, so the story ranks above the menu it is opened from.
    if (forceSetDepth >= 0) {
        const auto depth = [&](std::string_view path, int offset) {
            if (const Ref<ui::Panel> panel = path.empty() ? GetComponent<ui::Panel>() : Find<ui::Panel>(path)) {
                panel->SetDepth(forceSetDepth + offset);
            }
        };
        depth("", 0);
        depth("PopMenu", 10);
        depth("PopForce", 20);
        depth("PopForce/Content/Mid/Scrollview", 30);
        depth("PopNotify", 40);
    }
    SetFavor();
    // Restarts the rise at every showing: the targets are ready from SetFavor, the clock gets its
    // full time and the bars go back to 0.
    currMarkAnimTime = ANIM_TIME;
    currMarkAnimTimeFactor = 0;
    for (const ForceContent& force : listForce) {
        if (force.progressValue) force.progressValue->SetHeight(0);
    }
}

// The chart

void UI_ForceList::RefreshFavorValue() {
    // ShowPopMenu calls this as well, so a menu shows the favour of the moment while the bars keep
    // the targets of the last SetFavor.
    for (int index = 0; index < kForces; ++index) {
        favor[index] = SysPluginResource::Instance()->GetResourceValue(kFirstFavourResource + index);
    }
}

void UI_ForceList::SetFavor() {
    SysPlugin::instance->PVE->GetFavorabilityEachLevelValue();
    RefreshFavorValue();
    for (int index = 0; index < ForceCount(); ++index) {
        int step = 0;
        float fraction = 0;
        SysPlugin::instance->PVE->GetFavorabilityLevel(favor[index], step, fraction);
        // Forces are checked in index order, so when several have changed, the lowest index gets
        // the notice.
        CheckForceChange(index, step);
        // Only the target is stored; OnFrame brings the bar up to it.
        chartCurrValue[index] = BarHeight(step, fraction);
        const std::vector<Ref<ui::Sprite>>& marks = listForce[index].chartPont;
        for (int mark = 0; mark < static_cast<int>(marks.size()); ++mark) {
            // Step 2 lights marks 0 and 1. White replaces the grey that an earlier showing may
            // have left on a mark.
            if (mark < step) {
                marks[mark]->SetSprite(engine::Concat("chart_camp_", TwoDigits(index + 1)));
                marks[mark]->SetColor(Color::White());
            } else {
                marks[mark]->SetSprite("chart_point");
                // Marks after the fifth share its colour, which keeps the index inside the table.
                marks[mark]->SetColor(COLOR_CHART_STEP[std::min(mark, 4)]);
            }
        }
    }
}

void UI_ForceList::CheckForceChange(int forceIndex, int newStep) {
    // One notice at a time: while it is up, later forces are neither compared nor stored, so theirs comes next time.
    if (pop_Notify_Obj && pop_Notify_Obj->IsActive()) return;
    const std::string key = TempKey(forceIndex);
    // Without a stored step there is nothing to compare, so a force's first check is silent. After
    // that any difference counts, a fall from 3 to 2 as much as a rise from 2 to 3.
    if (engine::Preferences::Has(key) && engine::Preferences::GetInt(key) != newStep)
        ShowPopNotify(forceIndex, newStep);
    // Stored after the comparison, which needs the old value.
    engine::Preferences::SetInt(key, newStep);
}

void UI_ForceList::ShowPopNotify(int forceIndex, int step) {
    const Maybe<ForceTypeData> force = SysPluginPVE::GetForceTypeDataByIndex(forceIndex);
    if (!force || !pop_Notify_Obj) return;
    // The force's name fills the text's first place and the title of its new step the second.
    SetText(pop_Notify_Label,
            Format::Fill(SysPlugin::Sys_GetTextData(kNotice), SysPlugin::Sys_GetTextData(TextId{force->m_NameID}),
                         SysPluginPVE::GetGetFavorabilityLevelTitle(step)));
    ShowPop(pop_Notify_Obj, &UI_ForceList::OnClickClosePopNotify);
}

// The method passed as `close` has to hide this same window, because UIManager is given the two as
// a pair.
void UI_ForceList::ShowPop(const Ref<TweenWindow>& pop, void (UI_ForceList::*close)()) {
    pop->SetActive(true);
    pop->PlayTweenWindow();
    // Once hidden by its own buttons the entry drops off the stack by itself.
    UIManager::Instance().AddUI(pop->GetNode(), {this, close});
}

void UI_ForceList::OnFrame() {
    // Once the rise is over, every later frame ends here until ShowPage sets the clock again.
    if (currMarkAnimTime <= 0) return;
    // Held at 0 so that the last pass has a factor of exactly 1 and the bars end on their targets,
    // however long the frame took.
    currMarkAnimTime = std::max(0.f, currMarkAnimTime - engine::Time::Delta());
    currMarkAnimTimeFactor = (ANIM_TIME - currMarkAnimTime) / ANIM_TIME;
    for (int tempMarkIdx = 0; tempMarkIdx < ForceCount(); ++tempMarkIdx) {
        if (const Ref<ui::Sprite>& bar = listForce[tempMarkIdx].progressValue) {
            // With a quarter of the time left the factor is 0.75, so a bar with a target of 200
            // stands at 150.
            bar->SetHeight(std::floor(currMarkAnimTimeFactor * static_cast<float>(chartCurrValue[tempMarkIdx])));
        }
    }
}

// Gives the height as drawn now, even in the middle of the rise, while chartCurrValue holds the
// target. A force without a bar counts as 0.
int UI_ForceList::ShownHeight(int index) const {
    const Ref<ui::Sprite>& bar = listForce.at(index).progressValue;
    return bar ? static_cast<int>(bar->Size().y) : 0;
}

// The force's menu

void UI_ForceList::OnClickForce(int index) {
    Taps::PlayConfirm();
    // Replaced even when the index has no data, in which case ShowPopMenu shows nothing. The
    // menu's story and exchange buttons act on this choice later.
    currForceTypeData = SysPluginPVE::GetForceTypeDataByIndex(index);
    ShowPopMenu();
}

void UI_ForceList::ShowPopMenu() {
    if (!currForceTypeData || !pop_Menu) return;
    const int force = currForceTypeData->m_ID;
    // Ids count from 1 and the tables from 0. The clamp keeps an unexpected id within the five
    // colours: 7 takes the last and 0 the first.
    const int colour = std::clamp(force - 1, 0, 4);
    RefreshFavorValue();
    if (pop_Menu_Pic_Force) {
        pop_Menu_Pic_Force->SetSprite(engine::Concat("camp_", TwoDigits(force)));
        pop_Menu_Pic_Force->SetColor(COLOR_FORCE_ICON[colour]);
    }
    if (pop_Menu_Pic_Force_BG)
        pop_Menu_Pic_Force_BG->SetSprite(engine::Concat("gradient_camp_", TwoDigits(force), "_L"));
    if (pop_Menu_Pic_Coin_Icon) {
        // The clamp holds this number between 1 and 5, so a single fixed zero is enough; the two
        // sprites above are named by the id itself.
        pop_Menu_Pic_Coin_Icon->SetSprite(engine::Concat("icon_camppoint_0", colour + 1));
        pop_Menu_Pic_Coin_Icon->SetColor(COLOR_COIN_ICON[colour]);
    }
    if (pop_Menu_Label_Point) pop_Menu_Label_Point->SetColor(COLOR_COIN_ICON[colour]);
    SetText(pop_Menu_Label_Force, SysPlugin::Sys_GetTextData(TextId{currForceTypeData->m_NameID}));
    // The caption is white and the step's title orange, each colour code closed by [-].
    SetText(pop_Menu_Label_RelationShip,
            Format::Fill("[FFFFFF]{0}[-] [FFAE00]{1}[-]", SysPlugin::Sys_GetTextData(kRelation),
                         SysPluginPVE::GetGetFavorabilityLevelTitle(FavourStepOf(favor[colour]))));
    // Both start at 0 because the call hands its results back through them.
    int complete = 0, total = 0;
    SysPluginPVE::GetForceRaceStageProgress(force, complete, total);
    SetText(pop_Menu_Label_UnlockCnt, Format::Fill(SysPlugin::Sys_GetTextData(kUnlocked), complete, total));
    SetText(pop_Menu_Label_Point,
            Format::ValueFormat(SysPluginResource::Instance()->GetResourceValue(force + kPointsResourceOffset)));
    ShowPop(pop_Menu, &UI_ForceList::OnClickClosePopMenu);
}

// The menu is not closed here, so it is still there when the story is closed.
void UI_ForceList::OnClickPopMenuForce() {
    Taps::PlayConfirm();
    if (!currForceTypeData || !pop_Obj) return;
    SetText(pop_Label_Title, SysPlugin::Sys_GetTextData(kStory));
    SetText(pop_Label_ForceTitle, SysPlugin::Sys_GetTextData(TextId{currForceTypeData->m_NameID}));
    SetText(pop_Label_ForceStory, SysPlugin::Sys_GetTextData(TextId{currForceTypeData->m_InfoID}));
    if (pop_Texture_ForcePic) {
        const Ref<ResourcesLoader> loader = ResourcesLoader::Instance();
        // Without a loader the picture is cleared, so that it does not keep showing the force
        // opened before.
        pop_Texture_ForcePic->SetTexture(
            loader ? loader->GetAssetObject<engine::Texture>(
                         engine::Concat("Icons/MenuIllust/", std::string_view(currForceTypeData->m_PicName.str())))
                   : nullptr);
    }
    ShowPop(pop_Obj, &UI_ForceList::OnClickClosePop);
}

void UI_ForceList::OnClickPopMenuExchange() {
    Taps::PlayConfirm();
    if (!currForceTypeData || !FlowMgr::instance) return;
    const int store = GetStoreTypeIDByForceID(currForceTypeData->m_ID);
    if (store <= 0) return;
    // The callback captures only the store's number, by value, and has no owner, so it still works
    // if this window is gone by the time the scene has loaded.
    FlowMgr::instance->LoadScene(Scene::ExchangeHouse, nullptr,
                                 Action<Ref<engine::Scene>>::Ownerless([store](Ref<engine::Scene> scene) {
                                     // The panel may sit under any root of the scene. The first
                                     // one found is switched to the force's store and ends the
                                     // search; if there is none, the scene stays as it loaded.
                                     for (const Ref<Node>& root : scene->Roots()) {
                                         const Ref<ChangeHousePanel> panel = root->FindInChildren<ChangeHousePanel>();
                                         if (!panel) continue;
                                         panel->SwitchChangeHousePanel(store);
                                         panel->ActiveBackBtn();
                                         return;
                                     }
                                 }));
}

void UI_ForceList::OnClickPopMenuIllus() {
    Taps::PlayConfirm();
    Msg::Show(kComingSoon);
}

void UI_ForceList::OnClickGiftIcon() {
    Msg::Show(kGiftTip);
}

// Leaving

void UI_ForceList::OnClickGoToGalaxy() {
    // Looked up again because the quest that made the button visible may have ended since the
    // window was built.
    const Maybe<QuestInfo> quest = SysPluginPVE::GetActivePveRaceQuest();
    if (!quest) return;
    int x = 0, y = 0;
    SysPluginPVE::GetObjectPosByQuestDataID(quest->m_ID, x, y);
    const Maybe<UserMapInfo> own = SysPluginGalaxy::GetUserMapInfo();
    // The position comes from the quest but the map from the player's own map info; without that
    // info, map 0 is passed on.
    const int map = own ? own->map_id : 0;
    // Outside the galaxy, MainUIMgr enters it and takes the target along. Inside it, this window
    // is closed and the existing view is moved.
    if (!GalaxyMain::instance) {
        Taps::PlayConfirm();
        if (MainUIMgr::instance) MainUIMgr::instance->EnterGalaxy(map, x, y, true);
        return;
    }
    // Held in a local before the window closes, so that the move afterwards uses nothing of this
    // object.
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    OnClickClose();
    galaxy->ChangeView(UserMapInfo(map, x, y), true);
}

// Unloads the window's scene instead of hiding it, so a caller that goes on afterwards should rely
// on its locals alone.
void UI_ForceList::OnClickClose() {
    if (FlowMgr::instance) FlowMgr::instance->UnLoadScene(Scene::ForceList);
}

void UI_ForceList::OnClickClosePop() {
    SoundMgr::SoundPlay(SoundMgr::CloseBtnClick);
    // The text is put back as the story closes, so that the next one opens at its start.
    if (scrollViewPop) scrollViewPop->ResetPosition();
    if (pop_Obj) pop_Obj->SetActive(false);
}

void UI_ForceList::OnDragFinished_() {
    // A story shorter than its view springs back to where it started; a longer one stays within the view.
    if (!scrollViewPop) return;
    // Equal heights count as fitting: with a view 400 high, a text of 400 springs back and one of
    // 401 does not.
    scrollViewPop->keepInside = scrollViewPop->ViewRect().height < scrollViewPop->ContentRect().height;
    if (scrollViewPop->keepInside) return;
    springPanelPop->target = scrollViewOriginPos_;
    springPanelPop->SetEnabled(true);
}

void UI_ForceList::OnClickClosePopNotify() {
    SoundMgr::SoundPlay(SoundMgr::CloseBtnClick);
    // Hiding the notice also lets CheckForceChange compare and store steps again, which it does
    // not do while the notice is active.
    if (pop_Notify_Obj) pop_Notify_Obj->SetActive(false);
}

void UI_ForceList::OnClickClosePopMenu() {
    // The chosen force stays in currForceTypeData until the next tap on a force replaces it.
    if (pop_Menu) pop_Menu->SetActive(false);
}
