/*
 * Tests how a label reads its markup, shapes its text, fits it into its box and finds places in it
 * again. Some tests call the parser, the shaper and the font families directly; the others build a
 * label through ShowLabel and measure it, mostly without running a frame in between, so a new text
 * has to count at once. Shaped texts are remembered between calls and the font language holds for
 * later lookups, so in those tests the order of calls is part of what is checked.
 */
#include "platform/ui/Label.h"

#include "Screens.h"
#include "harness/Frames.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/text/FontFamily.h"
#include "platform/ui/text/ShapedText.h"

namespace {

// The text is set by code and not written as an attribute, so quotes and line ends need no
// escaping for the screen's markup. The attributes must not name the element, since it is looked
// up under its tag.
Ref<ui::Label> ShowLabel(const std::string& attributes, std::string_view text) {
    const auto label = ShowScreen("<Label " + attributes + "/>")->Child<ui::Label>("Label");
    label->SetText(text);
    return label;
}

TEST(Label, ObeysKnownTagsAndShowsAnyOtherBracket) {
    const std::pair<const char*, const char*> cases[] = {
        {"[ffba00]a[-][b]b[/b][u]c[/u][s]d[/s][url=x]e[/url]", "abcde"},
        {"[b]never [11223344]closed", "never closed"},
        {"[-][/b]stray", "stray"},
        {"[ABC] [12345G] [i] [] [", "[ABC] [12345G] [i] [] ["},
        {"[[b]TAG]", "[TAG]"},
        {"bad\xFF\xC3", "bad\uFFFD\uFFFD"},
    };
    for (const auto& [source, shown] : cases) EXPECT_EQ(ui::StripMarkup(source), shown);

    // A colour of six digits gets FF as its alpha, one of eight brings its own. Each "[-]" goes
    // back to the colour that was open before: c is red again, and d has no colour, which value_or
    // turns into 0.
    const ui::StyledText nested = ui::ParseMarkup("[FF0000]a[00FF0080]b[-]c[-]d");
    std::vector<std::uint32_t> colors;
    for (const auto span : nested.spanOf) colors.push_back(nested.spans[span].color.value_or(0));
    EXPECT_EQ(colors, (std::vector<std::uint32_t>{0xFF0000FF, 0x00FF0080, 0xFF0000FF, 0}));
}

TEST(Label, ShowsAnEscapedTextAsItStands) {
    for (const char* text :
         {"[b]Bold", "[FF0000]Red[-]", "[url=x]link[/url]", "[[b]]", "[/]", "end[", "[-][", "plain"}) {
        // Texts that end in an open bracket, such as "end[", are the hard ones: the "[-]" added
        // below stands right against that bracket.
        const std::string escaped = ui::EscapeMarkup(text);
        EXPECT_EQ(ui::StripMarkup(escaped), text);
        // Inside a colour, an escaped "[-]" neither ends it nor opens a link.
        const ui::StyledText shown = ui::ParseMarkup("[00FF00]" + escaped + "[-]");
        for (const auto span : shown.spanOf) {
            EXPECT_EQ(shown.spans[span].color, 0x00FF00FFu) << text;
            EXPECT_EQ(shown.spans[span].link, -1) << text;
        }
    }
}

TEST(Label, HasAGlyphForEveryLanguageInEveryFont) {
    for (const char* font : {"text", "title"}) {
        for (const bool bold : {false, true}) {
            const auto text = ui::ShapedText::Of("Fleet Флот Hạm đội Çığ กองเรือ 舰队 艦隊 かんたい 함대 …",
                                                 {ui::FontFamily::Find(font), bold});
            // Glyph 0 is what a font draws for a character that it lacks.
            for (const ui::ShapedGlyph& glyph : text->glyphs)
                EXPECT_NE(glyph.index, 0u) << font << " at " << glyph.offset;
        }
    }
}

// Kanji and kana take Japanese forms for a Japanese reader; every other script keeps its typeface.
TEST(Label, DrawsIdeographsInTheFormsOfThePlayersLanguage) {
    // Latin, Thai and Hangul, then kanji, kana and a full stop.
    const std::u32string_view characters = U"Fก함直骨かカ。";
    constexpr size_t kFirstJapanese = 3;
    const auto facesIn = [&](std::string_view language) {
        // The language holds for the lookups that follow, so the faces of one language are
        // gathered before the next is chosen.
        ui::FontFamily::UseLanguage(language);
        std::vector<ui::Typeface*> faces;
        for (const char* font : {"text", "title"}) {
            for (const bool bold : {false, true}) {
                for (const char32_t c : characters) {
                    faces.push_back(&ui::FontFamily::Find(font)->For(c, bold));
                    EXPECT_TRUE(faces.back()->Has(c)) << language << " " << font << " " << int(c);
                }
            }
        }
        return faces;
    };
    const std::vector<ui::Typeface*> english = facesIn("en");
    const std::vector<ui::Typeface*> japanese = facesIn("ja");
    // Asked after Japanese, so this also shows that the Japanese forms go away again.
    EXPECT_EQ(facesIn("zh_CN"), english);
    for (size_t i = 0; i < english.size(); ++i) {
        // The faces come in runs of eight, one for each character, by font and then by weight:
        // place 11 is 11 % 8 = 3, the first kanji in the bold "text" font.
        const size_t character = i % characters.size();
        // This checks both ways: characters 0 to 2 must keep the very same typeface, and 3 to 7
        // must change it.
        EXPECT_EQ(english[i] != japanese[i], character >= kFirstJapanese) << "character " << character;
    }
}

TEST(Label, ForgetsTheShapedTextsLeastRecentlyAskedForOneAtATime) {
    const ui::ShapingStyle style{ui::FontFamily::Find("text")};
    const auto inUse = ui::ShapedText::Of("Shield 00:10", style);
    const auto once = ui::ShapedText::Of("Shield 00:09", style);
    EXPECT_EQ(ui::ShapedText::Of("Shield 00:09", style), once);
    // Counting from 1 adds one text fewer than the limit, which with the two Shield texts makes
    // one too many: were the limit 4, "Text 1" to "Text 3" would make five. Asking for "Shield
    // 00:10" in each round keeps it recent, so "Shield 00:09" is the older of the two when the
    // room runs out.
    for (size_t i = 1; i < ui::ShapedText::kMostRemembered; ++i) {
        ui::ShapedText::Of("Text " + std::to_string(i), style);
        ASSERT_EQ(ui::ShapedText::Of("Shield 00:10", style), inUse) << "after " << i << " others";
    }
    // The variable still holds the old text, so its address cannot be given to a new one: a
    // different pointer proves that the text was shaped again.
    EXPECT_NE(ui::ShapedText::Of("Shield 00:09", style), once);
}

TEST(Label, LetsAShapedTextGoOnceNotAskedForInItsFrames) {
    // A label's style unless told otherwise.
    const ui::ShapingStyle style{&ui::FontFamily::Default()};
    // Held weakly, so that the test itself does not keep the text alive.
    const std::weak_ptr<const ui::ShapedText> once = ui::ShapedText::Of("Merchant leaves in 00:41", style);
    const auto inUse = ui::ShapedText::Of("Shield 00:10", style);
    RunFrames(ui::ShapedText::kFramesRemembered);
    // Asking for another text gives old ones an occasion to be dropped before the check, whether
    // or not passing frames do that by themselves. It also renews "Shield 00:10", which has to
    // outlast the next frame.
    ui::ShapedText::Of("Shield 00:10", style);
    EXPECT_FALSE(once.expired()) << "asked for within its frames";
    RunFrames(1);
    EXPECT_EQ(ui::ShapedText::Of("Shield 00:10", style), inUse);
    EXPECT_TRUE(once.expired());

    // A label's layout holds its text while the label shows, and lets it go the same way once the label has gone.
    std::weak_ptr<const ui::ShapedText> shown;
    {
        const auto label = ShowLabel("", "Relocation ready in 02:15");
        // Asking for the width makes the label lay out its text before any frames pass.
        ASSERT_GT(label->Width(), 0);
        shown = ui::ShapedText::Of("Relocation ready in 02:15", style);
        RunFrames(ui::ShapedText::kFramesRemembered + 1);
        ui::ShapedText::Of("Shield 00:10", style);
        // More frames than the memory lasts have passed since the text was asked for, so it is the
        // label's layout that still holds it.
        ASSERT_FALSE(shown.expired());
        label->GetNode()->DestroyNow();
    }
    RunFrames(ui::ShapedText::kFramesRemembered + 1);
    ShowLabel("", "Shield 00:10")->Width();
    EXPECT_TRUE(shown.expired());
}

TEST(Label, NumbersAloneGetTheGlyphsThatTheShaperGivesThemInAText) {
    for (const char* font : {"text", "title"}) {
        for (const bool bold : {false, true}) {
            ui::Typeface& face = ui::FontFamily::Find(font)->Main(bold);
            for (const std::u32string number : {U"0", U"7", U"42", U"1000000", U"20261230", U"98765"}) {
                std::vector<ui::PlacedGlyph> alone, inText;
                face.Shape(number, 0, number.size(), alone);
                // After a space the same digits are not a text of their own, so the shaper places them.
                const std::u32string text = U" " + number;
                face.Shape(text, 1, number.size(), inText);
                // Asserted rather than expected, because the loop reads both lists by the same
                // index.
                ASSERT_EQ(alone.size(), inText.size()) << font;
                for (size_t i = 0; i < alone.size(); ++i) {
                    EXPECT_EQ(alone[i].index, inText[i].index) << font;
                    // Characters are counted from the start of the whole text, and the space moves
                    // them by one: the 2 of "42" is character 1 alone and character 2 after the
                    // space.
                    EXPECT_EQ(alone[i].character + 1, inText[i].character) << font;
                    EXPECT_EQ(alone[i].advance, inText[i].advance) << font;
                    EXPECT_EQ(alone[i].offsetX, inText[i].offsetX) << font;
                    EXPECT_EQ(alone[i].offsetY, inText[i].offsetY) << font;
                }
            }
        }
    }
}

TEST(Label, ItsSizeIsRightAsSoonAsItsTextIsSet) {
    const auto free = ShowLabel("", "Command");
    const Vec2 oneWord = free->Size();
    free->SetText("Command Command\nCommand");
    // Two words and the space between them make the first line wider than twice one word, and the
    // line end makes exactly two lines.
    EXPECT_GT(free->Width(), 2 * oneWord.x);
    EXPECT_EQ(free->Height(), 2 * oneWord.y);
    free->SetText("111");
    const float ones = free->Width();
    free->SetText("[ff0000]888[-]");
    // Equal widths need digits that share one advance and tags that take no room.
    EXPECT_EQ(free->Width(), ones);

    const auto wrapped = ShowLabel(R"(width="100")", "Command Command Command");
    EXPECT_EQ(wrapped->Size(), Vec2(100, 3 * oneWord.y));
    wrapped->SetWidth(1000);
    EXPECT_EQ(wrapped->Height(), oneWord.y);
    // At font size 18 an ideograph takes about 18 units, so two fit into 40 but three, at 54, do
    // not: six make three lines.
    EXPECT_EQ(ShowLabel(R"(width="40")", "舰队舰队舰队")->LineCount(), 3);
}

TEST(Label, ShrinksOrCutsWhatHasNoRoom) {
    const auto shrunk = ShowLabel(R"(size="100 24")", "Reinforcements");
    EXPECT_LT(shrunk->ShownFontSize(), 18);
    EXPECT_EQ(shrunk->LineCount(), 1);
    EXPECT_FALSE(shrunk->IsCut());
    // The size is worked out afresh for each text, so a long one leaves no small letters behind
    // for the next.
    shrunk->SetText("Go");
    EXPECT_EQ(shrunk->ShownFontSize(), 18);

    // A box 48 high that clamps and a plain limit of two lines must end alike: the text is cut and
    // keeps its size of 18 instead of shrinking.
    for (const char* attributes : {R"(size="100 48" overflow="clamp")", R"(width="100" maxLines="2")"}) {
        const auto cut = ShowLabel(attributes, "The fleet has left for the outer rim");
        EXPECT_TRUE(cut->IsCut());
        EXPECT_EQ(cut->LineCount(), 2);
        EXPECT_EQ(cut->ShownFontSize(), 18);
        EXPECT_LE(cut->TextSize().x, 100);
    }
}

// What a shot reports: a word too long for its label even in the smallest letters, and a character no font draws.
TEST(Label, TellsAWordBrokenForWantOfRoomAndACharacterNoFontDraws) {
    const auto broken = ShowLabel(R"(size="40 48")", "Reinforcements");
    EXPECT_TRUE(broken->SplitsWord());
    broken->SetText("Go on");
    EXPECT_FALSE(broken->SplitsWord());
    // A line may end between any two ideographs, so wrapping there splits no word.
    EXPECT_FALSE(ShowLabel(R"(width="40")", "舰队舰队舰队")->SplitsWord());

    EXPECT_FALSE(ShowLabel("", "Fleet 舰队 艦隊 함대 กองเรือ Флот")->LacksGlyph());
    EXPECT_TRUE(ShowLabel("", "Fleet ሰላም")->LacksGlyph());
    // Control characters take no room and are never drawn as a box, DEL and the C1 ones included.
    EXPECT_FALSE(ShowLabel("", "a\x01b\tc\x7F d\u0085e\u009F")->LacksGlyph());
    // A skin tone that no face joins to its hand would be a swatch beside it: the hand is drawn alone.
    const auto toned = ShowLabel("", "ok 👍🏽");
    // A tone that is left out on purpose does not count as a missing glyph.
    EXPECT_FALSE(toned->LacksGlyph());
    EXPECT_EQ(toned->Width(), ShowLabel("", "ok 👍")->Width());
}

// Labels that set one text alike share its lines, so every way of setting it must give lines of its own.
TEST(Label, TheSameTextSetOtherwiseIsLaidOutAnew) {
    const std::string text = "Reinforcements arrive";
    const Vec2 plain = ShowLabel("", text)->Size();
    EXPECT_EQ(ShowLabel("", text)->Size(), plain);
    // Each of these changes the letters or the space between them, so lines wrongly shared with
    // the plain label would show up as an equal width.
    for (const char* wider : {R"(bold="true")", R"(fontSize="24")", R"(letterSpacing="2")", R"(uppercase="true")"}) {
        EXPECT_GT(ShowLabel(wider, text)->Width(), plain.x) << wider;
    }
    const auto wrapped = ShowLabel(R"(width="100")", text);
    EXPECT_GT(wrapped->LineCount(), 1);
    EXPECT_GT(ShowLabel(R"(width="100" lineSpacing="6")", text)->Height(), wrapped->Height());
    const auto oneLine = ShowLabel(R"(width="100" maxLines="1")", text);
    EXPECT_TRUE(oneLine->LineCount() == 1 && oneLine->IsCut());
    // These two differ in the width of the box alone: the text has to shrink to fit 100 but fits
    // 400 at full size.
    EXPECT_LT(ShowLabel(R"(size="100 24")", text)->ShownFontSize(), 18);
    EXPECT_EQ(ShowLabel(R"(size="400 24")", text)->ShownFontSize(), 18);
}

TEST(Label, FindsLinksAndCaretPlaces) {
    const std::string text = "Go to\n[url=12,34]Vega[/url] é\n";
    const auto label = ShowLabel(R"(anchor="top-right")", text);
    const auto linkAt = [&](std::string_view part) {
        // Offsets count bytes of the source, tags included: "ega" begins at 18, not at 7. The
        // caret stands at the left edge of its character, so 2 units to the right lies inside the
        // letter and not on its border with the one before.
        const Vec2 inside = label->CaretRect(text.find(part)).Center() + Vec2(2, 0);
        return label->LinkAt(*ui::ToScreen(*label->GetNode(), inside));
    };
    EXPECT_EQ(linkAt("ega"), "12,34");
    EXPECT_EQ(linkAt("to"), "");
    EXPECT_EQ(linkAt("é"), "");
    // The last two offsets, 30 and 31, lie before and after the final line end, so the empty line
    // that it opens needs a caret place of its own.
    for (const size_t offset : {size_t{0}, text.find('\n'), text.find("é"), text.size() - 1, text.size()}) {
        EXPECT_EQ(label->OffsetAt(label->CaretRect(offset).Center()), offset);
    }
}

}  // namespace
