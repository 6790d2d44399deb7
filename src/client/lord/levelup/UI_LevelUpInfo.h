#pragma once

#include <cstdint>
#include <string_view>

#include "client/lord/MyLordDetailInfo.h"
#include "core_api/records/HomeRecords.h"
#include "platform/scene/Component.h"

namespace ui {
class Arranger;
class Label;
}  // namespace ui
class UI_CombatPowerLevelUpInfoItem;

/// A panel of the level-up announcement that shows a new level and, in rows below it, what the level brought.
class UI_LevelUpInfo : public engine::Component {
protected:
    /// Finds the labels and the row container, and sets the fixed texts.
    void SetUpLabels(int titleText, int upgradeTitleText, std::string_view container);
    void ShowLevel(int level);
    /// A row made from the template under the container, already set up.
    template <class Row>
    Ref<Row> AddRow(const Ref<Node>& rowTemplate);
    /// Lays the rows out and brings the frame's bottom, and the hint to close below it, up to the last of them.
    void Reposition();

    Ref<ui::Label> titleLabel_;
    Ref<ui::Label> levelLabel_;
    Ref<ui::Label> upgradeInfoTitleLabel_;
    Ref<ui::Arranger> container_;

private:
    void FitFrame();

    /// The frame's top and height as the template lays them out.
    float frameTop_ = 0, frameHeight_ = 0;
};

/// The command centre reached a new level: its combat power and its buffs.
class UI_CenterAdminLevelUpInfo : public UI_LevelUpInfo {
public:
    void SetUp();
    /// `currBuildData` is the row of the new level.
    void Show(const BuildData& currBuildData);

private:
    Ref<UI_CombatPowerLevelUpInfoItem> combatPowerItem_;
    Ref<Node> levelUpInfoItem_;
};

/// The lord reached a new level: combat power, adventure points and action points gained.
class UI_LordLevelUpInfo : public UI_LevelUpInfo {
public:
    void SetUp();
    void Show(const MyLordDetailInfo& myLordDetailInfo);

private:
    Ref<Node> combatPowerLevelUpInfoItem_;
    Ref<Node> activePowerLevelUpInfoItem_;
    Ref<Node> killPointLevelUpInfoItem_;
};

/// A new VIP level and the privileges new at it, and at each level before it that a leap passed over.
class UI_VIPLevelUpInfo : public UI_LevelUpInfo {
public:
    void SetUp();
    void Show(uint16_t firstLv, uint16_t vipLv);

private:
    /// Adds a row for each privilege new at level `newAt`, with its amount at level `reached`, and returns how many.
    int AddNewPrivileges(uint16_t newAt, uint16_t reached);

    Ref<ui::Label> upgradeInfoMsgLabel_;
    Ref<Node> vipLevelUpInfoItem_;
};
