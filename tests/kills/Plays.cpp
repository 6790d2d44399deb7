#include "kills/Plays.h"

#include <unistd.h>

#include "client/content/PlayerPrefsManager.h"
#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/economy/SysPluginActivity.h"
#include "client/events/ActivityMgr.h"
#include "client/events/older/ActivityPages.h"
#include "client/startup/system/LinkSystem.h"
#include "client/tools/map_editor/MapDataCreater.h"
#include "client/tools/map_editor/MapEditorMain.h"
#include "client/ui/foundation/text/Format.h"
#include "driver/Driver.h"
#include "driver/Target.h"
#include "kills/Facts.h"
#include "platform/assets/Asset.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/render/Screen.h"
#include "platform/scene/Time.h"

namespace {

/// The building places of the home base, built or not.
std::vector<std::string> AllTouches() {
    std::vector<std::string> touches;
    for (const auto& [kind, count] : {std::pair{"Admin", 16}, {"Military", 10}, {"Workstation", 15}}) {
        for (int number = 1; number <= count; ++number) touches.push_back(fmt::format("{}_Touch{}", kind, number));
    }
    return touches;
}

constexpr const char* kHome = "HeliumPlant";
constexpr const char* kLevelLabel = "BuildingMenu/Title/Table/LvLabel";
constexpr const char* kNameLabel = "BuildingMenu/Title/Table/TitleLabel";
constexpr const char* kAskToPay = "Spend * Gems?";
constexpr const char* kUpdateQuestion = "Update Available";
/// After this many attempts in a row that reach no new level, every building goes back to level 1.
constexpr int kMostFruitlessAttempts = 60;

/// What each release of the content sets; the runner writes the same ids into the sources of its releases.
constexpr TextId kMarkerText{999000001};
constexpr int kMarkerConstant = 999901;
constexpr const char* kMarkerAsset = "Kills/Marker";

class Reporter {
public:
    explicit Reporter(int descriptor) : m_Descriptor(descriptor) {}

    /// One write, so that a kill lets the line through whole or not at all.
    void operator()(const std::string& line) const {
        const std::string text = line + "\n";
        fmt::print("{}", text);
        if (m_Descriptor >= 0 && write(m_Descriptor, text.data(), text.size()) != std::ssize(text)) std::abort();
    }

private:
    int m_Descriptor;
};

GameOptions GameOptionsFor(const PlayOptions& options) {
    Time::UseVirtual(options.unixSeconds);
    GameOptions game;
    game.dataDir = options.data;
    game.contentUrl = options.contentUrl;
    return game;
}

/// The last number in a text such as "Lv.3" or "Command Centre has reached level 3.".
int LastNumberIn(std::string_view text) {
    const size_t end = text.find_last_of("0123456789");
    if (end == text.npos) return 0;
    const size_t begin = text.find_last_not_of("0123456789", end) + 1;
    return engine::TryParse<int>(text.substr(begin, end + 1 - begin)).value_or(0);
}

/// The view moves to a building that is touched, so the next may have gone off the screen or under the interface.
void BringIntoView(Driver& driver, const std::string& touch) {
    constexpr int kMostDrags = 4;
    for (int drag = 0; drag < kMostDrags; ++drag) {
        const std::vector<Ref<Node>> found = FindTargets(touch);
        if (found.empty()) return;
        const Aim aim = AimAt(found.front());
        if (aim.obstacle.empty()) return;
        const Vec2 centre{engine::Screen::Width() / 2.0f, engine::Screen::Height() / 2.0f};
        const Vec2 by = centre - aim.point;
        driver.Drag(fmt::format("@{},{}", engine::Screen::Width() / 2, engine::Screen::Height() / 2), {by.x, -by.y});
        driver.Wait(0.5);
    }
}

void CloseEverything(Driver& driver) {
    driver.LeaveByBack();
    if (driver.Sees(kLevelLabel)) {
        driver.Tap("@800,100");
        driver.Absent(kLevelLabel);
    }
}

enum class Attempt { Upgraded, NotNow, NoBuilding };

/// Opens a building's upgrade and finishes it at once.
Attempt TryUpgrade(Driver& driver, engine::Random& random, const std::string& touch, const Reporter& report) {
    const int errors = engine::Log::ErrorCount();
    try {
        BringIntoView(driver, touch);
        driver.Tap(touch);
        // An empty place offers a building instead.
        if (!driver.Sees(kLevelLabel)) driver.Wait(1);
        if (!driver.Sees(kLevelLabel) || !driver.Sees("BuildingMenu > Btn02")) {
            CloseEverything(driver);
            return Attempt::NoBuilding;
        }
        // The news of an earlier upgrade may still show, so the awaited one is named in full.
        const int next = LastNumberIn(TextOf(FindTargets(kLevelLabel).front())) + 1;
        const std::string reached =
            fmt::format("{} has reached level {}.", TextOf(FindTargets(kNameLabel).front()), next);
        driver.Tap("BuildingMenu > Btn02");
        driver.Expect("InfoPage/TitleLabel");
        // A requirement that is not met offers a way to it.
        if (driver.Sees("InfoPage > Go") || !driver.Sees("InstantBtn")) {
            CloseEverything(driver);
            return Attempt::NotNow;
        }
        driver.Tap("InstantBtn");
        driver.WaitFor("the payment question or the new level",
                       [&] { return driver.Sees(kAskToPay) || driver.Sees(reached); });
        bool remindOff = false;
        if (driver.Sees(kAskToPay)) {
            if ((remindOff = random.Chance(0.25f))) driver.Tap("Obj_TNS_CheckBox");
            driver.Tap("OK");
        }
        driver.Expect(reached);
        report(fmt::format("level {} {}", touch, next));
        if (remindOff) report("remind off");
        CloseEverything(driver);
        return Attempt::Upgraded;
    } catch (const JourneyFailure&) {
        // What the game logged fails the run; a building that is busy or capped only ends this attempt.
        if (engine::Log::ErrorCount() != errors) throw;
        CloseEverything(driver);
        return Attempt::NotNow;
    }
}

/// Counts the lines logged that hold a text, so that a play can wait for the next one.
class LineCounter {
public:
    explicit LineCounter(std::string text)
        : m_Text(std::move(text)), m_Listener([this](engine::LogLevel, std::string_view line) {
              m_Count += engine::Contains(line, m_Text);
              return false;
          }) {}
    int Count() const { return m_Count; }

private:
    std::string m_Text;
    int m_Count = 0;
    engine::LogListener m_Listener;
};

constexpr const char* kPushSaved = "push list update";
/// The switches that the plays turn; a fact names one by its row's text.
constexpr std::array kPushRows{"A building is finished", "Research is finished", "Ships are built"};
constexpr std::array kRates{"30", "60"};
/// Mail goes by itself after 30 days; a day less, since the box counts whole days.
constexpr std::int64_t kLetterSecondsKept = 29 * 86'400;
/// The letters of this run's that the personal box holds at most.
constexpr size_t kMostLetters = 2;

/// A title that no other letter or line of the whole run has.
std::string NewTitle(engine::Random& random) {
    return fmt::format("N{}", random.Range(100000, 999999));
}

/// Whether a list shows the text once scrolled to it.
bool ShowsInList(Driver& driver, const std::string& text) {
    try {
        driver.Reveal(text);
    } catch (const JourneyFailure&) {
        return false;
    }
    return driver.Sees(text);
}

void OpenSettings(Driver& driver) {
    driver.Tap("Right > System");
    driver.ExpectText("Top04 > Label_Title", "Settings");
}

void OpenMailbox(Driver& driver) {
    driver.Tap("Mail");
    driver.Expect("Main/TabTop", Driver::kUntilSeconds);
    driver.Tap("Tab0");
    // The box loads its letters a page a frame.
    driver.WaitFor(
        "the letters or the empty box", [&] { return driver.Sees("Cell > Title") || driver.Sees("Empty/Label"); },
        Driver::kUntilSeconds);
    driver.Wait(1);
}

/// The frame rate that the performance window shows as chosen.
std::string ShownRate(Driver& driver) {
    driver.Tap("Btn_Performance > Icon_Performance");
    driver.Expect("PerformanceWindow");
    for (const char* rate : kRates) {
        if (driver.Sees(fmt::format("UpdateRate_{} > CheckIcon", rate))) return rate;
    }
    return "none";
}

std::string SwitchOf(const char* row) {
    return fmt::format("push {}", row);
}

/// Whether the notification page shows the row's switch on: its lit background shows.
bool IsSwitchOn(Driver& driver, const char* row) {
    const Ref<Node> lit = driver.Expect(fmt::format("{} ~ Toggle", row))->Find("Bg_On");
    return lit && IsShown(lit);
}

/// The player sends a line to the world channel.
void SendChatLine(Driver& driver, engine::Random& random, const Reporter& report) {
    const std::string line = "kill " + NewTitle(random);
    driver.Tap("OpenChatBtn");
    driver.Expect("Panel_Main/Top04", Driver::kUntilSeconds);
    // Lines sent too soon after one another are refused.
    driver.Wait(2);
    driver.Tap("Bottom/MoveObj/Input");
    driver.Type(line);
    driver.Tap("Btn_Enter");
    driver.ExpectText("MineMsgPage > Label_Description", line, 5);
    report("chat " + line);
}

/// A neighbour writes, or one of the letters that came is read and deleted once there are enough of them.
void HandleLetters(Driver& driver, engine::Random& random, Facts& known, const Reporter& report) {
    std::vector<std::string> kept;
    for (const auto& [title, letter] : known.letters) {
        if (letter != Facts::Letter::Deleted) kept.push_back(title);
    }
    if (kept.size() < kMostLetters) {
        const std::string title = NewTitle(random);
        driver.Core("NeighbourLetter", {"0", title, "The line holds."});
        driver.Expect("You have new mail.", 5);
        OpenMailbox(driver);
        driver.Reveal(title);
        driver.Expect(title);
        const std::string shown = fmt::format("letter {} at {}", title, Time::UnixMilliseconds() / 1000);
        report(shown);
        known.Take(shown);
        return;
    }
    const std::string& title = random.Pick(kept);
    OpenMailbox(driver);
    if (!ShowsInList(driver, title)) {
        // One whose deletion a kill cut short may have gone, and so has one past the days that mail is kept.
        const auto came = known.letterTimes.find(title);
        const bool kept =
            came != known.letterTimes.end() && Time::UnixMilliseconds() / 1000 - came->second < kLetterSecondsKept;
        if (known.letters.at(title) == Facts::Letter::Shown && kept) throw JourneyFailure(title + " is not in the box");
        report("deleted " + title);
        known.Take("deleted " + title);
        return;
    }
    driver.Reveal(title);
    report("deleting " + title);
    known.Take("deleting " + title);
    driver.Tap(title);
    driver.ExpectText("personal/Title", title);
    driver.Tap("Delete");
    driver.Expect("Mail deleted.");
    report("deleted " + title);
    known.Take("deleted " + title);
}

/// The frame rate changes to the other one.
void ChangeRate(Driver& driver, const Reporter& report) {
    OpenSettings(driver);
    const std::string now = ShownRate(driver);
    const std::string next = now == kRates[0] ? kRates[1] : kRates[0];
    // What shows is what the last start read, whichever of an earlier run's two values that was.
    if (now != "none") report("rate " + now);
    report("asked rate " + next);
    driver.Tap("UpdateRate_" + next);
    driver.Expect(fmt::format("UpdateRate_{} > CheckIcon", next));
    report("rate " + next);
}

/// A notification switch turns, which the core stores when the page is left.
void TurnSwitch(Driver& driver, engine::Random& random, const Reporter& report) {
    const LineCounter saved(kPushSaved);
    const char* row = random.Pick(kPushRows);
    OpenSettings(driver);
    driver.Tap("Btn_Notice > Icon_Notice");
    driver.ExpectText("Top04 > Label_Title", "Notifications");
    const std::string next = IsSwitchOn(driver, row) ? "off" : "on";
    report(fmt::format("{} {}", SwitchOf(row), next == "on" ? "off" : "on"));
    report(fmt::format("asked {} {}", SwitchOf(row), next));
    driver.Tap(fmt::format("{} ~ Toggle", row));
    driver.WaitFor("the switch to turn", [&] { return IsSwitchOn(driver, row) == (next == "on"); }, 2);
    driver.Tap("Top04 > Back/Btn");
    driver.WaitFor("the switches to be stored", [&] { return saved.Count() > 0; }, 5);
    report(fmt::format("{} {}", SwitchOf(row), next));
}

/// The older list of events, with its rows built.
std::vector<Ref<ActivityItemBase>> OpenEventList(Driver& driver) {
    ActivityMgr::Instance().LoadActivityMainScene();
    driver.WaitFor(
        "the event list",
        [] { return UI_Activity_MainPage::Instance && !UI_Activity_MainPage::Instance->Items().empty(); },
        Driver::kUntilSeconds);
    driver.Wait(0.5);
    std::vector<Ref<ActivityItemBase>> items;
    for (const Ref<ActivityItemBase>& item : UI_Activity_MainPage::Instance->Items())
        if (item && item->itemCtrl) items.push_back(item);
    return items;
}

/// An event of the older list that the player has not opened is opened, which the list records as seen.
void OpenNewEvent(Driver& driver, engine::Random& random, const Reporter& report) {
    std::vector<Ref<ActivityItemBase>> unseen = OpenEventList(driver);
    std::erase_if(unseen, [](const Ref<ActivityItemBase>& item) { return item->itemCtrl->isRead; });
    if (unseen.empty()) return;
    const int id = random.Pick(unseen)->itemCtrl->itemData.m_ID;
    const Maybe<ActivityData> data = SysPluginActivity::GetActivityData(id);
    if (!data) return;
    ActivityMgr::Instance().LoadActivityDetailScene(*data, data->m_ActivityType, 1000);
    driver.WaitFor(
        "the event's page", [] { return static_cast<bool>(UI_Activity_DetailPage::Instance); }, Driver::kUntilSeconds);
    report(fmt::format("event {}", id));
}

enum class Play { Upgrade, Chat, Letters, Rate, Switch, Event };
/// Upgrades come most often, since they write the most.
constexpr std::array kPlays{Play::Upgrade, Play::Upgrade, Play::Upgrade, Play::Upgrade, Play::Chat,
                            Play::Letters, Play::Letters, Play::Rate,    Play::Switch,  Play::Event};

/// Plays one of the stores that are not upgrades; a refusal or a window that does not come ends only this play.
void PlayStore(Driver& driver, engine::Random& random, Play play, Facts& known, const Reporter& report) {
    const int errors = engine::Log::ErrorCount();
    try {
        switch (play) {
            case Play::Chat: SendChatLine(driver, random, report); break;
            case Play::Letters: HandleLetters(driver, random, known, report); break;
            case Play::Rate: ChangeRate(driver, report); break;
            case Play::Switch: TurnSwitch(driver, random, report); break;
            case Play::Event: OpenNewEvent(driver, random, report); break;
            case Play::Upgrade: break;
        }
    } catch (const JourneyFailure&) {
        if (engine::Log::ErrorCount() != errors) throw;
    }
    CloseEverything(driver);
}

[[noreturn]] void PlayUntilKilled(Driver& driver, std::uint64_t seed, Facts known, const Reporter& report) {
    driver.Core("Give", {"10", "100000000"});
    engine::Random random(seed);
    std::vector<std::string> touches = AllTouches();
    for (int fruitless = 0;;) {
        if (const Play play = random.Pick(kPlays); play != Play::Upgrade) {
            PlayStore(driver, random, play, known, report);
            continue;
        }
        const std::string touch = random.Pick(touches);
        const Attempt attempt = TryUpgrade(driver, random, touch, report);
        if (attempt == Attempt::NoBuilding) std::erase(touches, touch);
        fruitless = attempt == Attempt::Upgraded ? 0 : fruitless + 1;
        if (fruitless < kMostFruitlessAttempts && !touches.empty()) continue;
        // Told first, so that a kill in between finds the levels higher than the facts, never lower.
        report("reset");
        driver.Core("BuildAll", {"1"});
        // Till the news of the last upgrades has gone.
        driver.Wait(10);
        touches = AllTouches();
        fruitless = 0;
    }
}

/// A run on a new day opens the novice gifts over the home base a moment after it shows; they leave by the back key.
void LeaveDailyPopUp(Driver& driver) {
    driver.Wait(1);
    driver.LeaveByBack();
}

/// Accepts the update if one is offered, and waits for the home base. True when it was offered.
bool PassUpdate(Driver& driver, const Reporter& report) {
    driver.WaitFor(
        "the update question or the home base", [&] { return driver.Sees(kUpdateQuestion) || driver.Sees(kHome); },
        Driver::kUntilSeconds);
    const bool offered = !driver.Sees(kHome);
    if (offered) {
        report("asked");
        driver.Tap("OK");
        driver.Expect(kHome, Driver::kUntilSeconds);
    }
    return offered;
}

/// The level in the building's menu; 0 when no menu opens.
int ShownLevel(Driver& driver, const std::string& touch) {
    // A touch can land on a bubble or a name that is passing over the building.
    constexpr int kTries = 3;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        BringIntoView(driver, touch);
        // A start opens windows of its own a little later, such as the day's gifts, which can cover the building.
        try {
            driver.Tap(touch);
        } catch (const JourneyFailure&) {
            CloseEverything(driver);
            continue;
        }
        if (!driver.Sees(kLevelLabel)) driver.Wait(1);
        if (driver.Sees(kLevelLabel)) {
            const int shown = LastNumberIn(TextOf(FindTargets(kLevelLabel).front()));
            CloseEverything(driver);
            return shown;
        }
        CloseEverything(driver);
    }
    return 0;
}

struct Markers {
    std::string text;
    std::string asset;
    int constant = 0;

    static Markers Read() {
        const Ref<engine::TextAsset> asset =
            ResourcesLoader::Instance()->GetAssetObject<engine::TextAsset>(kMarkerAsset);
        return {Format::GetTextData(kMarkerText), asset ? std::string(engine::Trim(asset->Text())) : "none",
                static_cast<int>(SysPluginData::GetModulusValue(kMarkerConstant))};
    }
    std::string Describe() const {
        return fmt::format("the text reads \"{}\", the asset \"{}\" and the constant {}", text, asset, constant);
    }
    bool AreOf(int release) const {
        const std::string name = fmt::format("release {}", release);
        return text == name && asset == name && constant == release;
    }
};

/// What the game set aside as unreadable, and the temporary files of killed runs beside the save, which every start
/// writes.
std::vector<std::string> FindSpoiltFiles(const engine::Path& data) {
    std::vector<std::string> problems;
    for (const std::string& name : engine::ListFiles(data)) {
        if (name.ends_with(".damaged")) problems.push_back(name + " was found damaged");
        if (name.starts_with("saves/") && name.ends_with(".tmp")) problems.push_back(name + " was left behind");
    }
    return problems;
}

/// What the stores other than the buildings must still show: the last chat line, the letters, the settings.
std::vector<std::string> CheckStores(Driver& driver, const Facts& facts) {
    std::vector<std::string> problems;
    const auto checking = [&](std::string_view what, const std::function<void()>& check) {
        const size_t before = problems.size();
        try {
            check();
        } catch (const JourneyFailure& failure) {
            problems.push_back(fmt::format("{} could not be seen: {}", what, failure.what()));
        }
        // A picture of what the check saw, beside the runs' logs.
        if (problems.size() != before) driver.Shot(fmt::format("lost-{}", engine::Replace(what, " ", "-")));
        CloseEverything(driver);
    };
    if (!facts.chat.empty()) {
        checking("the chat", [&] {
            driver.Tap("OpenChatBtn");
            driver.Expect("Panel_Main/Top04", Driver::kUntilSeconds);
            driver.Reveal(facts.chat);
            if (!driver.Sees(facts.chat))
                problems.push_back(fmt::format("the line \"{}\" was sent, and is gone", facts.chat));
        });
    }
    if (!facts.letters.empty()) {
        checking("the mail", [&] {
            OpenMailbox(driver);
            const std::int64_t now = Time::UnixMilliseconds() / 1000;
            for (const auto& [title, letter] : facts.letters) {
                const auto came = facts.letterTimes.find(title);
                // A letter at the end of the days it is kept may go while the box is looked at.
                const bool kept = came != facts.letterTimes.end() && now - came->second < kLetterSecondsKept;
                if (letter == Facts::Letter::Shown && kept) {
                    if (!ShowsInList(driver, title))
                        problems.push_back(fmt::format("the letter {} came, and is gone", title));
                } else if (letter == Facts::Letter::Deleted && driver.Sees(title)) {
                    problems.push_back(fmt::format("the letter {} was deleted, and is back", title));
                }
            }
        });
    }
    if (!facts.events.empty()) {
        checking("the events seen", [&] {
            for (const Ref<ActivityItemBase>& item : OpenEventList(driver)) {
                const int id = item->itemCtrl->itemData.m_ID;
                if (facts.events.contains(id) && !item->itemCtrl->isRead)
                    problems.push_back(fmt::format("the event {} was opened, and is marked new again", id));
            }
        });
    }
    for (const auto& [name, setting] : facts.settings) {
        checking(name, [&] {
            OpenSettings(driver);
            std::string shown;
            if (name == "rate") {
                shown = ShownRate(driver);
            } else {
                const auto row =
                    std::ranges::find_if(kPushRows, [&](const char* row) { return SwitchOf(row) == name; });
                if (row == kPushRows.end()) return;
                driver.Tap("Btn_Notice > Icon_Notice");
                driver.ExpectText("Top04 > Label_Title", "Notifications");
                shown = IsSwitchOn(driver, *row) ? "on" : "off";
            }
            if (!setting.Allows(shown)) {
                problems.push_back(fmt::format("{} was set to {}{}, and is {}", name, setting.confirmed,
                                               setting.asked.empty() ? "" : " or " + setting.asked, shown));
            }
        });
    }
    return problems;
}

int Play(const PlayOptions& options, bool patching) {
    const Reporter report(options.report);
    Driver driver(GameOptionsFor(options));
    if (patching) {
        if (!PassUpdate(driver, report)) throw JourneyFailure("the update was not offered");
        const Markers markers = Markers::Read();
        if (!markers.AreOf(options.release)) throw JourneyFailure("after the update " + markers.Describe());
        report(fmt::format("release {}", options.release));
    } else {
        driver.Expect(kHome, Driver::kUntilSeconds);
    }
    LeaveDailyPopUp(driver);
    report("ready");
    PlayUntilKilled(driver, options.seed, Facts::Read(options.facts), report);
}

/// The designers' map editor on the kill runs' data folder, with its stored maps loaded.
Ref<SV_MapEditor::MapEditorMain> OpenEditor(Driver& driver) {
    driver.Show("Scenes/MapEditor");
    driver.WaitFor(
        "the editor",
        [] { return SV_MapEditor::MapEditorMain::Instance() && SV_MapEditor::MapEditorMain::Instance()->IsLoaded(); },
        Driver::kUntilSeconds);
    driver.Expect("UIMapEditorFunctionTool/Page/EditorModeTable");
    return SV_MapEditor::MapEditorMain::Instance();
}

GameOptions EditorOptionsFor(const PlayOptions& options) {
    GameOptions game = Driver::Bare();
    game.dataDir = options.data;
    return game;
}

/// Makes a few new maps and saves each, which writes the map, its groups and the coordinate table; then saves the last
/// again and again, so that the stored maps do not grow without end.
[[noreturn]] void MakeMapsUntilKilled(Driver& driver, std::uint64_t seed, const Reporter& report) {
    constexpr int kNewMaps = 2;
    engine::Random random(seed);
    std::string id;
    for (int made = 0;; ++made) {
        if (made < kNewMaps) {
            id = std::to_string(random.Range(100, 99'999'999));
            driver.Tap("CreateMapDataButton");
            driver.Expect("UIMapGroundSetEditWindow/Title/TitleLabel");
            driver.Tap("EditFieldUnitClone#1 > Input1");
            driver.Key("ctrl+a");
            driver.Type(id);
            driver.Tap("SaveButton");
            driver.ExpectText("MsgLabel", fmt::format("新增地圖 Map ( {} ) 完成", id), Driver::kUntilSeconds);
        }
        driver.Tap("SaveMapDataButton");
        driver.ExpectText("MsgLabel", fmt::format("地圖 MapID ( {} ) 儲存完畢", id), Driver::kUntilSeconds);
        report("map " + id);
        // The message of the last save goes, so that the next one is seen.
        driver.Wait(3);
    }
}

}  // namespace

int PlaySaving(const PlayOptions& options) {
    return Play(options, false);
}

int PlayPatching(const PlayOptions& options) {
    return Play(options, true);
}

int CheckStart(const PlayOptions& options) {
    const Reporter report(options.report);
    const Facts facts = Facts::Read(options.facts);
    std::vector<std::string> problems;
    Driver driver(GameOptionsFor(options));
    driver.ShootInto(options.facts.parent_path() / "logs");
    if (PassUpdate(driver, report) && facts.release >= options.release && options.release > 0) {
        problems.push_back(fmt::format("release {} was in use, and yet it was offered again", facts.release));
    }
    LeaveDailyPopUp(driver);
    if (options.release > 0) {
        if (const Markers markers = Markers::Read(); !markers.AreOf(options.release)) {
            problems.push_back(fmt::format("after the update to release {} {}", options.release, markers.Describe()));
        }
    }
    for (const auto& [touch, level] : facts.levels) {
        const int shown = ShownLevel(driver, touch);
        if (shown < level)
            problems.push_back(fmt::format("{} had reached level {}, and is at {}", touch, level, shown));
    }
    if (facts.remindOff && LinkSystem::instance->m_PlayerPrefsMgr->CreditPayHintStatus()) {
        problems.push_back("the payment dialog was told not to ask again, and asks");
    }
    std::ranges::copy(CheckStores(driver, facts), std::back_inserter(problems));
    std::ranges::copy(FindSpoiltFiles(options.data), std::back_inserter(problems));
    driver.Frames();
    for (const std::string& problem : problems) fmt::print(stderr, "LOST: {}\n", problem);
    return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int PlayEditing(const PlayOptions& options) {
    const Reporter report(options.report);
    Driver driver(EditorOptionsFor(options));
    OpenEditor(driver);
    report("ready");
    MakeMapsUntilKilled(driver, options.seed, report);
}

int CheckEditing(const PlayOptions& options) {
    const Facts facts = Facts::Read(options.facts);
    std::vector<std::string> problems;
    Driver driver(EditorOptionsFor(options));
    const Ref<SV_MapEditor::MapEditorMain> editor = OpenEditor(driver);
    for (const int map : facts.maps) {
        if (!editor->GetMapDataCreater()->GetMapData(map))
            problems.push_back(fmt::format("the map {} was saved, and is gone", map));
    }
    std::ranges::copy(FindSpoiltFiles(options.data), std::back_inserter(problems));
    driver.Frames();
    for (const std::string& problem : problems) fmt::print(stderr, "LOST: {}\n", problem);
    return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
