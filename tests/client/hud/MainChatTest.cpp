/*
 * Checks that markup typed into a player's name or message shows as plain text in the chat strip's
 * line.
 */
#include "client/hud/UI_MainChat.h"

#include <gmock/gmock.h>

#include "platform/ui/text/Markup.h"

TEST(MainChat, APlayersNameAndLineShowAsTypedAndOnlyTheNameIsColoured) {
    const struct {
        std::string_view name, message;
    } cases[] = {{"[FF0000]Eve", "hi"}, {"[FHP]Cass", "[b]bold?[/b]"}, {"[url=x]Bob[/url]", "[-][-]"}};
    for (const auto& [name, message] : cases) {
        SyspluginChat::ChatData line;
        line.chatInfo.name = name;
        line.chatInfo.playerID = 7;
        // The chat facade hands the strip each message as it was typed.
        line.chatInfo.message = ui::EscapeMarkup(message);
        // The name goes in raw and the message already escaped, so only the name is left for
        // GetMsg_ to escape.
        const std::string shown = UI_MainChat::GetMsg_(line);
        EXPECT_EQ(ui::StripMarkup(shown), fmt::format("{}:{}", name, message)) << name;
        const ui::StyledText styled = ui::ParseMarkup(shown);
        EXPECT_TRUE(styled.links.empty()) << name;
        // Were the name's own [FF0000] parsed, the first span would be red. The last span has no
        // colour, so the name's colour must be closed before the message.
        EXPECT_EQ(styled.spans.front().color, 0xB8D0E8FFu) << name;
        EXPECT_EQ(styled.spans.back().color, std::nullopt) << name;
    }
}
