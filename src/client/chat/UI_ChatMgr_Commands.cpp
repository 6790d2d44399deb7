/*
 * Carries out the developer commands typed into the chat input. TryCommand cuts the text at its
 * commas and searches it for the keywords of two tables: one open at all times, and one that needs
 * the system debug flag and a text beginning with "!". The first keyword found runs its lambda,
 * which answers through a pop-up or a chat line, flips a debug flag elsewhere in the client, or
 * starts a case in TestManager. The lambda's result then decides whether the input box is emptied.
 * The id of the latest test case stays in TestManager::CacheID, where the stop command picks it
 * up.
 */
#include <algorithm>
#include <array>
#include <functional>

#include "client/battle/BattleSceneCtrl.h"
#include "client/captains/info_window/HeroInfoHeroModelCtrl.h"
#include "client/chat/UI_ChatMgr.h"
#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/home/SysPluginDailyReward.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/fleet/factory/Factory_Ship_Material_Mgr.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/battle/GalaxyFormationEffectManager.h"
#include "client/galaxy/marches/LiteModeManager.h"
#include "client/home/queues/UI_QueueListManager.h"
#include "client/hud/MainUIMgr.h"
#include "client/hud/touch/LinkGalaxyTouch.h"
#include "client/hud/touch/LinkHomeTouch.h"
#include "client/mail/SysPluginMail.h"
#include "client/mail/window/UIMailMainMgr2.h"
#include "client/startup/system/LinkSystem.h"
#include "client/tools/TestManager.h"
#include "client/tools/cases/TestBuildingUpgrade.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/base/Console.h"
#include "platform/base/DateTime.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/Time.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/controls/TextInput.h"

namespace {

// What becomes of the input box after a command: Emptied has TryCommand clear it, Kept leaves the
// text so that it can be run again or given other numbers.
enum class Input { Emptied, Kept };

/// A command's text, cut at its commas; numbers read from its parts.
struct Parts {
    // Index 0 is the text before the first comma, so arguments start at 1: "!autobattle,5,20"
    // gives "!autobattle", "5" and "20".
    std::vector<std::string> parts;

    std::size_t Count() const { return parts.size(); }
    // A missing part and one that is no number both give nothing. The bounds check has to come
    // before the part is read.
    std::optional<int> Int(std::size_t index) const {
        return index < parts.size() ? engine::TryParse<int>(engine::Trim(parts[index])) : std::nullopt;
    }
    std::optional<float> Float(std::size_t index) const {
        return index < parts.size() ? engine::TryParse<float>(engine::Trim(parts[index])) : std::nullopt;
    }
    // The fallback also covers a part that does not parse: "!autobattle,x" plays at level 1. A
    // number that parses is passed on without a range check.
    int IntOr(std::size_t index, int fallback) const {
        return index < parts.size() ? Int(index).value_or(fallback) : fallback;
    }
};

void LogParts(const std::string& text, const Parts& parts) {
    engine::Log::Info("{}", text);
    for (const std::string& part : parts.parts) engine::Log::Info("{}", part);
}

// Flips the flag in place and returns the new value, so a caller can report the state it has just
// set.
bool Toggle(bool& flag) {
    return flag = !flag;
}

// The id goes into CacheID before the run starts. CacheID holds one id, so starting a second case
// makes the first one unreachable for "!autobuildstop".
int StartCase(TestManager::ETestCase testCase, TestManager::ETestMode mode, float period, std::vector<int> params) {
    TestManager& tests = TestManager::Instance();
    TestManager::CacheID = tests.AddCase(testCase, mode, period, false, std::move(params));
    tests.StartTest();
    return TestManager::CacheID;
}

// An id without a table row (ID 0) or without a name text is shown as the bare number.
std::string ResourceName(int id) {
    const Designer_ItemData& item = DataTableManager::GetItemData(static_cast<uint32_t>(id));
    return item.ID != 0 && item.NameID > 0 ? Format::GetTextData(item.NameID) : std::to_string(id);
}

// Gives 0 while the plugin or its resource facade is not there, so a 0 in an answer does not prove
// that the player owns none.
int ResourceValue(int id) {
    return SysPlugin::instance && SysPlugin::instance->Resource ? SysPlugin::instance->Resource->GetResourceValue(id)
                                                                : 0;
}

}  // namespace

// True tells the caller that the text was used up, even if the command found nothing to do. The
// lambdas capture locals by reference, which holds because they run before this method returns; do
// not store them.
bool UI_ChatMgr::TryCommand(const std::string& text) {
    const Parts parts{engine::Split(text, ',')};
    const auto answer = [this](const std::string& line) { AddCustumChat(line, ""); };
    struct Command {
        std::string_view keyword;
        std::function<Input()> run;
    };
    const Command always[] = {
        {"!showmail",
         [] {
             // Toggle runs before the text is chosen, so the message names the new state.
             Msg::Show(
                 std::string(Toggle(UIMailMainMgr2::bShowDebugMailCount) ? "開啟 郵件數量顯示" : "關閉 郵件數量顯示"));
             return Input::Emptied;
         }},
        {"!battlebg",
         [&] {
             // The background, and with it the boss, of the next battle replay (",N": 0 a fleet, 1 to 4 a boss).
             const int index = parts.IntOr(1, 0);
             // A missing number counts as 0; a negative one, or one from MAX upwards, falls back
             // to PVP.
             BattleSceneCtrl::Idx = index >= 0 && index < BattleSceneCtrl::MAX ? index : BattleSceneCtrl::PVP;
             Msg::Show(engine::Concat("Next battle background: ", BattleSceneCtrl::Idx));
             return Input::Emptied;
         }},
        {"!showreport",
         [&] {
             // Every report type's debug block, or one type's (",N").
             std::array<bool, 13>& flags = SysPluginMail::bShowReportFlag;
             const std::optional<int> type = parts.Int(1);
             if (type && *type >= 0 && *type < static_cast<int>(flags.size())) {
                 Toggle(flags.at(static_cast<std::size_t>(*type)));
             } else {
                 // A missing, unreadable or out-of-range type lands here. With 5 of the 13 flags
                 // on, the first call turns all on and the next turns all off.
                 flags.fill(!std::ranges::all_of(flags, [](bool on) { return on; }));
             }
             const int on = static_cast<int>(std::ranges::count(flags, true));
             Msg::Show(engine::Concat("Report debug blocks on: ", on, "/", flags.size()));
             return Input::Emptied;
         }},
        {"!usemouse",
         [] {
             const std::vector<Ref<ui::UiCamera>> cameras = ui::UiCamera::AllUi();
             for (std::size_t i = 0; i < cameras.size(); ++i) {
                 // Each camera is flipped from its own state, so cameras that differed before
                 // still differ afterwards.
                 const bool now = cameras[i]->useMouse = !cameras[i]->useMouse;
                 Msg::Show(engine::Concat("UICamera ", i, ". useMouse = ", now ? "True" : "False"));
             }
             return Input::Emptied;
         }},
        {"!movehero",
         [&] {
             LogParts(text, parts);
             // Alone, the command flips whether the model may turn; with one number it sets the
             // speed and leaves that switch as it was. An unreadable number changes nothing.
             if (parts.Count() == 2) {
                 if (const auto speed = parts.Float(1)) HeroInfoHeroModelCtrl::HERO_ROTATE_SPEED = *speed;
             } else if (parts.Count() == 1) {
                 Toggle(HeroInfoHeroModelCtrl::ALLOW_ROTATION);
             }
             return Input::Emptied;
         }},
        {"!moveship",
         [&] {
             LogParts(text, parts);
             Toggle(Factory_Ship_Material_Mgr::MOVEABLE);
             return Input::Emptied;
         }},
        {"!dailyreward",
         [&] {
             bool ended = false;
             // Kept as a statement of its own because it fills `ended`: inside the call below, the
             // order in which arguments are evaluated would not be fixed.
             const uint32_t seconds = SysPluginDailyReward::GetDailyRewardCountdownsec(ended);
             answer(engine::Concat("DailyReward Enable = ", ended ? "True" : "False", ". seconds = ", seconds,
                                   "\nDAILY_REWARD_NEXT_TIME:", ResourceValue(151), "\nDAILY_REWARD_RESET_TIME:",
                                   ResourceValue(152), "\nDAILY_REWARD_STATUS:", ResourceValue(153)));
             return Input::Kept;
         }},
        {"!rescount",
         [&] {
             // Without a readable id there is no answer, but the text still counts as handled and
             // stays in the box for the id to be added.
             if (parts.Count() < 2) return Input::Kept;
             const auto id = parts.Int(1);
             if (!id) return Input::Kept;
             answer(engine::Concat("你擁有道具 ", ResourceName(*id), " : ", ResourceValue(*id), " 個"));
             return Input::Kept;
         }},
        {"!datetime",
         [&] {
             // Read once, so that both server lines describe the same moment.
             const uint32_t server = SysPlugin::GetServerTime();
             answer(engine::Concat("DateTime.Now : ", TestManager::LocalNow().ToString(),
                                   "\nSysPlugin ServerTime : ", server,
                                   "\nSysPlugin  ServerToClientTime : ", SysPlugin::ServerToClientTime(server)));
             return Input::Kept;
         }},
        // Plays the tutorial's battle against the monster again, as its tutorial step starts it.
        {"!monsterbattle",
         [] {
             if (MainUIMgr::instance) MainUIMgr::instance->ShowMonsterBattleAgain();
             return Input::Emptied;
         }},
        {"!minimapshowguildbookmark",
         [] {
             if (GalaxyMain::instance) GalaxyMain::instance->MiniMapShowGuildBookMark = true;
             return Input::Kept;
         }},
    };
    const Command debugOnly[] = {
        // "!console,addchallenge 2 5": a line for the command console; what it prints comes back as a chat line.
        {"!console",
         [&] {
             // Works on the whole text and not on the parts, so later commas reach the console:
             // "!console,a,b" runs "a,b".
             const std::size_t comma = text.find(',');
             const std::string printed =
                 engine::Console::Run(comma == std::string::npos ? "help" : text.substr(comma + 1));
             if (!printed.empty()) answer(printed);
             return Input::Emptied;
         }},
        {"!debug",
         [&] {
             if (parts.Count() >= 2 && LinkSystem::instance) {
                 const std::string value = std::string(engine::Trim(parts.parts[1]));
                 if (value == "true" || value == "True") LinkSystem::instance->SetDebug(true);
                 if (value == "false" || value == "False") LinkSystem::instance->SetDebug(false);
             }
             return Input::Emptied;
         }},
        {"!litemode",
         [] {
             Toggle(LiteModeManager::Instance().m_LideModeDebug);
             return Input::Emptied;
         }},
        {"!effect",
         [] {
             Toggle(GalaxyFormationEffectManager::Instance().m_EffectDebug);
             return Input::Emptied;
         }},
        {"!touch",
         [] {
             // Each handler is checked by itself, so one still toggles when the other is absent.
             if (LinkGalaxyTouch::instance) Toggle(LinkGalaxyTouch::instance->m_Debug);
             if (LinkHomeTouch::instance) Toggle(LinkHomeTouch::instance->m_Debug);
             return Input::Emptied;
         }},
        {"!autobuildstop",
         [&] {
             // This entry has to stand before "!autobuild": keywords are matched as substrings,
             // and the shorter one would also match "!autobuildstop" and start a new run. The
             // method name stays empty when CacheID names no case or one of another kind.
             TestManager& tests = TestManager::Instance();
             const TestManager::TestUnit* unit = tests.GetTestUint(TestManager::CacheID);
             const std::string method = unit && unit->Case() == TestManager::BUILDING_UPGRADE
                                            ? TestBuildingUpgrade::MethodName(unit->GetParam(0))
                                            : std::string();
             tests.EndTest();
             tests.SaveLog(TestManager::LogFileName("AutoBuildingLog", method, TestManager::LocalNow()), true);
             Send(text);
             return Input::Emptied;
         }},
        {"!autobuild",
         [&] {
             LogParts(text, parts);
             // The number becomes parameter 0, which "!autobuildstop" reads back to name the log
             // file.
             StartCase(TestManager::BUILDING_UPGRADE, TestManager::LOOP, 1, {parts.IntOr(1, 1)});
             return Input::Emptied;
         }},
        {"!testsystemmail",
         [&] {
             StartCase(TestManager::MAIL, TestManager::ONCE, 1, {});
             inputDesc->SetValue("");
             answer("開始測試 系統信件! 請稍後!");
             return Input::Emptied;
         }},
        {"!testguildmail",
         [&] {
             // The parameter 1 is what sets this case apart from the system mail case, which
             // passes none.
             StartCase(TestManager::MAIL, TestManager::ONCE, 1, {1});
             inputDesc->SetValue("");
             answer("開始測試 聯盟信件! 請稍後!");
             return Input::Emptied;
         }},
        {"!autobattle",
         [&] {
             // Parameters go by position: level, battles, random level, and a fourth that the
             // answer leaves out. "!autobattle,5,20,1" passes {5, 20, 1, 0}; the bare command
             // passes {1, 10, 0, 0}.
             const int level = parts.IntOr(1, 1);
             const int battles = parts.IntOr(2, 10);
             const int random = parts.IntOr(3, 0);
             StartCase(TestManager::AUTO_BATTLE, TestManager::LOOP, 0.5f, {level, battles, random, parts.IntOr(4, 0)});
             answer(engine::Concat(
                 "自動戰鬥開始!\n搜尋海盜等級:", level, "\n戰鬥次數:", battles,
                 "\n隨機等級:", random != 0 ? "開啟" : "關閉",
                 "\n[FF0000]注意:\t1.至少要有一個部隊駐紮在外面\n\t2.行動力必須足夠(會自動使用行動力道具)，"
                 "若無行動力會自動停止\n\t3.目前功能還不完善，可能會隨時終止XD"));
             return Input::Kept;
         }},
        {"!buildcheck",
         [&] {
             // A number above 0 turns a check on, any other turns it off, and an unreadable part
             // leaves it alone: "!buildcheck,x,0" changes just the second check.
             if (const auto resources = parts.Float(1); parts.Count() >= 2 && resources) {
                 UI_QueueListManager::CHECK_RESOURCES = *resources > 0;
             }
             if (const auto facility = parts.Float(2); parts.Count() >= 3 && facility) {
                 UI_QueueListManager::CHECK_SAME_FACILITY = *facility > 0;
             }
             return Input::Kept;
         }},
    };
    const auto run = [&](std::span<const Command> commands) {
        for (const Command& command : commands) {
            // The keyword may stand anywhere in the text, and the first entry in table order wins,
            // so a keyword that contains another one must come earlier.
            if (text.find(command.keyword) == std::string::npos) continue;
            if (command.run() == Input::Emptied) inputDesc->SetValue("");
            return true;
        }
        return false;
    };
    // The open table goes first, so a text holding keywords of both tables runs the one from here.
    // The conditions below are tested before the debug table is searched.
    if (run(always)) return true;
    return LinkSystem::GetSystemDebug() && text.starts_with("!") && run(debugOnly);
}
