#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "client/core_bridge/TextId.h"
#include "client/core_bridge/records/GuildViews.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/widgets/lists/InfiniteItem2.h"
#include "core_api/Callbacks.h"
#include "core_api/records/GuildRecords.h"
#include "core_api/records/MarchRecords.h"
#include "platform/scene/Component.h"

class InfiniteScrollView2;
class PlayerAvatar;
class PlayerInfo;
class UI_RightPageController;
class UI_TitleController;
namespace ui {
class Label;
class Sprite;
}  // namespace ui

/// The header of one state of the war, which folds its rows.
class GuildBattleExpandItem : public InfiniteItem2 {
public:
    struct Data {
        int titleIndex = 0;
        std::string titleText;
        bool isExpand = true;
    };

    void SetUp() override;
    void OnClickExpandBtn();

private:
    void OnDataChange(std::any entry, int index);

    Ref<ui::Label> _titleLabel;
    Ref<Node> _expandBtnSprite;
};

/// One player's row of the war window: who, where, and the summed powers and troops of their fight.
class GuildBattleItem : public InfiniteItem2 {
public:
    struct TroopData {
        GuildBaseWarAttackInfo playerInfo;
        MultiPlayerBaseWarInfo warInfo;
        bool showHotFriend = false;
        bool bAttack = true;
    };
    /// Summed over the sections; support and troops by the row's side.
    struct Sums {
        uint32_t attack = 0, defence = 0, support = 0, troops = 0;
    };
    static Sums Sum(const TroopData& data);

    void SetUp() override;
    void OnClickPlayerAvatar(int64_t playerID);
    void OnCoordinateClick();

private:
    void OnDataChange(std::any entry, int index);

    Ref<PlayerAvatar> _playerAvatar;
    Ref<PlayerInfo> playerInfo_;
    Ref<ui::Label> _coordinate, _attackPower, _defendPower, _waitTeamNumPre, _waitTeamNum, _moveTeamNumPre,
        _moveTeamNum;
    Ref<ui::Sprite> _infoBg;
    TroopData _data;
};

/// What sets the guild's attacks apart from its defences on the war window's two pages.
struct GuildWarSide {
    bool attack = true;
    int (*count)() = nullptr;
    Maybe<GuildBaseWarAttackInfo> (*at)(int) = nullptr;
    void (*registerNews)(OnRespNotifyCallBack_2Int64) = nullptr;
    TextId notice{0};
};

/// One page of the war window: the players of the guild's base fights, asked for their figures five at a time and
/// grouped under folding headers by the state of their fight, the hottest first. It rebuilds every 20 s while shown.
class UI_Guild_War_Page : public engine::Component {
public:
    static constexpr int kStepRequestNum = 5;
    static constexpr float kReflashTime = 20;

    void SetUp();
    void Show();
    void Close();
    void GenerateGuildBattleItems();
    void RequestMultiPlayerBaseWarInfo();
    void ReceiveWarInfo(int count, const int* data);
    void ReflashList();
    void GenerateArmyGroups();
    Maybe<GuildBaseWarAttackInfo> GetBaseWarPlayerInfo(int64_t playerID) const;
    void OnRequestAllDataChange(std::any entry, int index);
    void Clear();
    const std::vector<std::any>& Rows() const { return _dataList; }
    /// The header's words for a state of the war.
    static std::string TitleOf(int key);

protected:
    virtual const GuildWarSide& Side() const = 0;
    virtual Ref<UI_Guild_War_Page>& Shown() const = 0;

private:
    void OnLateFrame() override;

    std::vector<std::any> _dataList;
    std::vector<int> _poolIDList;
    /// The groups in the order they are listed.
    std::vector<std::pair<int, bool>> _roundExpandStatusMap;
    Ref<InfiniteScrollView2> _memberInfoScrollView;
    std::vector<GuildBaseWarAttackInfo> _playerInfoList;
    std::vector<MultiPlayerBaseWarInfo> _warInfoList;
    std::vector<int64_t> _playerIds;
    int _curRequestNum = 0;
    int _guildExpandItemPoolID = 0, _guildBattleItemPoolID = 0;
    float _curFlashTime = kReflashTime;
    Ref<Node> _noticeGo;
    /// The wait for the war's figures; their answers end it and no other part's, as an upgrade's sent meanwhile.
    TimeoutManager::Waits _asked;
};

/// The guild's attacks on other bases.
class UI_Guild_War_Attack : public UI_Guild_War_Page {
public:
    static inline Ref<UI_Guild_War_Page> _instance;
    static void GuildAttackToInfoResp(int64_t, int64_t);
    static void OnRespMultiPlayerBaseWarInfo(int count, const int* data);

private:
    const GuildWarSide& Side() const override;
    Ref<UI_Guild_War_Page>& Shown() const override { return _instance; }
};

/// The attacks on the guild's bases.
class UI_Guild_War_Defend : public UI_Guild_War_Page {
public:
    static inline Ref<UI_Guild_War_Page> _instance;
    static void GuildAttackByInfoResp(int64_t, int64_t);
    static void OnRespMultiPlayerBaseWarInfo(int count, const int* data);

private:
    const GuildWarSide& Side() const override;
    Ref<UI_Guild_War_Page>& Shown() const override { return _instance; }
};

/// The guild war window: the guild's attacks and its defences on two tabs.
class UI_Guild_WarMgr : public engine::Component {
public:
    enum eGuildWardPage { eAttack, eDefend };

    void SetUp();
    void OnClickRightTab(int tabIndex);
    void BackPrevPage_();
    void CloseGuildScene_();

private:
    Ref<UI_TitleController> titleCtrl_;
    Ref<UI_RightPageController> _rightPageCtrl;
    Ref<UI_Guild_War_Attack> _attackPanel;
    Ref<UI_Guild_War_Defend> _defendPanel;
};
