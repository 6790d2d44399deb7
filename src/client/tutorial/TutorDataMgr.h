#pragma once

#include <string>
#include <vector>

#include "core_api/records/TutorialRecords.h"
#include "platform/base/Fields.h"
#include "platform/base/Maybe.h"

/// The events that may show a guide; each value is the id of the guide's first page.
enum class TutorEvent {
    OPEN_MGR_CENTER_UI = 1001,
    OPEN_CENTRAL_CONTROL_UI = 1101,
    CLICK_EMPTY_BUILDING = 1201,
    OPEN_FACTORY_SHIP = 1301,
    OPEN_TROOP_DIY = 1401,
    OPEN_BIGMAP = 1501,
    CLICK_RES_OR_MONSTER = 1601,
    OPEN_MONSTER_INFO_UI = 1701,
    OPEN_DEF_CENTER_WEAPON = 1801,
    OPEN_TECH_CENTER_UI = 1901,
    CLICK_ANY_PLUGIN_SELECT = 2001,
    CLICK_PLAYER_BASE = 2101,
    OPEN_GALAXY_PLAYER_BASE_WAR = 2201,
    OPEN_PVE_UI = 2301,
    OPEN_RACE_QUEST_UI = 2501,
    OPEN_WAREHOUSE_UI = 2601,
    OPEN_HERO = 2701,
    OPEN_QUEST_UI = 2901,
    OPEN_SHOP_BAG_UI = 3001,
    OPEN_FORCELIST = 3101,
    OPEN_MAIL_BOX = 3201,
    OPEN_FACTORY_ITEM_UPGRADE_UI = 3301,
    OPEN_FACTORY_REPAIR_UI = 3401,
    OPEN_HOME_BUFFER_UI = 3501,
    OPEN_GUILD_MAIN_UI = 3701,
    OPEN_GUILD_HELP = 3801,
    OPEN_EXCHANGE_HOUSE_UI = 3901,
    OPEN_REWARD_UI = 4001,
    OPEN_LORDINFO_UI = 4401,
    OPEN_SET_ORDER_FIGHT_UI = 4501,
};

/// One guide in a player's record: whether it has been shown ("true") or is still due ("false").
struct TutorJsonData {
    std::string TutorID;
    std::string CheckOk;
    FIELDS(TutorID, CheckOk);
};

struct TutorJsonDataList {
    std::vector<TutorJsonData> TutorList;
    FIELDS(TutorList);
};

/// A player's record of the guides shown, kept in the preferences as JSON under "TutorID" and the user id.
struct JsonDataMgr {
    static inline const std::string fixedKey = "TutorID";

    /// Loads the record, makes it when the player has none, and aligns it with the guides of today: none when there
    /// are no guides, or the stored text is no record.
    static Maybe<TutorJsonDataList> CheckJsonData(int64_t userID, const Maybe<std::vector<TutorData>>& pages);
    static std::string GetJsonStringByTutorDataList(const Maybe<std::vector<TutorData>>& pages);
    static Maybe<TutorJsonDataList> InitTutorDataToJsonFormat(const Maybe<std::vector<TutorData>>& pages);
    /// Empty text, and text that is no record, give none.
    static Maybe<TutorJsonDataList> ChangeJsonStringToTutorJsonDataList(const std::string& json);
    static std::string ChangeTutorJsonDataListToJsonString(const Maybe<TutorJsonDataList>& record);
    static void CheckJsonContentSame(const std::string& key, Maybe<TutorJsonDataList>& record,
                                     const std::vector<TutorData>& pages);
    /// False only when the record has the guide as still due.
    static bool CheckExecuteTutorYet(const Maybe<TutorJsonDataList>& record, int id);
    static Maybe<TutorJsonDataList> UpdatePlayerTutorJson(int64_t userID, Maybe<TutorJsonDataList> record, int id);
    static bool InitTutorInPlayerPrefs(int64_t userID);
    static std::string KeyOf(int64_t userID) { return fixedKey + std::to_string(userID); }
};

/// The illustrated game guide: opens the guide window on a guide, and keeps the player's record of the guides that
/// events have shown.
class TutorDataMgr {
public:
    static TutorDataMgr& Instance();

    /// A switch of the testers' tools; nothing here reads it.
    bool bMgrDisable = false;

    /// Opens the guide window on the guide that begins with that page. True only once the window is up.
    static bool LoadTutorScene(int _tutorID);
    /// The first pages of one tab (0 is the first), in the guides' order; none when there are no guides at all.
    static Maybe<std::vector<TutorData>> ClassifyTutorDataByGuideType(int _guideType);
    static Maybe<std::vector<TutorData>> GetAllFirstTutorPage();
    /// A guide's pages, from its first by each page's next. A page met twice ends the guide there.
    static std::vector<TutorData> CheckATutorPages_(int id);
    bool CheckEventTrigger_(int _event);
    void UpdatePlayerTutorJson(bool _bLoadingTutorScene, int _event);
    /// Deletes this player's stored record; true when there was one.
    static bool DeleteTutorJSON();
    void InitTestList();
    /// What the testers' tools call: forget the lists.
    void ClearTutorPages() { InitTestList(); }
    static bool CheckPlayerLevel_() { return true; }
    static int TutorEventEnumCount() { return 30; }
    static std::string GetDiagramName(const Maybe<TutorData>& page) {
        return page ? std::string(page->m_TargetValue) : "";
    }
    static std::string GetTitleTextID(const Maybe<TutorData>& page) {
        return page ? std::to_string(page->m_TitleTextID) : "";
    }
    static std::string GetTextID(const Maybe<TutorData>& page) { return page ? std::to_string(page->m_TextID) : ""; }

    std::vector<TutorData> aTutorPagesList_;
    Maybe<std::vector<TutorData>> allFirstTutorPageList_;
    Maybe<TutorJsonDataList> tutorJsonDataList_;

private:
    bool m_Loaded = false;
};
