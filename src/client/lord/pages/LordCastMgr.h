#pragma once

#include <string>
#include <vector>

#include "core_api/records/LordRecords.h"
#include "platform/base/Delegate.h"
#include "platform/base/Maybe.h"

/// One bonus of a lord.
struct LordBuffItemContent {
    /// Its place in the lord's list of bonus ids.
    int itemIndex = 0;
    int ID = 0;
    std::string title;
    std::string description;
};

/// Which way the cast page browses.
enum class LordSpineCastFrom { LEFT, RIGHT };

/// The lord that the cast page shows, and the list of every lord it browses through.
class LordCastMgr {
public:
    static LordCastMgr& Instance();

    /// Runs after the player chose another lord, with that lord's rectangle icon.
    void RegisterOnChangeAvatarRectIcon(Action<std::string, std::string> action) {
        OnChangeAvatarRectIcon = std::move(action);
    }
    void InitLord_();
    void InitLordData(int lordId);
    const Maybe<LordData>& GetLordData() const { return lordData_; }
    int GetLordID() const { return lordID_; }
    /// Empty without a row.
    std::string GetLordSpineName() const;
    static bool GetIsLordLock(int lordId);
    /// Empty without a row; the bonuses whose id is above 0, each with its place in the row's list.
    const Maybe<std::vector<LordBuffItemContent>>& GetLordBuffItemsContent();
    /// -1 when absent or when there is no list.
    int GetIndexOfLordDataList_(const LordData& row) const;
    /// Steps the browsed id through the list, round at both ends. The caller browses the new id.
    int GetPreOrNextLordID(LordSpineCastFrom from);
    void InitLordDataList();
    void SetRefreshLordInsList() { bUpdateLordInsList_ = true; }
    void RefreshLordInsList();
    const std::vector<LordData>& LordList() const { return lordDataList_; }

    Action<std::string, std::string> OnChangeAvatarRectIcon;

private:
    int lordID_ = -1;
    Maybe<LordData> lordData_;
    std::vector<LordData> lordDataList_;
    Maybe<std::vector<LordBuffItemContent>> lordBuffContentList_;
    bool bUpdateLordInsList_ = false;
};
