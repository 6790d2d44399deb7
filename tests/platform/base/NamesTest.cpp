#include "platform/base/Names.h"

#include <gmock/gmock.h>

namespace {

using engine::names::IsWellFormed;
using engine::names::ReadAlike;

TEST(Names, HoldTheLettersAndDigitsOfEveryLanguageWithPlainSpacesBetweenWords) {
    for (const char* name : {"Mako Drake", "Kölner Flotte", "Jürgen", "Çığ Ağası", "Hạm đội 7", "Флот", "กองเรือไก่",
                             "銀河の艦隊", "カタパルト", "함대", "ＭＡＫＯ", "々木"})
        EXPECT_TRUE(IsWellFormed(name, true)) << name;
    const char* refused[] = {
        "",
        " Mako",
        "Mako ",
        "Mako  Drake",
        "Mako\u2007Drake",       // a figure space
        "Mako\u00A0Drake",       // a no-break space
        "Mako\u3000Drake",       // an ideographic space
        "\u202EekarD",           // the right-to-left override
        "Mako\u200BDrake",       // a zero-width space
        "Mak\u00ADo",            // a soft hyphen
        "Mako\xF0\x9F\x9A\x80",  // an emoji
        "Mako\xFF",              // invalid UTF-8, which would read as U+FFFD
        "Mako\uFFFD",
        "Mako\tDrake",
        "Ma[b]ko",
        "Mako\u0301",  // a combining accent, which the precomposed letters make unneeded
        "Σπάρτη",      // a script that the game does not speak
    };
    for (const char* name : refused) EXPECT_FALSE(IsWellFormed(name, true)) << name;
    EXPECT_FALSE(IsWellFormed("Mako Drake", false));
    EXPECT_TRUE(IsWellFormed("A_B/C", false, U"_/"));
    EXPECT_FALSE(IsWellFormed("A_B/C", false, U"_"));
}

TEST(Names, ReadAlikeWhateverTheirCaseWidthSpacesAndInvisibleCharacters) {
    for (const char* alike :
         {"mako drake", "MAKO DRAKE", "Mako\u2007Drake", "Mako  Drake ", "Ｍａｋｏ Drake", "Mak\u200Bo Drake",
          "\u202EMako Drake", "Маkо Drаkе" /* Cyrillic а, о, е */, "МАКО DRAKE" /* Cyrillic М, А, О */})
        EXPECT_TRUE(ReadAlike("Mako Drake", alike)) << alike;
    for (const char* other : {"Mako Drakes", "MakoDrake", "Makó Drake", "Мако Дрейк", "Kölner"})
        EXPECT_FALSE(ReadAlike("Mako Drake", other)) << other;
    EXPECT_TRUE(ReadAlike("Kölner Flotte", "KÖLNER FLOTTE"));
}

TEST(Names, ReadAlikeWhenTheirLettersAreDrawnAlikeWhateverTheirScript) {
    const std::pair<const char*, const char*> alike[] = {
        {"VOID", "VOlD"},                       // a capital I and a small l
        {"Void Wardens", "\u0474oid Wardens"},  // the izhitsa, drawn as V
        {"YURT", "\u04AEURT"},                  // Ү
        {"Hope", "\u04BAope"},                  // Һ
        {"ËLAN", "\u0401LAN"},                  // Ё
        {"Ïsle", "\u0407sle"},                  // Ї
        {"Öland", "\u04E6land"},                // Ӧ
        {"Äsir", "\u04D2sir"},                  // Ӓ
        {"Mako", "Rnako"},                      // an r and an n beside it, drawn as an m
        {"V0ID", "VOID"},                       // a zero and a capital O
    };
    for (const auto& [name, other] : alike) EXPECT_TRUE(ReadAlike(name, other)) << name << " / " << other;
    for (const auto& [name, other] :
         std::initializer_list<std::pair<const char*, const char*>>{{"Void", "Vold"},
                                                                    {"isle", "lsle"} /* a small i is drawn otherwise */,
                                                                    {"Öland", "Oland"},
                                                                    {"Флот", "Fлот"}})
        EXPECT_FALSE(ReadAlike(name, other)) << name << " / " << other;
}

}  // namespace
