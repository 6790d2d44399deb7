/*
 * Runs the guide browser scene from one controller that outlives it: loading the scene hands its
 * root to InitObj, which binds the title bar, tabs and list and then opens the first tab.
 * TabClick_ takes a tab's guides from the cache or from SysPluginTutor, clones one entry per guide
 * and lets FitBox size the box around them. Each entry keeps its own guide record and opens the
 * viewer by that record's id. InitObj has to run before a tab can show anything, since TabClick_
 * works on the nodes it finds.
 */
#include "client/settings/help/HelpSettingCtrl_GameGuide.h"

#include "client/core_bridge/facades/player/SysPluginTutor.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/tutorial/TutorDataMgr.h"
#include "client/ui/foundation/WindowFit.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "client/ui/widgets/lists/SimpleScrollView.h"
#include "client/ui/widgets/tabs/HorizontalTab.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Element.h"
#include "platform/ui/Widget.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(UI_GameGuideItem);

namespace {

constexpr TextId kTitle{200060008};
/// The list box's heights: with one guide, and the most the page holds.
constexpr float kLeastBox = 200, kMostBox = 470;
// The position here is the tab index, and GuidesOfTab asks the core for group index + 1, so GALAXY
// at index 2 reads group 3. Reordering changes the captions but not the lists under them, and the
// count has to match kTabs, past which TabClick_ ignores a press.
constexpr GuideType kTypes[] = {GuideType::FLEET, GuideType::STATION, GuideType::GALAXY, GuideType::OTHER};

}  // namespace

// An entry

void UI_GameGuideItem::InitObj(const TutorData& data) {
    // Kept because the tap handler reads the id after this call has returned.
    tutorData = data;
    if (!(guideItemButtonSLB_ = Find<SingleLineButton>("SingleLineButton"))) return;
    guideItemButtonSLB_->SetUp();
    guideItemButtonSLB_->SetMode(ButtonEnum::TEXT);
    guideItemButtonSLB_->SetStatus(ButtonEnum::BLACK);
    guideItemButtonSLB_->SetCenterText(Format::GetTextData(TextId{tutorData.m_TitleTextID}));
    if (const Ref<ui::Button> button = guideItemButtonSLB_->GetComponent<ui::Button>()) {
        button->onClick.Set({this, &UI_GameGuideItem::OnClickShowTutorData_});
    }
}

void UI_GameGuideItem::OnClickShowTutorData_() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    TutorDataMgr::LoadTutorScene(tutorData.m_ID);
}

// The browser

HelpSettingCtrl_GameGuide& HelpSettingCtrl_GameGuide::Instance() {
    static HelpSettingCtrl_GameGuide instance;
    return instance;
}

void HelpSettingCtrl_GameGuide::LoadSysSettingGameGuideScene() {
    if (!FlowMgr::instance) return;
    FlowMgr::instance->LoadScene(Scene::GameGuide, nullptr,
                                 Action<Ref<engine::Scene>>::Ownerless([](Ref<engine::Scene> scene) {
                                     const std::vector<Ref<Node>> roots = scene->Roots();
                                     // A scene with no root has nothing to bind, so it is unloaded
                                     // again instead of staying open.
                                     if (roots.empty()) return FlowMgr::instance->UnLoadScene(Scene::GameGuide);
                                     Instance().InitObj(roots.front());
                                 }));
}

void HelpSettingCtrl_GameGuide::InitObj(const Ref<Node>& root) {
    // The controller outlives the scene, so the lists of the last load are dropped here and read
    // anew.
    classifyGuideDataArr_ = {};
    gameGuildItemPrefab_ = root->Find("GameGuideScrollView/Prefabs/GuideItemButton");
    if ((titleCtrl_ = root->Find<UI_TitleController>("Top03"))) {
        titleCtrl_->RegisterOnBack(Action<>::Ownerless(&HelpSettingCtrl_GameGuide::BackPrevPage_));
        titleCtrl_->RegisterOnClose(Action<>::Ownerless(&HelpSettingCtrl_GameGuide::CloseGameGuideScene_));
        titleCtrl_->SetUp(false);
        titleCtrl_->SetTitleText(Format::GetTextData(kTitle));
        titleCtrl_->SetActive(true);
    }
    if ((tab_ = root->Find<HorizontalTab>("HorizontalTab"))) {
        tab_->RegisterOnClickTab(Action<int>::Ownerless([](int index) { Instance().TabClick_(index); }));
        std::vector<std::string> titles;
        for (const GuideType type : kTypes) titles.push_back(Format::GetTextData(TextId{static_cast<int>(type)}));
        tab_->SetUp(titles, 0);
    }
    if ((simpleScrollView_ = root->Find<SimpleScrollView>("GameGuideScrollView"))) simpleScrollView_->SetUp();
    // Comes last: TabClick_ fills no list until the entry prefab and scroll view are found, and
    // FitBox moves the tabs only once tab_ is set.
    TabClick_(0);
}

std::vector<TutorData> HelpSettingCtrl_GameGuide::GuidesOfTab(int index) {
    std::vector<int> ids;
    std::vector<TutorData> guides;
    if (!SysPluginTutor::GetTutorListByGroupID(index + 1, ids)) return guides;
    for (const int id : ids) {
        // An id without a record is passed over, so a tab can show fewer guides than its group has
        // ids.
        if (const Maybe<TutorData> page = SysPluginTutor::GetTutorData(id)) guides.push_back(*page);
    }
    return guides;
}

void HelpSettingCtrl_GameGuide::TabClick_(int index) {
    if (index < 0 || index >= kTabs) return;
    std::vector<TutorData>& cached = classifyGuideDataArr_.at(static_cast<size_t>(index)).classifyTutorDataList_;
    // An empty tab asks again at its next press.
    if (cached.empty()) cached = GuidesOfTab(index);
    if (!gameGuildItemPrefab_ || !simpleScrollView_) return;
    simpleScrollView_->ClearAllItem();
    // FitBox uses uiScrollView_ without a check, so a list lacking this panel has to stop here.
    if (!(uiScrollView_ = simpleScrollView_->GetNode()->Find("ScrollViewPanel"))) return;
    simpleScrollView_->ScrollViewReposition2();
    for (const TutorData& guide : cached) {
        const Ref<Node> entry = gameGuildItemPrefab_->Clone(simpleScrollView_->GetNode());
        PlaceUnder(entry, nullptr);
        if (const Ref<UI_GameGuideItem> item = entry->GetOrAddComponent<UI_GameGuideItem>()) item->InitObj(guide);
        entry->SetActive(true);
        simpleScrollView_->AddItem(entry);
    }
    simpleScrollView_->TableReposition();
    FitBox();
}

// The box holds the tab's guides with no empty band under them, and scrolls beyond the page's height. It grows and
// shrinks about its middle, and the tabs keep to its top.
void HelpSettingCtrl_GameGuide::FitBox() {
    const Ref<ui::Widget> box = simpleScrollView_->GetNode()->Parent()->Find<ui::Widget>("ListBox");
    if (!box) return;
    // Read before ToScroll resizes the box. Growing from 200 to 470 gives a change of 270: the
    // drag area gains all of it, while the tabs rise by 135, as only half the growth is above the
    // box's middle. A shorter list gives a negative change and moves both back.
    const float before = box->Height();
    WindowFit::ToScroll(box, uiScrollView_->GetComponent<ui::ScrollView>(), kLeastBox, kMostBox);
    const float change = box->Height() - before;
    // The list's drag area goes with what it shows, so that it does not lie over the tabs.
    const Ref<Node> list = simpleScrollView_->GetNode();
    for (const char* path : {"ColliderPanel", "ColliderPanel/Collider"}) {
        if (const Ref<ui::Element> part = list->Find<ui::Element>(path)) part->SetHeight(part->Height() + change);
    }
    if (tab_) tab_->GetNode()->SetLocalPosition(tab_->GetNode()->LocalPosition() + Vec3{0, change / 2, 0});
}

void HelpSettingCtrl_GameGuide::BackPrevPage_() {
    if (FlowMgr::instance) FlowMgr::instance->UnLoadScene(Scene::GameGuide);
}

void HelpSettingCtrl_GameGuide::CloseGameGuideScene_() {
    // The back button unloads this scene alone; this one asks for all the UI to close.
    if (FlowMgr::instance) FlowMgr::instance->CloseAllUI(true);
}
