#include "client/tutorial/TutorDataMgr.h"

#include <algorithm>
#include <set>

#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/player/SysPluginTutor.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/tutorial/UI_Tutor_Mgr.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/ParseError.h"
#include "platform/base/RecordJson.h"
#include "platform/device/Preferences.h"
#include "platform/scene/Scene.h"

namespace {

constexpr int kGuideGroups = 4;
constexpr const char* kShown = "true";
constexpr const char* kDue = "false";

}  // namespace

// The record

Maybe<TutorJsonDataList> JsonDataMgr::InitTutorDataToJsonFormat(const Maybe<std::vector<TutorData>>& pages) {
    if (!pages) return std::nullopt;
    TutorJsonDataList record;
    for (const TutorData& page : *pages) record.TutorList.push_back({std::to_string(page.m_ID), kDue});
    return record;
}

std::string JsonDataMgr::GetJsonStringByTutorDataList(const Maybe<std::vector<TutorData>>& pages) {
    return pages ? ChangeTutorJsonDataListToJsonString(InitTutorDataToJsonFormat(pages)) : "";
}

Maybe<TutorJsonDataList> JsonDataMgr::ChangeJsonStringToTutorJsonDataList(const std::string& json) {
    if (json.empty()) return std::nullopt;
    try {
        TutorJsonDataList record;
        engine::FromJson(engine::ParseJson(json), record);
        return record;
    } catch (const std::exception& failure) {
        // A damaged record counts as none: the guides are then all reported as shown.
        engine::Log::Warning("[TutorDataMgr] the stored guide record is no record: {}", failure.what());
        return std::nullopt;
    }
}

std::string JsonDataMgr::ChangeTutorJsonDataListToJsonString(const Maybe<TutorJsonDataList>& record) {
    return record ? engine::WriteJson(engine::ToJson(*record)) : "";
}

Maybe<TutorJsonDataList> JsonDataMgr::CheckJsonData(int64_t userID, const Maybe<std::vector<TutorData>>& pages) {
    if (!pages) return std::nullopt;
    const std::string key = KeyOf(userID);
    std::string text;
    if (engine::Preferences::Has(key)) {
        text = engine::Preferences::GetString(key);
    } else {
        text = GetJsonStringByTutorDataList(pages);
        engine::Preferences::SetString(key, text);
        engine::Preferences::Save();
    }
    Maybe<TutorJsonDataList> record = ChangeJsonStringToTutorJsonDataList(text);
    if (!record) return std::nullopt;
    CheckJsonContentSame(key, record, *pages);
    return record;
}

void JsonDataMgr::CheckJsonContentSame(const std::string& key, Maybe<TutorJsonDataList>& record,
                                       const std::vector<TutorData>& pages) {
    if (!record) return;
    TutorJsonDataList aligned;
    for (const TutorData& page : pages) {
        const std::string id = std::to_string(page.m_ID);
        const auto kept = std::ranges::find(record->TutorList, id, &TutorJsonData::TutorID);
        aligned.TutorList.push_back(kept != record->TutorList.end() ? *kept : TutorJsonData{id, kDue});
    }
    if (aligned.TutorList.empty()) return;
    engine::Preferences::Remove(key);
    engine::Preferences::SetString(key, ChangeTutorJsonDataListToJsonString(aligned));
    engine::Preferences::Save();
    record = std::move(aligned);
}

bool JsonDataMgr::CheckExecuteTutorYet(const Maybe<TutorJsonDataList>& record, int id) {
    if (!record) return true;
    const std::string wanted = std::to_string(id);
    for (const TutorJsonData& entry : record->TutorList) {
        if (entry.TutorID != wanted) continue;
        if (entry.CheckOk == kShown) return true;
        if (entry.CheckOk == kDue) return false;
    }
    return true;
}

Maybe<TutorJsonDataList> JsonDataMgr::UpdatePlayerTutorJson(int64_t userID, Maybe<TutorJsonDataList> record, int id) {
    if (!record) return std::nullopt;
    const std::string wanted = std::to_string(id);
    for (TutorJsonData& entry : record->TutorList) {
        if (entry.TutorID == wanted && entry.CheckOk == kDue) entry.CheckOk = kShown;
    }
    engine::Preferences::SetString(KeyOf(userID), ChangeTutorJsonDataListToJsonString(record));
    engine::Preferences::Save();
    return record;
}

bool JsonDataMgr::InitTutorInPlayerPrefs(int64_t userID) {
    const std::string key = KeyOf(userID);
    if (!engine::Preferences::Has(key)) return false;
    engine::Preferences::Remove(key);
    return true;
}

// The manager

TutorDataMgr& TutorDataMgr::Instance() {
    static TutorDataMgr instance;
    return instance;
}

bool TutorDataMgr::LoadTutorScene(int _tutorID) {
    TutorDataMgr& guide = Instance();
    guide.m_Loaded = false;
    if (!FlowMgr::instance) return false;
    FlowMgr::instance->LoadScene(Scene::Tutor, nullptr, SceneCallback::Ownerless([_tutorID](Ref<engine::Scene> scene) {
                                     TutorDataMgr& loaded = Instance();
                                     const Ref<UI_Tutor_Mgr> window = scene->FindComponent<UI_Tutor_Mgr>();
                                     loaded.m_Loaded = static_cast<bool>(window);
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
    return !JsonDataMgr::CheckExecuteTutorYet(tutorJsonDataList_, _event);
}

void TutorDataMgr::UpdatePlayerTutorJson(bool, int _event) {
    if (!tutorJsonDataList_) return;
    tutorJsonDataList_ = JsonDataMgr::UpdatePlayerTutorJson(SysPluginPlayer::GetUserID(), tutorJsonDataList_, _event);
}

bool TutorDataMgr::DeleteTutorJSON() {
    return JsonDataMgr::InitTutorInPlayerPrefs(SysPluginPlayer::GetUserID());
}

void TutorDataMgr::InitTestList() {
    aTutorPagesList_.clear();
    allFirstTutorPageList_ = std::nullopt;
    tutorJsonDataList_ = std::nullopt;
}
