#pragma once

#include <array>
#include <vector>

#include "core_api/records/TutorialRecords.h"
#include "platform/scene/Component.h"

class HorizontalTab;
class SimpleScrollView;
class SingleLineButton;
class UI_TitleController;

/// The guide's kinds, by the text ids of their tabs, in tab order.
enum class GuideType { FLEET = 901151, STATION = 901152, GALAXY = 901153, OTHER = 901154 };

/// The first pages of the guides of one tab.
struct ClassifyGuideData {
    std::vector<TutorData> classifyTutorDataList_;
};

/// One entry of the guide browser: a guide's title, which opens the guide viewer on it.
class UI_GameGuideItem : public engine::Component {
public:
    void InitObj(const TutorData& data);
    void OnClickShowTutorData_();

    TutorData tutorData;

private:
    Ref<Node> guideItemButtonObj_;
    Ref<SingleLineButton> guideItemButtonSLB_;
};

/// The game guide browser, a scene of its own over what is open: the guides under four tabs, by kind. One controller
/// lives for the whole run and binds itself to the scene each time it is loaded; a tab's list is read once a load.
class HelpSettingCtrl_GameGuide {
public:
    static constexpr int kTabs = 4;

    static HelpSettingCtrl_GameGuide& Instance();
    static void LoadSysSettingGameGuideScene();

    void InitObj(const Ref<Node>& root);
    void TabClick_(int index);
    /// The first pages of the guides whose kind is the tab's, from the core's guide table; none without any.
    static std::vector<TutorData> GuidesOfTab(int index);

private:
    void FitBox();
    static void BackPrevPage_();
    static void CloseGameGuideScene_();

    Ref<UI_TitleController> titleCtrl_;
    Ref<HorizontalTab> tab_;
    Ref<SimpleScrollView> simpleScrollView_;
    Ref<Node> uiScrollView_;
    Ref<Node> gameGuildItemPrefab_;
    std::array<ClassifyGuideData, kTabs> classifyGuideDataArr_;
};
