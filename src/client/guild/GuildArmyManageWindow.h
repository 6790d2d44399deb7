/*
 * Declares a pop-up that serves two requests about a group's chief with one list and one button.
 * Each Pop method fixes the mode and the target group, from which the rows are generated. Row
 * changes then update the fold states or the checked player, and the button sends that player
 * according to the mode.
 */
#pragma once

#include <any>
#include <map>
#include <vector>

#include "client/guild/GuildManagerData.h"
#include "client/guild/members/ArmyRows.h"
#include "client/ui/foundation/TweenWindow.h"

class InfiniteScrollView2;
class SingleLineButton;
class WindowFrame;

/// The shared pop-up in which the leader picks one member of an army group as its chief: the group's head, then its
/// chief and members with check boxes, one checked at most.
class GuildArmyManageWindow : public TweenWindow {
public:
    enum eMode { AssignChief, ChangeChief };

    void SetUp() override;
    void OnClose() override;
    void PopAssignChiefWindow(int64_t armyIndex);
    void PopTransferChiefWindow(int64_t armyIndex);

    const std::vector<std::any>& Rows() const { return dataList_; }
    // Zero while nobody is checked.
    int64_t Checked() const { return checkedPlayerID_; }
    void OnClickBtn_();

private:
    void Open_(int64_t armyIndex, eMode mode, const std::string& title);
    void GenerateData_(int64_t armyIndex);
    void GenerateSingleArmyGroup_();
    static Shared<ArmyExpandItem::Data> GetArmyExpandItemData_(const ArmyGroup& armyGroup, bool isExpand);
    Shared<ArmyMemberItem::Data> GetArmyMemberItemData_(const GuildMemberInfo& guildMemberInfo) const;
    void AddExpandItem_(Shared<ArmyExpandItem::Data> data);
    void AddMemberItem_(Shared<ArmyMemberItem::Data> data);
    void Clear_();
    void OnRequestAllDataChange_(std::any rawData, int dataIndex);
    void OnClickClose_();

    Ref<WindowFrame> windowFrame_;
    Ref<InfiniteScrollView2> armyMemberScrollView_;
    Ref<SingleLineButton> btnCtrl_;
    int armyExpandItemPoolID_ = -1, armyMemberItemPoolID_ = -1;
    // Entry i here is drawn from the pool in entry i of poolIDList_, so the two lists must grow
    // and empty together.
    std::vector<std::any> dataList_;
    std::vector<int> poolIDList_;
    // Keyed by army group index; true means that the members are listed under the head.
    std::map<int, bool> armyExpandStatusMap_;
    int64_t checkedPlayerID_ = 0;
    int64_t targetArmyIndex_ = 0;
    eMode currentMode_ = AssignChief;
};
