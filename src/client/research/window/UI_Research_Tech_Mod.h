#pragma once

#include <string>
#include <string_view>

#include "core_api/records/TechRecords.h"
#include "platform/scene/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/ProgressBar.h"

class Tech_Module;

/// The research window's pane of a technology: its icon, name and level, the level labels and what the next level
/// gives, buff by buff and in combat power. Its level labels and buff list lie under the window's requirement holder.
class UI_Research_Tech_Mod : public engine::Component {
public:
    void SetUp();
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    void SetLayoutByTechGroup(int group);
    void SetGroupAndIDByGroup(int group);
    void SetLevelLabels(int group);
    void SetMax();
    void ShowLV();
    void BuffInit(const TechData& next);
    /// The name before the description's first value, and the value with its gain.
    static void SetNormalBuffData(const Ref<Node>& row, int curBuffID, int nextBuffID);
    void DestroyAllBuff();
    void RePosBuffGrid();
    void SetTechIcon(const std::string& atlas, std::string_view icon);
    void SetProgressLv(int own, int max);
    void SetProgressByGroup(int group);
    void SetProgressByGroupAndMaxlv(int group, int max);
    void SetProgress(const Ref<Tech_Module>& cell);
    void SetTechName(std::string_view text) { Tech_name->SetText(text); }
    void SetLevelText(std::string_view text) { Level->SetText(text); }
    void SetTechMod_Img(std::string_view sprite) { Tech_img->SetSprite(sprite); }
    void InfoClick();

    int CurTechID() const { return _cur_techid; }
    int NextTechID() const { return _next_techid; }

private:
    Ref<Node> AddBuffRow();
    void AddCombatRow(std::string_view value);

    Ref<ui::Sprite> Tech_img;
    Ref<ui::Label> Tech_name;
    Ref<ui::Label> Level;
    Ref<ui::ProgressBar> progress;
    Ref<ui::Label> CurrentLV;
    Ref<ui::Label> NextLV;
    Ref<Node> Buff_Grid;
    Ref<ui::Label> MaxLV;
    Ref<ui::Sprite> Outline;
    Ref<Node> bot_complete;
    Ref<Node> Arrow;
    Ref<Node> Buff_Prefab;
    Ref<Node> Info_Btn;
    int _cur_techid = 0;
    int _next_techid = 0;
    int _group = 0;
};
