/*
 * Opens the guide window on a chain of pages and decides whether an event's guide is still due.
 * Page data comes from SysPluginTutor, while the stored side of the player's record is left to
 * JsonDataMgr. CheckEventTrigger_ fills the cached record on first need, UpdatePlayerTutorJson
 * changes it, and InitTestList drops it so that the next check reads it afresh.
 */
#include "client/tutorial/TutorDataMgr.h"

#include <algorithm>
#include <set>

#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/player/SysPluginTutor.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/tutorial/UI_Tutor_Mgr.h"
#include "platform/scene/Scene.h"

namespace {

constexpr int kGuideGroups = 4;

}  // namespace

TutorDataMgr& TutorDataMgr::Instance() {
    static TutorDataMgr instance;
    return instance;
}

bool TutorDataMgr::LoadTutorScene(int _tutorID) {
    TutorDataMgr& guide = Instance();
    // Cleared first so that an earlier success cannot show through: the result is the flag as it
    // stands when LoadScene returns.
    guide.m_Loaded = false;
    if (!FlowMgr::instance) return false;
    FlowMgr::instance->LoadScene(Scene::Tutor, nullptr, SceneCallback::Ownerless([_tutorID](Ref<engine::Scene> scene) {
                                     TutorDataMgr& loaded = Instance();
                                     const Ref<UI_Tutor_Mgr> window = scene->FindComponent<UI_Tutor_Mgr>();
                                     loaded.m_Loaded = static_cast<bool>(window);
                                     // Without its window the scene is of no use, so it is
                                     // unloaded again and the flag stays false.
                                     if (!window) return FlowMgr::instance->UnLoadScene(Scene::Tutor);
                                     loaded.aTutorPagesList_ = CheckATutorPages_(_tutorID);
                                     window->InitObj();
                                     window->ShowPage(loaded.aTutorPagesList_, 0);
                                 }));
    return guide.m_Loaded;
}

std::vector<TutorData> TutorDataMgr::CheckATutorPages_(int id) {
    std::vector<TutorData> pages;
    std::set<int> seen;
    // A chain that comes back to a page it has shown stops there, so that a guide always ends.
    while (id != 0 && seen.insert(id).second) {
        const Maybe<TutorData> page = SysPluginTutor::GetTutorData(id);
        if (!page) break;
        pages.push_back(*page);
        id = page->m_NextID;
    }
    return pages;
}

Maybe<std::vector<TutorData>> TutorDataMgr::GetAllFirstTutorPage() {
    std::vector<TutorData> pages;
    for (int group = 1; group <= kGuideGroups; ++group) {
        std::vector<int> ids;
        if (!SysPluginTutor::GetTutorListByGroupID(group, ids)) continue;
        for (const int id : ids) {
            if (const Maybe<TutorData> page = SysPluginTutor::GetTutorData(id)) pages.push_back(*page);
        }
    }
    if (pages.empty()) return std::nullopt;
    return pages;
}

Maybe<std::vector<TutorData>> TutorDataMgr::ClassifyTutorDataByGuideType(int _guideType) {
    const Maybe<std::vector<TutorData>> all = GetAllFirstTutorPage();
    if (!all) return std::nullopt;
    std::vector<TutorData> kind;
    std::ranges::copy_if(*all, std::back_inserter(kind),
                         [=](const TutorData& page) { return page.m_GuideType == _guideType + 1; });
    return kind;
}

bool TutorDataMgr::CheckEventTrigger_(int _event) {
    if (!tutorJsonDataList_) {
        allFirstTutorPageList_ = GetAllFirstTutorPage();
        tutorJsonDataList_ = JsonDataMgr::CheckJsonData(SysPluginPlayer::GetUserID(), allFirstTutorPageList_);
    }
    // With no record the check answers "shown", so this returns false and the next call tries to
    // load again.
    return !JsonDataMgr::CheckExecuteTutorYet(tutorJsonDataList_, _event);
}

void TutorDataMgr::UpdatePlayerTutorJson(bool, int _event) {
    if (!tutorJsonDataList_) return;
    tutorJsonDataList_ = JsonDataMgr::UpdatePlayerTutorJson(SysPluginPlayer::GetUserID(), tutorJsonDataList_, _event);
}

bool TutorDataMgr::DeleteTutorJSON() {
    // The cached record survives this; until InitTestList drops it, an update would write it back
    // to the preferences.
    return JsonDataMgr::InitTutorInPlayerPrefs(SysPluginPlayer::GetUserID());
}

void TutorDataMgr::InitTestList() {
    aTutorPagesList_.clear();
    allFirstTutorPageList_ = std::nullopt;
    tutorJsonDataList_ = std::nullopt;
}
