#include <gmock/gmock.h>

#include <span>

#include "client/core_bridge/SysPlugin.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui_foundation/WindowTest.h"
#include "platform/base/Strings.h"

namespace {

/// The text less its first letter, whose case a sentence may change, and with the rest of its ASCII letters lowered.
std::string Inside(std::string_view text) {
    size_t second = text.empty() ? 0 : 1;
    while (second < text.size() && (static_cast<unsigned char>(text[second]) & 0xC0) == 0x80) ++second;
    return engine::ToLower(text.substr(second));
}

struct Case {
    TextId tip, words;
};

class TutorialWords : public WindowTest {
protected:
    /// Each tip holds the words it names, in every language of the picker.
    void ExpectEachTipNames(std::span<const Case> cases) {
        const std::vector<std::string> codes = PickerLanguages();
        ASSERT_FALSE(codes.empty());
        for (const std::string& code : codes) {
            SysPlugin::Sys_SetLanguage(code);
            for (const Case& c : cases) {
                const std::string tip = Format::GetTextData(c.tip), words = Format::GetTextData(c.words);
                EXPECT_THAT(engine::ToLower(tip), testing::HasSubstr(Inside(words))) << code << ": " << tip;
            }
        }
        SysPlugin::Sys_SetLanguage("EN");
    }
};

// A tip that asks the player to close a window names it as its title reads, in every language of the picker, where
// the English said "the tasks" of "Quests", "the shipyard" of "Frigate Yard" and "the recruitment hall" of
// "Officers' Club".
TEST_F(TutorialWords, ATipThatClosesAWindowNamesItByItsTitle) {
    const Case cases[] = {{988000113, 205000001}, {988000119, 501000017}, {988000131, 501000012}};
    ExpectEachTipNames(cases);
}

// A tip that asks for a tap names the button as the button reads: the target's Attack, the troop list's Fleet
// Formation, the formation's March and the search panel's Search. Spanish and Italian said "Atacar" and "Attacca" of
// the buttons "Ataque" and "Attacco".
TEST_F(TutorialWords, ATipThatAsksForATapNamesTheButtonAsItReads) {
    const Case cases[] = {
        {988000123, 202001001}, {988000124, 201010002}, {988000125, 201010003}, {988000121, 202030007}};
    ExpectEachTipNames(cases);
}

}  // namespace
