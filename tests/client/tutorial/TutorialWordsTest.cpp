#include <gmock/gmock.h>

#include "client/core_bridge/SysPlugin.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui_foundation/WindowTest.h"
#include "platform/base/Strings.h"

namespace {

using TutorialWords = WindowTest;

/// The text less its first letter, whose case a sentence may change, and with the rest of its ASCII letters lowered.
std::string Inside(std::string_view text) {
    size_t second = text.empty() ? 0 : 1;
    while (second < text.size() && (static_cast<unsigned char>(text[second]) & 0xC0) == 0x80) ++second;
    return engine::ToLower(text.substr(second));
}

// A tip that asks the player to close a window names it as its title reads, in every language of the picker, where
// the English said "the tasks" of "Quests", "the shipyard" of "Frigate Yard" and "the recruitment hall" of
// "Officers' Club".
TEST_F(TutorialWords, ATipThatClosesAWindowNamesItByItsTitle) {
    const struct Case {
        TextId tip, title;
    } cases[] = {{988000113, 205000001}, {988000119, 501000017}, {988000131, 501000012}};
    const std::vector<std::string> codes = PickerLanguages();
    ASSERT_FALSE(codes.empty());
    for (const std::string& code : codes) {
        SysPlugin::Sys_SetLanguage(code);
        for (const Case& c : cases) {
            const std::string tip = Format::GetTextData(c.tip), title = Format::GetTextData(c.title);
            EXPECT_THAT(engine::ToLower(tip), testing::HasSubstr(Inside(title))) << code << ": " << tip;
        }
    }
    SysPlugin::Sys_SetLanguage("EN");
}

}  // namespace
