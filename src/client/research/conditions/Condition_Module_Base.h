#pragma once

#include <string>
#include <string_view>

#include "client/core_bridge/TextId.h"
#include "core_api/records/HomeRecords.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

/// A requirement row that checks its own condition once a second. It is added to a node with the children "Icon",
/// "Condition_Name" and "GO_btn".
class Condition_Module_Base : public engine::Component {
public:
    virtual void Init() { InitObjs(); }
    /// Leaves the row as it is while its subject is unset or unknown.
    virtual void RefreshCondition() {}
    virtual bool GetCanUpgrate() const { return bCheckOK; }
    /// Whether credits can make up for what is missing.
    virtual bool GetCanCompleteUseGem() const { return false; }
    virtual void OnClickGO() {}

    void InitObjs();
    void SetStatusPass();
    void SetStatusUnPass();
    bool GetIsConditionComplete() const { return bCheckOK; }

protected:
    static constexpr TextId kHeldOfNeeded{100002003};

    /// "Shipyard Lv.3".
    static std::string NameAndLevel(TextId name, int level);
    void ShowCondition(std::string_view text, bool met);
    /// Shows whether a building's row's level is reached, and gives that row; empty, and nothing shown, for an id that
    /// has none.
    Maybe<BuildData> ShowBuildingCondition(int buildingID);

    Ref<ui::Sprite> Icon;
    Ref<ui::Label> Con_Name;
    Ref<Node> Go_Btn;

private:
    void OnFrame() override;

    bool bCheckOK = false;
    float timeCnt = 0;
};
