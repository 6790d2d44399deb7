/*
 * Tests the chat from its text helpers up to the whole window. The plain tests call static helpers
 * or build a lone node, while the ChatWindow tests open the world channel over the HUD and act
 * through UI_ChatMgr, then look at the log, the toasts, the veil or the layout. Several take the
 * first active cell as the line that a complaint, a translation or a report is about.
 */
#include <string>

#include "client/chat/UI_ChatContent.h"
#include "client/chat/UI_ChatMgr.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginNet.h"
#include "client/guild/GuildConsultant.h"
#include "client/guild/GuildManager.h"
#include "client/hud/MainUIMgr.h"
#include "client/mail/window/UIMailMainMgr2.h"
#include "client/publisher_sdk/PublisherSettings.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/widgets/tabs/UI_ChatTip.h"
#include "client/ui_foundation/WindowTest.h"
#include "driver/Target.h"
#include "harness/Frames.h"
#include "platform/base/Files.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/Widget.h"
#include "platform/ui/controls/TextInput.h"

namespace {

// The ideographic space U+3000 counts as a space, and an empty text is blank. One other character,
// be it only a full stop, makes the line worth sending.
TEST(ChatText, OnlySpacesAndLineBreaksAreBlank) {
    const struct {
        std::string_view text;
        bool blank;
    } cases[] = {{"", true}, {" \n \r\n", true}, {"\u3000 \u3000", true}, {" a ", false}, {"\u3000。", false}};
    for (const auto& [text, blank] : cases) EXPECT_EQ(UI_ChatMgr::IsBlank(text), blank) << text;
}

TEST(ChatText, ATabTipStaysAMomentFadesForItsTweenersTimeAndComesBackWholeWhenPlayedAgain) {
    const Ref<Node> tip = Node::Create("Tip");
    tip->AddComponent<ui::Widget>();
    const Ref<ui::TweenAlpha> fade = tip->AddComponent<ui::TweenAlpha>();
    fade->from = 1;
    fade->to = 0;
    fade->duration = 0.8f;
    // Off at first, so that the fade is begun by the tip and not by the tweener itself.
    fade->SetEnabled(false);
    const Ref<UI_ChatTip> chatTip = tip->AddComponent<UI_ChatTip>();
    // The tip stands whole for 1.5 seconds and fades for the tweener's 0.8, so it goes at 2.3. The
    // looks fall on both sides of these bounds: 1.4 and 1.9 here, then 2.2 and 2.4 after Play.
    RunSeconds(1.4);
    EXPECT_TRUE(tip->IsActive());
    EXPECT_FLOAT_EQ(tip->GetComponent<ui::Widget>()->Alpha(), 1);
    RunSeconds(0.5);
    EXPECT_TRUE(tip->IsActive());
    EXPECT_LT(tip->GetComponent<ui::Widget>()->Alpha(), 1);
    chatTip->Play();
    EXPECT_FLOAT_EQ(tip->GetComponent<ui::Widget>()->Alpha(), 1);
    RunSeconds(1.5 + 0.7);
    EXPECT_TRUE(tip->IsActive());
    RunSeconds(0.2);
    EXPECT_FALSE(tip->IsActive());
}

TEST(ChatText, CellsAreNamedByTheirIndex) {
    // Names are padded to two digits, and reading the index back also takes a negative one.
    EXPECT_EQ(UI_ChatMgr::GetChatContentObjName(3), "ChatData03");
    EXPECT_EQ(UI_ChatMgr::GetChatContentObjName(17), "ChatData17");
    EXPECT_EQ(UI_ChatMgr::GetChatObjIdx("ChatData-1"), -1);
    EXPECT_EQ(UI_ChatMgr::GetChatObjIdx("ChatData12"), 12);
}

/// The chat window on the world channel.
class ChatWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        MainUIMgr::instance->ShowChatPage(0, "");
        // The page is asked for first and its instance appears later, so the members can be
        // fetched only after this wait.
        driver.WaitFor("the chat window", [] { return static_cast<bool>(UI_ChatMgr::instance); });
        driver.Wait(1);
        chat = UI_ChatMgr::instance;
        input = chat->Child<ui::TextInput>("Panel_Main/Bottom/MoveObj/Input");
    }

    // Goes the way of the enter button, so the input tells the outcome afterwards: it is empty
    // once a line was sent or a command obeyed, and keeps its text when the line was refused.
    void Send(const std::string& text) {
        input->SetValue(text);
        chat->OnClickEnterMsg();
        driver.Wait(0.5);
    }

    int WorldLines() const { return static_cast<int>(SysPlugin::instance->Chat->GetChatLog(0).size()); }

    Ref<UI_ChatMgr> chat;
    Ref<ui::TextInput> input;
};

TEST_F(ChatWindow, ACommandActsInTheClientAndABlankOrHastyLineIsNotSent) {
    const int before = WorldLines();
    const bool shown = UIMailMainMgr2::bShowDebugMailCount;
    // The command is found amid other words. Its flag is static and outlives the window, so the
    // test puts the old value back.
    Send("please !showmail now");
    EXPECT_NE(UIMailMainMgr2::bShowDebugMailCount, shown);
    EXPECT_EQ(input->Value(), "");
    UIMailMainMgr2::bShowDebugMailCount = shown;

    // The mouse stops reaching the interface, and comes back; fingers always do.
    Send("!usemouse");
    driver.Expect("UICamera *. useMouse = False");
    for (const Ref<ui::UiCamera>& camera : ui::UiCamera::AllUi()) EXPECT_FALSE(camera->useMouse);
    EXPECT_EQ(input->Value(), "");
    Send("!usemouse");
    driver.Expect("UICamera *. useMouse = True");
    for (const Ref<ui::UiCamera>& camera : ui::UiCamera::AllUi()) EXPECT_TRUE(camera->useMouse);

    // Over the full chat window the toasts take turns, so this one waits behind the two of the mouse.
    Send(" \u3000 ");
    driver.Expect("Type something first.", 5);
    EXPECT_EQ(input->Value(), " \u3000 ");

    Send("Hello, galaxy");
    EXPECT_EQ(WorldLines(), before + 1);
    // Only the half second in Send lies between the two lines, which is too short: the second
    // stays in the input and the log does not grow.
    Send("Hello again");
    driver.Expect("You are sending too fast. Wait a moment.", 5);
    EXPECT_EQ(input->Value(), "Hello again");
    EXPECT_EQ(WorldLines(), before + 1);

    // Outside the debug mode a debug command is an ordinary line.
    driver.Wait(3);
    Send("!litemode");
    EXPECT_EQ(WorldLines(), before + 2);
}

TEST_F(ChatWindow, AComplaintIsFiledAndOnlyThenCalledSent) {
    const std::vector<Ref<UI_ChatContent>> cells = chat->ActiveCells();
    ASSERT_FALSE(cells.empty());
    const ChatInfo line = cells.front()->Data().chatInfo;
    // ShowPop chooses the line that the report will be about, so it has to come before
    // AfterSendReport.
    chat->ShowPop(cells.front()->Data());
    chat->AfterSendReport();
    driver.Expect("Thank you. Your report has been sent.");
    // The thanks alone would prove little, so the filed report is searched for the sender's id and
    // the words of the line.
    const std::string filed = engine::ReadFile(engine::DataFolder() / "reports.json");
    EXPECT_NE(filed.find("\"target\": \"" + std::to_string(line.playerID) + "\""), std::string::npos) << filed;
    EXPECT_NE(filed.find(line.message), std::string::npos) << filed;
}

// The guild's message board stands at depths of its own, far above the pages that FlowMgr stacks.
TEST_F(ChatWindow, TheQuestionOfAComplaintOnAGuildsMessageBoardOpensOverTheBoard) {
    chat->ShowDiplomaticPage(GuildManager::GetSelfGuildID(), 800);
    driver.Wait(0.5);
    const std::vector<Ref<UI_ChatContent>> cells = chat->ActiveCells();
    ASSERT_FALSE(cells.empty());
    chat->ShowPop(cells.front()->Data());
    chat->OnClickReportImproperly();
    driver.Wait(0.5);
    ASSERT_TRUE(PopWindowManager::instance->IsCheckWindowShown());
    const Ref<Node> question = PopWindowManager::instance->GetNode()->Find("DoubleCheckWindow");
    ASSERT_TRUE(question);
    EXPECT_TRUE(LiesOver(question, chat->GetNode()));
}

TEST_F(ChatWindow, AComplaintThatTheServiceDidNotTakeIsNotCalledSent) {
    const PublisherSettings settings = PublisherSettings::Get();
    PublisherSettings without = settings;
    // With no host to report to, the same calls must end in the failure text. The thanks are
    // looked for only after that text has shown, when their absence means something.
    without.reportHost.clear();
    PublisherSettings::Set(without);
    const std::vector<Ref<UI_ChatContent>> cells = chat->ActiveCells();
    ASSERT_FALSE(cells.empty());
    chat->ShowPop(cells.front()->Data());
    chat->AfterSendReport();
    driver.Expect("The report could not be sent. Try again later.");
    driver.Absent("Thank you. Your report has been sent.");
    PublisherSettings::Set(settings);
}

TEST_F(ChatWindow, ATranslationThatFailsFreesTheWindowAfterItsTimeOut) {
    engine::WriteFile(engine::DataFolder() / "publisher.json", R"({"refuseTranslation": "OFFLINE"})");
    const std::vector<Ref<UI_ChatContent>> cells = chat->ActiveCells();
    ASSERT_FALSE(cells.empty());
    const Ref<UI_ChatContent> cell = cells.front();
    const std::string original = cell->DescriptionLabel()->Text();
    chat->DoTranslate(cell, cell->Data().chatID, cell->DescriptionLabel());
    // The window holds the id of the one line being translated, and -1 when it is free for
    // another. Without the time out, a failed answer would leave it taken.
    EXPECT_EQ(chat->CurTranslateObjChatID(), cell->Data().chatID);
    driver.Wait(UI_ChatMgr::kTranslateTimeout + 1);
    EXPECT_EQ(chat->CurTranslateObjChatID(), -1);
    EXPECT_EQ(cell->DescriptionLabel()->Text(), original);
}

// A shared report asked from a chat line and answered after its veil ran out ends no wait that another part began
// since, as an upgrade's: the late answer took one wait away, whoever's it was.
TEST_F(ChatWindow, ASharedReportAnsweredLateEndsNoWaitOfAnotherPart) {
    TimeoutManager& veil = TimeoutManager::Instance();
    const std::vector<Ref<UI_ChatContent>> cells = chat->ActiveCells();
    ASSERT_FALSE(cells.empty());
    // A copy, so that giving the line a battle report leaves the cell on the screen as it was.
    SyspluginChat::ChatData line = cells.front()->Data();
    line.battleMailD = 1;
    // The answer is held back beyond the veil's own time, so that it arrives while the other wait
    // below is standing.
    driver.Core("DelayNext", {"6"});
    chat->GetReportFromChat(line);
    EXPECT_TRUE(veil.isCountdown);
    driver.WaitFor("the veil to run out", [&] { return !veil.isCountdown; }, 4);
    driver.Play("tap-if \"Timeout > OK\"");
    TimeoutManager::Waits other;
    other.Start(30, false);
    driver.Wait(3);
    EXPECT_TRUE(veil.isCountdown) << "the report's late answer ended another part's wait";
    // The other wait was the last one standing, so ending it must lower the veil.
    other.End();
    EXPECT_FALSE(veil.isCountdown);
}

// A channel opened as the connection is being restored, whose sign-in drops the history asked for then, raises no veil
// that the history would never end. The connection is lost between two pumps, as when the command wait runs out, so
// that the tap comes before the sign-in.
TEST_F(ChatWindow, AChannelOpenedAsTheConnectionIsRestoredWaitsForNoHistory) {
    SysPlugin::instance->Net->SetReConnectInGame();
    // Both conditions make the case: answers are being dropped, and the world log is empty, so
    // that opening the channel has a history to wait for.
    ASSERT_TRUE(SysPluginNet::AnswersAreLost());
    ASSERT_EQ(WorldLines(), 0);
    chat->OnRespRightClicked(0, ChatChannel::kWorld);
    driver.WaitFor("the sign-in again", [] { return !SysPluginNet::AnswersAreLost(); });
    driver.Wait(0.5);
    // The streamed front() is evaluated only when the check fails, and then the list has an entry.
    EXPECT_TRUE(TimeoutManager::StandingParts().empty()) << TimeoutManager::StandingParts().front();
}

TEST_F(ChatWindow, AnOwnLineOfTwoRowsHasARowTallEnoughForItsBubble) {
    Send("Hold the line at the northern gate until the relief fleet arrives, then fall back to the station and wait.");
    int mine = 0;
    for (const Ref<UI_ChatContent>& cell : chat->GetNode()->FindAllInChildren<UI_ChatContent>(true)) {
        const Ref<Node> page = cell->Child("MineMsgPage");
        // The search also returns hidden cells, and a cell carries pages for both kinds of line;
        // only a visible cell showing its MineMsgPage is an own line.
        if (!cell->GetNode()->IsActive() || !page->IsActive()) continue;
        ++mine;
        const Ref<ui::Widget> bubble = page->Child<ui::Widget>("bg");
        const Ref<ui::Widget> text = page->Child<ui::Widget>("Label_Description");
        EXPECT_GT(text->Height(), 30) << "the line wraps";
        // The bubble stands 6 above the row's foot and must end within the row, below the line above.
        EXPECT_LE(bubble->Height() + 6, cell->GetNode()->GetComponent<ui::Widget>()->Height());
    }
    // Keeps the test from passing with no bubble measured.
    EXPECT_EQ(mine, 1);
}

TEST_F(ChatWindow, AFullLineKeepsClearOfItsCounter) {
    driver.Play(
        "tap Bottom/MoveObj/Input\n type \"We hold the gate at the northern edge of the field and wait for the relief "
        "fleet, then fall back to the station by the moon and wait again there\"\n expect Label_Cnt 140/140");
    // The shot returns the layout problems it found, and only those that name the counter count
    // here.
    for (const std::string& problem : driver.Shot("chat-full-line"))
        EXPECT_THAT(problem, testing::Not(testing::HasSubstr("Label_Cnt")));
}

TEST_F(ChatWindow, ALocalNoticeFillsItsTextFromItsValues) {
    // "4142" is "AB" in hexadecimal bytes; kind 4 names a consultant's post by its number instead.
    const struct {
        // The first field chooses the sentence and the later ones fill it: 4142 and 4344 become
        // "AB/CD". A name that is not hexadecimal, such as ZZ, is shown as it came.
        std::string line, shown;
    } cases[] = {{"1,901288,4142", "Resources sent to AB"},
                 {"5,100000017,4142,4344", "AB/CD"},
                 {"4,100000017,4142,12", "AB/" + GuildConsultant::GetJobString(12)},
                 {"1,901288,ZZ", "Resources sent to ZZ"}};
    for (const auto& [line, shown] : cases) EXPECT_EQ(UI_ChatContent::LocalNoticeText(line), shown) << line;
    // What does not read as a notice is returned unchanged: no commas, five fields, or an id that
    // is no number.
    EXPECT_EQ(UI_ChatContent::LocalNoticeText("no commas here"), "no commas here");
    EXPECT_EQ(UI_ChatContent::LocalNoticeText("1,2,3,4,5"), "1,2,3,4,5");
    EXPECT_EQ(UI_ChatContent::LocalNoticeText("1,notanid,41"), "1,notanid,41");
}

}  // namespace

// A VIP badge holds its level inside it, beside the word, on the others' lines as on the player's own.
TEST_F(ChatWindow, AVipBadgeHoldsItsLevel) {
    // Puts a line of the player's own beside those of the others, so that both pages have a badge
    // to measure.
    Send("Hello, galaxy");
    const std::vector<Ref<UI_ChatContent>> cells = chat->ActiveCells();
    ASSERT_FALSE(cells.empty());
    int badges = 0;
    for (const Ref<UI_ChatContent>& cell : cells) {
        for (const char* page : {"PlayerMsgPage", "MineMsgPage"}) {
            const Ref<Node> badge = cell->GetNode()->Find(std::string(page) + "/VIP");
            // Hidden badges are passed over before their rectangles are dereferenced.
            if (!badge || !badge->IsActiveInHierarchy()) continue;
            ++badges;
            const Rect whole = *ScreenRectOf(badge);
            const Rect level = *ScreenRectOf(badge->Find("Value"));
            EXPECT_GE(level.x, whole.x) << page;
            EXPECT_LE(level.XMax(), whole.XMax()) << page;
            const Ref<Node> word = badge->Find("Caption");
            EXPECT_TRUE(word && !level.Overlaps(*ScreenRectOf(word))) << page;
        }
    }
    // Since the loop skips what is missing or hidden, this count shows that badges were really
    // measured.
    EXPECT_GE(badges, 2);
}
