#include "platform/ui/text/Bidi.h"

#include "Screens.h"
#include "platform/base/Utf8.h"
#include "platform/ui/Label.h"
#include "platform/ui/text/FontFamily.h"
#include "platform/ui/text/ShapedText.h"

namespace {

/// The characters of a line as they stand from left to right on screen.
std::string Drawn(std::string_view text) {
    const std::u32string characters = engine::utf8::Decode(text);
    std::u32string drawn;
    for (const std::uint32_t i : ui::bidi::VisualOrder(ui::bidi::Levels(characters))) drawn += characters[i];
    return engine::utf8::Encode(drawn);
}

TEST(Bidi, RightToLeftWordsRunFromTheRightAndNumbersInsideThemFromTheLeft) {
    const struct {
        const char *text, *drawn;
    } cases[] = {
        {"Fleet 12", "Fleet 12"},
        {"שלום", "םולש"},
        {"Raven: שלום עולם!", "Raven: םלוע םולש!"},
        // A line that begins in Hebrew reads from the right: what follows in Latin letters stands on its left.
        {"שלום Raven", "Raven םולש"},
        {"אבג 123 דהו", "והד 123 גבא"},
        {"מחיר 1,500 קרדיטים", "םיטידרק 1,500 ריחמ"},
        {"مرحبا 2026", "2026 ابحرم"},
        {"Power 5 (אבג)", "Power 5 (גבא)"},
    };
    for (const auto& c : cases) EXPECT_EQ(Drawn(c.text), c.drawn) << c.text;
    EXPECT_FALSE(ui::bidi::HasRightToLeft(U"Fleet Флот 舰队 กองเรือ 👋"));
    EXPECT_TRUE(ui::bidi::HasRightToLeft(U"a ب"));
}

Ref<ui::Label> ShowLabel(std::string_view text) {
    const auto label = ShowScreen("<Label/>")->Child<ui::Label>("Label");
    label->SetText(text);
    return label;
}

TEST(Bidi, HebrewArabicAndEmojiAreDrawnEachInItsOwnOrderAndForms) {
    const std::string text = "Raven: שלום مرحبا 👋🚀 ok";
    EXPECT_FALSE(ShowLabel(text)->LacksGlyph());
    for (const bool bold : {false, true}) {
        for (const ui::ShapedGlyph& glyph : ui::ShapedText::Of(text, {ui::FontFamily::Find("text"), bold})->glyphs)
            EXPECT_NE(glyph.index, 0u) << "at " << glyph.offset;
    }

    // The first letter of each right-to-left word stands right of its last, and the word after them to the right.
    const auto label = ShowLabel(text);
    const auto x = [&](std::string_view part) { return label->CaretRect(text.find(part)).x; };
    EXPECT_GT(x("שלום"), x("ום"));
    EXPECT_GT(x("مرحبا"), x("با"));
    EXPECT_LT(x("Raven"), x("ום"));
    EXPECT_GT(x("ok"), x("שלום"));
    for (const size_t offset : {text.find("ל"), text.find("ح"), text.find("ok")}) {
        EXPECT_EQ(label->OffsetAt(label->CaretRect(offset).Center()), offset) << offset;
    }

    // Arabic letters join: one in the middle of a word takes another form than when it stands alone.
    const ui::ShapingStyle style{ui::FontFamily::Find("text")};
    const auto word = ui::ShapedText::Of("مرحبا", style);
    const auto alone = ui::ShapedText::Of("ح", style);
    ASSERT_EQ(word->glyphs.size(), 5u);
    EXPECT_NE(word->glyphs[2].index, alone->glyphs[0].index);
}

}  // namespace
