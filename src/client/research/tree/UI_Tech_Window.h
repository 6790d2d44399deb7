#pragma once

#include <string>
#include <vector>

#include "client/ui/foundation/TweenWindow.h"
#include "core_api/records/TechRecords.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

class SingleLineButton;
class Tech_Module;

/// A pop-up of one technology of the home tree: its level, the time, what the level to research needs and gives, and
/// buttons to research it, to buy it outright and to see its level table. Whoever opens it calls Init once, then
/// SetTechID, SetAllInfoByModule and FadeIn.
class UI_Tech_Window : public TweenWindow {
public:
    void Init();
    void SetTechID(int cur, int next);
    void SetAllInfoByModule(const Ref<Tech_Module>& cell);
    void FadeIn() { PlayTweenWindow(); }
    void SetUnpassBuildList(std::vector<int> list) { unpassfront_build = std::move(list); }
    void SetUnpassTechList(std::vector<int> list) { unpassfront_tech = std::move(list); }
    int Next_TechID() const { return next_techid; }
    int GetGroup() const { return _group; }
    void SetGroup(int group) { _group = group; }

    void SetTechName(std::string_view text) { Tech_name->SetText(text); }
    void SetLevelText(std::string_view text) { Level->SetText(text); }
    void SetResearchTime(std::string_view text) { Research_Time->SetText(text); }
    void SetTechMod_Img(std::string_view sprite) { Tech_img->SetSprite(sprite); }
    void SetBtnPass();
    void SetBtnUnpass();
    static std::string GetNameByBuildID(int buildID);
    void SetSpeededTime(std::string_view /*text*/) {}
    void SetDesc(std::string_view /*text*/) {}

    void UpgradeClick();
    void QuickResearchClick();

    Ref<ui::Sprite> Tech_img;
    Ref<ui::Label> Tech_name, Level, Research_Time, CurrentLV, NextLV;
    Ref<ui::Sprite> progress;
    Ref<Node> NeedText;
    Ref<Node> Info_btn;
    Ref<SingleLineButton> QuickResearch_btn;
    Ref<SingleLineButton> Research_btn;
    Ref<Node> Con_Scroll_Grid;
    Ref<Node> Con_Prefab;
    Ref<Node> Buff_Grid;
    Ref<Node> Buff_Prefab;

    static constexpr std::string_view unpass_color = "[fe7859]";
    static constexpr std::string_view pass_color = "[a1b4b6]";

private:
    void OnDisabled() override;
    void SetAllInfo(const TechData& row);
    void BuffInit(const TechData& shown);
    void FrontCheck();
    void ConditionInit(const TechData& shown);
    void GotoBuilding(int id);
    void OnClickInfo();
    void OnClickBackground();
    void RePosGrids();
    /// The next level, or the first; none at the top.
    Maybe<TechData> LevelToResearch() const;

    std::vector<int> unpassfront_build;
    std::vector<int> unpassfront_tech;
    int cur_techid = 0;
    int next_techid = 0;
    int _group = 0;
    int id = 0;
    FIELDS(Tech_img, Tech_name, Level, Research_Time, CurrentLV, NextLV, progress, NeedText, Info_btn,
           QuickResearch_btn, Research_btn, Con_Scroll_Grid, Con_Prefab, Buff_Grid, Buff_Prefab);
};
