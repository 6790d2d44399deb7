#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "client/core_bridge/records/GuildViews.h"
#include "client/research/TechnologyManager.h"
#include "core_api/records/TechRecords.h"
#include "platform/scene/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ProgressBar.h"

enum class TechModuleLineType { CLOSE, CENTER, RIGHT, LEFT, CROSS_CENTER };
enum class TechModuleSideType { SAME, ON_THE_RIGHT, ON_THE_LEFT };

/// One cell of a technology tree: icon, name, level, status marks, a countdown while it is researched, and the lines to
/// the cells of its prerequisites. A cell stands for a group and sits at its first level's position; cells count from
/// 1, five to a row. The home tree and the guild tree both use it; SetGuild tells it which one it is in.
///
/// A cell draws its own front lines and, on the cells of its prerequisites, their next lines; only its own
/// DelayDrawFrontLine hides them again.
class Tech_Module : public engine::Component {
public:
    void SetGuild();
    void SetTech();
    /// Only the first call does anything.
    void Init();

    int TechID() const { return techID; }
    void TechID(int id) { techID = id; }
    const TechData& ModubleTechData() const { return modubleTechData; }
    int GetGroup() const { return Group; }
    bool IsGuild() const { return isGuild; }

    void UISettingByData(const TechData& techData);
    void UISettingByData(const GuildTechInfo& guildTechData);
    /// Keeps the highest level after the "/" of the level text.
    void SetLvZero();
    /// The number before the first "/" of the level text; 0 when there is none.
    int GetCurrentModuleLV() const;
    void SetLayoutByStatus(TechStatus _status);
    /// Relies on an earlier DelayDrawFrontLine for the list of prerequisites.
    void SetLineLightByStatus(TechStatus /*_status*/) { DrawFrontLine(); }
    void DelayDrawFrontLine(int /*index*/ = 0);
    void DrawFrontLine();
    /// Type 1 is the front set, 2 the next set.
    void SetLineLight(int type, bool enable);

    void SetDeveloping();
    void SetProgressBar(float rest, float max);
    void CloseProgressBar();
    void SetLevelText(std::string_view text) { LevelText->SetText(text); }
    const std::string& GetLevelText() const { return LevelText->Text(); }
    const std::string& GetTechName() const { return TechName->Text(); }
    void SetTechName(std::string_view text) { TechName->SetText(text); }
    void SetTechIcon(const std::string& atlasName, std::string_view spriteName);
    void SetProgress(float cur, float max);
    float GetProgress() const { return Progress ? Progress->Value() : 0; }
    void SetTopColor(Color color);

    /// The column of a tree position: 1 to 5.
    static int ColumnOf(int position);
    static TechModuleLineType GetGroupPosLineType(int originID, int targetID);
    static TechModuleSideType GetGroupPosSideType(int originID, int targetID);
    /// Type 1 gives the left-most entry, type 2 the right-most; on a tie the later entry wins.
    static int GetMostTechID(int type, const std::vector<int>& techs);

    Ref<ui::Label> TechName;
    Ref<ui::Label> LevelText;
    Ref<ui::Sprite> Img;
    Ref<ui::Sprite> Outline;
    Ref<Node> bot_complete;
    Ref<ui::ProgressBar> Progress;
    Ref<ui::Label> Dev_Time;
    Ref<ui::Sprite> Dev_Progress;
    Ref<ui::Label> Dev_Marquee;
    Ref<Node> Developing;
    Ref<ui::Sprite> Lock;
    Ref<Node> Upgradable;
    Ref<ui::Sprite> top;
    Ref<ui::Button> ModuleButton;
    Ref<ui::Sprite> frontPoint, frontCollectLine, frontRightTurnLine, frontLeftTurnLine, frontCrossPoint;
    Ref<ui::Sprite> nextPoint, nextCollectLine, nextRightTurnLine, nextLeftTurnLine, nextCrossPoint;

private:
    /// The cell that shows a prerequisite on the page, in the tree of this cell.
    Ref<Tech_Module> FindCell(int techId) const;
    /// "on" once any level of the group is held.
    static std::string LineSprite(std::string_view kind, int techId);
    static void ShowIfShown(const Ref<ui::Sprite>& part, bool shown);
    void EnableFrontLine(const TechData& self, int towards);
    void ShowName(const TechData& data);

    bool isTech = true;
    bool isGuild = false;
    bool isInit = false;
    int techID = 0;
    TechData modubleTechData;
    int Group = 0;
    int frontLeftTechID = 0;
    int frontRightTechID = 0;
    std::vector<int> frontTechArray;

    FIELDS(TechName, LevelText, Img, Outline, bot_complete, Progress, Dev_Time, Dev_Progress, Dev_Marquee, Developing,
           Lock, Upgradable, top, ModuleButton, frontPoint, frontCollectLine, frontRightTurnLine, frontLeftTurnLine,
           frontCrossPoint, nextPoint, nextCollectLine, nextRightTurnLine, nextLeftTurnLine, nextCrossPoint);
};
