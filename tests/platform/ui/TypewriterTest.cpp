/*
 * Checks how Typewriter cuts a text into steps, then how it plays those steps into a Label as
 * frames pass.
 */
#include "platform/ui/Typewriter.h"

#include <gtest/gtest.h>

#include "harness/Frames.h"
#include "platform/ui/Label.h"

namespace ui {
namespace {

TEST(Typewriter, StopsAfterWholeCharactersAndWholeTags) {
    struct Case {
        std::string_view text;
        size_t at, stop;
    };
    // Both numbers are byte offsets. A character of three bytes stops at 3 and the tag [FF8000] at
    // 8, while [ok] and [12345] are no tags, so only their bracket is taken. At the end of the
    // text the stop stays where it is.
    const Case cases[] = {
        {"ab", 0, 1},   {"ab", 2, 2},        {"\xC3\xA9x", 0, 2},    {"\xE6\x9A\xABx", 0, 3},
        {"[b]x", 0, 3}, {"[FF8000]x", 0, 8}, {"[FF800080]x", 0, 10}, {"[-]", 0, 3},
        {"[ok]", 0, 1}, {"[12345]", 0, 1},   {"[url=a]b", 0, 7},     {"[", 0, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(Typewriter::NextStop(c.text, c.at), c.stop) << c.text;
}

TEST(Typewriter, TypesTheLabelOutAtItsPaceThenReportsTheEnd) {
    const Ref<engine::Node> node = engine::Node::Create("Line");
    const Ref<Label> label = node->AddComponent<Label>();
    label->SetText("[b]Unknown[-]");
    const Ref<Typewriter> writer = node->AddComponent<Typewriter>();
    writer->charsPerSecond = 10;
    int finished = 0;
    writer->onFinished += Action<>::Ownerless([&finished] { ++finished; });
    writer->Restart();
    EXPECT_EQ(label->Text(), "");
    RunSeconds(0.35f);
    // At 10 characters a second, 0.35 seconds make 3.5 letters; two to four are accepted.
    EXPECT_GE(label->Text().size(), std::string("[b]Un").size());
    EXPECT_LE(label->Text().size(), std::string("[b]Unkn").size());
    EXPECT_TRUE(label->Text().starts_with("[b]U")) << "the tag comes whole and costs no time";
    EXPECT_TRUE(writer->IsTyping());

    RunSeconds(2);
    EXPECT_EQ(label->Text(), "[b]Unknown[-]");
    EXPECT_FALSE(writer->IsTyping());
    EXPECT_EQ(finished, 1);

    writer->Restart("Again");
    EXPECT_EQ(label->Text(), "");
    // Finish shows the rest at once and reports the end, just as typing to the end does.
    writer->Finish();
    EXPECT_EQ(label->Text(), "Again");
    EXPECT_EQ(finished, 2);
    writer->Finish();
    EXPECT_EQ(finished, 2) << "a writer that has stopped reports no second end";
}

}  // namespace
}  // namespace ui
