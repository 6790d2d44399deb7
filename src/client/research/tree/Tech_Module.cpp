/*
 * Draws one cell of a technology tree and its connecting lines. UISettingByData fills the cell and
 * stores the Group, from which DelayDrawFrontLine later collects the prerequisites into
 * frontTechArray. DrawFrontLine then works from that list, reaching the prerequisites' own cells
 * through FindCell to light their half of each line. The level text is state as well as display:
 * SetLvZero and GetCurrentModuleLV parse the "level/highest" form written here.
 */
#include "client/research/tree/Tech_Module.h"

#include <charconv>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/TextId.h"
#include "client/guild/UI_Guild_TechTreePage.h"
#include "client/research/UI_Tech_Mgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/layout/AtlasManager.h"
#include "platform/base/Checked.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(Tech_Module);

namespace {

constexpr TextId kResearching{268};
constexpr int kCellsInRow = 5;
constexpr float kTurnLineHeight = 27;
constexpr float kColumnWidth = 100;
constexpr float kTurnLineInset = 15;
// UI_Tech_Tree_Page turns its grid by +90 degrees about the same axis, so this quarter turn back
// keeps the cells under it upright.
constexpr Vec3 kLyingDown{0, 0, -90};

// Makes the part visible as well as changing its picture. A part that is not set is skipped.
void Show(const Ref<ui::Sprite>& sprite, std::string_view name) {
    if (!sprite) return;
    sprite->SetActive(true);
    sprite->SetSprite(name);
}

// Changes the picture but not the visibility, so hidden lines can be reset without appearing.
void Rename(const Ref<ui::Sprite>& sprite, std::string_view name) {
    if (sprite) sprite->SetSprite(name);
}

// A code that cannot be parsed gives white.
Color ColourOf(std::string_view code) {
    return Color::Parse(code).value_or(Color::White());
}

// Takes the ID of any level and goes through its group to the record of the first level.
Maybe<TechData> FirstLevelOf(int techId) {
    return TechnologyManager::GetTechFirstLvDataByGroup(TechnologyManager::GetGroupByID(techId));
}

}  // namespace

// The two flags are set together so that they stay opposite. FindCell reads isGuild to choose the
// page it searches, so the tree has to be chosen before lines are drawn.
void Tech_Module::SetGuild() {
    isTech = false;
    isGuild = true;
}

void Tech_Module::SetTech() {
    isTech = true;
    isGuild = false;
}

// Labels that are already set are kept, and only empty ones are looked up by name. LevelText and
// TechName are used unchecked elsewhere, so this has to run before the cell is filled.
void Tech_Module::Init() {
    if (isInit) return;
    if (!LevelText) LevelText = Child<ui::Label>("Level");
    if (!TechName) TechName = Child<ui::Label>("Tech_name");
    if (Dev_Marquee) Dev_Marquee->SetText(Format::GetTextData(kResearching));
    isInit = true;
    GetNode()->SetLocalRotation(Quat::Euler(kLyingDown));
}

void Tech_Module::UISettingByData(const TechData& techData) {
    // SetLayoutByStatus turns this text orange for MaxLV and has no branch that turns it back, so
    // refilling the cell resets the colour. Apply the status after the data, or the orange is
    // lost.
    LevelText->SetColor(ColourOf(UI_Tech_Mgr::NormalLevelText));
    int lowest = 0;
    int highest = 0;
    TechnologyManager::GetTechGroupLv(techData.m_Group, lowest, highest);
    LevelText->SetText(fmt::format("{}/{}", techData.m_LV, highest));
    SetProgress(static_cast<float>(techData.m_LV), static_cast<float>(highest));
    SetTechIcon(techData.m_AtlasName.str(), techData.m_IconName.view());
    modubleTechData = techData;
    Group = techData.m_Group;
    techID = techData.m_ID;
    ShowName(techData);
}

void Tech_Module::ShowName(const TechData& data) {
    // Without a name ID the cell shows its ID and position instead: ID 1203 at position 7 becomes
    // "1203/7".
    const std::string name = data.m_NameID < 1 ? std::to_string(data.m_ID) + Format::Fill("/{0}", data.m_GroupPosition)
                                               : SysPlugin::Sys_GetTextData(data.m_NameID);
    TechName->SetText(name);
    GetNode()->SetName(name);
    if (const Ref<Node> parent = GetNode()->Parent()) parent->SetName(name);
}

// Level and highest level come from the guild's record, not from the group's table. When techData
// is empty a default TechData supplies the name, Group and techID. Unlike the other overload, this
// one leaves the icon and the node names as they are.
void Tech_Module::UISettingByData(const GuildTechInfo& guildTechData) {
    LevelText->SetColor(ColourOf(UI_Tech_Mgr::NormalLevelText));
    LevelText->SetText(fmt::format("{}/{}", guildTechData.currLV, guildTechData.maxLV));
    SetProgress(static_cast<float>(guildTechData.currLV), static_cast<float>(guildTechData.maxLV));
    const TechData data = guildTechData.techData.Or({});
    TechName->SetText(SysPlugin::Sys_GetTextData(data.m_NameID));
    modubleTechData = data;
    Group = data.m_Group;
    techID = data.m_ID;
}

void Tech_Module::SetLvZero() {
    const std::string& text = LevelText->Text();
    const size_t slash = text.find('/');
    // With "3/10" the slash is at index 1, so the text after it is "10" and the label becomes
    // "0/10". Text without a slash becomes "0/". Group is left alone, so the lines can still be
    // drawn although techID is now 0.
    LevelText->SetText("0/" + (slash == std::string::npos ? std::string() : text.substr(slash + 1)));
    techID = 0;
    if (Progress) Progress->SetValue(0);
}

int Tech_Module::GetCurrentModuleLV() const {
    const std::string& text = LevelText->Text();
    const std::string_view before = std::string_view(text).substr(0, text.find('/'));
    int level = 0;
    const auto [end, error] = std::from_chars(before.data(), before.data() + before.size(), level);
    // The number has to fill the whole part before the slash: "12/20" gives 12, while "12a/20" and
    // "/20" give 0. Text with no slash is read whole, so "7" gives 7.
    return error == std::errc() && end == before.data() + before.size() ? level : 0;
}

// Clears every status mark first and then sets the one that belongs to the status, so a change of
// status never leaves two marks showing. Normal adds nothing, and MaxLV only recolours the level
// text.
void Tech_Module::SetLayoutByStatus(TechStatus _status) {
    ShowIfShown(Lock, false);
    for (const Ref<Node>& part : {Developing, Upgradable}) {
        if (part && part->IsActive()) part->SetActive(false);
    }
    if (Outline) Outline->SetSprite("btn_black");
    if (bot_complete) bot_complete->SetActive(false);
    switch (_status) {
        case TechStatus::Lock: ShowIfShown(Lock, true); break;
        case TechStatus::Developing:
            if (Developing) Developing->SetActive(true);
            break;
        case TechStatus::Upgradable:
            if (Upgradable) Upgradable->SetActive(true);
            break;
        case TechStatus::MaxLV: LevelText->SetColor(ColourOf(UI_Tech_Mgr::OrangeText)); break;
        case TechStatus::Normal: break;
    }
}

// Calls SetActive only when the state really changes.
void Tech_Module::ShowIfShown(const Ref<ui::Sprite>& part, bool shown) {
    if (part && part->IsActive() != shown) part->SetActive(shown);
}

int Tech_Module::ColumnOf(int position) {
    // Positions count from 1, so the last cell of a row has remainder 0 and must become column 5:
    // position 5 gives 5, 6 gives 1 and 7 gives 2.
    const int column = engine::Remainder(position, kCellsInRow);
    return column == 0 ? kCellsInRow : column;
}

// The direction is seen from the origin, and only columns count. From position 7 (column 2) to
// position 14 (column 4) the result is RIGHT; with the arguments swapped it is LEFT.
TechModuleLineType Tech_Module::GetGroupPosLineType(int originID, int targetID) {
    const int origin = ColumnOf(TechnologyManager::GetGroupPositionByID(originID));
    const int target = ColumnOf(TechnologyManager::GetGroupPositionByID(targetID));
    if (origin < target) return TechModuleLineType::RIGHT;
    if (origin > target) return TechModuleLineType::LEFT;
    return TechModuleLineType::CENTER;
}

TechModuleSideType Tech_Module::GetGroupPosSideType(int originID, int targetID) {
    switch (GetGroupPosLineType(originID, targetID)) {
        case TechModuleLineType::RIGHT: return TechModuleSideType::ON_THE_RIGHT;
        case TechModuleLineType::LEFT: return TechModuleSideType::ON_THE_LEFT;
        default: return TechModuleSideType::SAME;
    }
}

int Tech_Module::GetMostTechID(int type, const std::vector<int>& techs) {
    // The search starts from the position of the first entry that is not 0, since zeros stand for
    // empty prerequisites.
    int reference = 0;
    for (const int id : techs) {
        if (id != 0) {
            reference = TechnologyManager::GetGroupPositionByID(id);
            break;
        }
    }
    int chosen = 0;
    for (const int id : techs) {
        if (id == 0) continue;
        const int position = TechnologyManager::GetGroupPositionByID(id);
        // Equality is included so that the first entry can be chosen itself. Whole positions are
        // compared, which matches left to right within one row: for positions 8, 6 and 9, type 1
        // ends at 6 and type 2 at 9.
        if ((type == 1 && position <= reference) || (type == 2 && position >= reference)) {
            chosen = id;
            reference = position;
        }
    }
    // An empty list gives 0, and so does a list of zeros through its first entry. DrawFrontLine
    // takes 0 to mean that there is nothing to draw.
    return chosen != 0 || techs.empty() ? chosen : techs.front();
}

// Puts the cell's lines back to hidden, unlit and short, rebuilds the prerequisite list and draws
// again. It also hides the next lines, which the cells depending on this one draw, so run it
// before those cells draw theirs.
void Tech_Module::DelayDrawFrontLine(int) {
    for (const Ref<ui::Sprite>& turn : {frontLeftTurnLine, frontRightTurnLine}) {
        // DrawFrontLine only ever lengthens the turns, so without this reset a cell given another
        // group would keep the old length.
        if (turn) turn->SetHeight(kTurnLineHeight);
    }
    frontLeftTechID = frontRightTechID = 0;
    frontTechArray.clear();
    for (const Ref<ui::Sprite>& line :
         {frontPoint, frontCollectLine, frontRightTurnLine, frontLeftTurnLine, frontCrossPoint, nextPoint,
          nextCollectLine, nextRightTurnLine, nextLeftTurnLine, nextCrossPoint}) {
        if (line) line->SetActive(false);
    }
    SetLineLight(1, false);
    SetLineLight(2, false);

    const Maybe<TechData> first = TechnologyManager::GetTechFirstLvDataByGroup(Group);
    if (!first) return;
    for (const int front : first->m_FrontTechID) {
        const Maybe<TechData> frontFirst = front == 0 ? std::nullopt : FirstLevelOf(front);
        // Each prerequisite is reduced to the first level of its group. An empty slot or a missing
        // record is kept as 0, which the later loops skip.
        frontTechArray.push_back(frontFirst ? frontFirst->m_ID : 0);
    }
    DrawFrontLine();
}

std::string Tech_Module::LineSprite(std::string_view kind, int techId) {
    // Level 1 of the group is enough, whatever level the prerequisite's ID stands for. The result
    // is a name such as "tech_line_on" or "tech_turning_off".
    const bool held = TechnologyManager::Instance().SelfLevelByGroup(TechnologyManager::GetGroupByID(techId)) >= 1;
    return fmt::format("tech_{}_{}", kind, held ? "on" : "off");
}

// The turn sprites are named opposite to the side they serve: a prerequisite in a column to the
// right uses frontLeftTurnLine, one to the left frontRightTurnLine.
void Tech_Module::EnableFrontLine(const TechData& self, int towards) {
    switch (GetGroupPosLineType(self.m_ID, towards)) {
        case TechModuleLineType::CENTER: Show(frontCollectLine, LineSprite("line", towards)); break;
        case TechModuleLineType::RIGHT: Show(frontLeftTurnLine, LineSprite("turning", towards)); break;
        case TechModuleLineType::LEFT: Show(frontRightTurnLine, LineSprite("turning", towards)); break;
        default: break;
    }
}

// Shows lines but never hides them, so it can be repeated after a level change to switch pictures
// between off and on. Only the two outermost prerequisites get a front line here, while each
// prerequisite's cell gets its next line.
void Tech_Module::DrawFrontLine() {
    const Maybe<TechData> self = TechnologyManager::GetTechFirstLvDataByGroup(Group);
    if (!self) return;
    frontLeftTechID = GetMostTechID(1, frontTechArray);
    frontRightTechID = GetMostTechID(2, frontTechArray);
    if (frontLeftTechID == 0 || frontRightTechID == 0) return;
    // With a single prerequisite both IDs are the same, and one call is enough.
    if (frontLeftTechID != frontRightTechID) EnableFrontLine(*self, frontRightTechID);
    // If both outer prerequisites lie on the same side they share one sprite, and the left one,
    // drawn last, decides whether it is on or off.
    EnableFrontLine(*self, frontLeftTechID);

    for (const int front : frontTechArray) {
        if (front == 0) continue;
        if (const Ref<Tech_Module> cell = FindCell(front)) {
            // Here the prerequisite is the origin, because the line is drawn on its cell and has
            // to lead towards this one.
            switch (GetGroupPosLineType(front, self->m_ID)) {
                case TechModuleLineType::CENTER: Show(cell->nextCollectLine, LineSprite("line", front)); break;
                case TechModuleLineType::RIGHT: Show(cell->nextLeftTurnLine, LineSprite("turning", front)); break;
                case TechModuleLineType::LEFT: Show(cell->nextRightTurnLine, LineSprite("turning", front)); break;
                default: break;
            }
        }
        const int columns =
            std::abs(ColumnOf(TechnologyManager::GetGroupPositionByID(front)) - ColumnOf(self->m_GroupPosition));
        // Two columns apart gives 2 * 100 - 15 = 185, and one column gives 85. The same column
        // gives -15, which never exceeds the current height.
        const float reach = static_cast<float>(columns) * kColumnWidth - kTurnLineInset;
        for (const Ref<ui::Sprite>& turn : {frontLeftTurnLine, frontRightTurnLine}) {
            // Heights only grow during the loop, so the farthest prerequisite sets the length
            // whatever the order of the list.
            if (turn && turn->IsActive() && turn->Size().y < reach) turn->SetHeight(reach);
        }
    }
}

// Returns null when the page of that tree has no instance, and DrawFrontLine then leaves out the
// next line.
Ref<Tech_Module> Tech_Module::FindCell(int techId) const {
    if (isGuild) {
        const Ref<UI_Guild_TechTreePage> page = UI_Guild_TechTreePage::instance;
        return page ? page->GetModuleByGroup(TechnologyManager::GetGroupByID(techId)) : nullptr;
    }
    return UI_Tech_Mgr::instance ? UI_Tech_Mgr::instance->GetModuleByID(techId) : nullptr;
}

// Switches the pictures of a whole set without showing or hiding any part. Types other than 1 and
// 2 are ignored.
void Tech_Module::SetLineLight(int type, bool enable) {
    if (type != 1 && type != 2) return;
    const bool front = type == 1;
    const std::string_view state = enable ? "on" : "off";
    Rename(front ? frontPoint : nextPoint, fmt::format("tech_point_{}", state));
    Rename(front ? frontCollectLine : nextCollectLine, fmt::format("tech_line_{}", state));
    Rename(front ? frontRightTurnLine : nextRightTurnLine, fmt::format("tech_turning_{}", state));
    Rename(front ? frontLeftTurnLine : nextLeftTurnLine, fmt::format("tech_turning_{}", state));
    Rename(front ? frontCrossPoint : nextCrossPoint, fmt::format("tech_connect_{}", state));
}

// Adds the mark without clearing the others, unlike SetLayoutByStatus.
void Tech_Module::SetDeveloping() {
    if (Developing) Developing->SetActive(true);
}

void Tech_Module::SetProgressBar(float rest, float max) {
    if (Dev_Time) {
        Dev_Time->SetActive(true);
        Dev_Time->SetText(Format::SecondsFormat_WithString(engine::ToInt(rest)));
    }
    // The bar fills as the time runs down: 30 left of 120 gives (120 - 30) / 120 = 0.75. A max of
    // 0 gives an empty bar and avoids the division.
    if (Dev_Progress) Dev_Progress->SetFillAmount(max > 0 ? (max - rest) / max : 0);
}

void Tech_Module::CloseProgressBar() {
    if (Dev_Time) Dev_Time->SetActive(false);
    if (Dev_Progress) Dev_Progress->SetFillAmount(0);
    if (Developing) Developing->SetActive(false);
}

void Tech_Module::SetTechIcon(const std::string& atlasName, std::string_view spriteName) {
    if (!Img) return;
    // If the atlas is not found, the sprite keeps its present one and only the sprite name
    // changes.
    if (const Ref<ui::Atlas> atlas = AtlasManager::Instance().GetAtlas(atlasName)) Img->SetAtlas(atlas);
    Img->SetSprite(spriteName);
}

void Tech_Module::SetProgress(float cur, float max) {
    // A group whose highest level is 0 gets an empty bar and no division by zero.
    if (Progress) Progress->SetValue(max > 0 ? cur / max : 0);
}

void Tech_Module::SetTopColor(Color color) {
    if (top) top->SetColor(color);
}
