/*
 * Loads assets from files and bundles that the tests write themselves, and checks what comes back
 * when names vary, data is damaged or sources disappear. UseResources sets the content root and
 * fills the resources folder that the built-in loads read; Bundle::Pack and PackZip make archives
 * in memory. Several tests change or remove a source after a load or fetch, so that a right answer
 * can only come from what was kept. The order of these steps is therefore part of the check.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <cstring>

#include "harness/ExpectedError.h"
#include "platform/assets/BackgroundDecoding.h"
#include "platform/assets/BundleCache.h"
#include "platform/assets/BundleManifest.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/base/ParseError.h"
#include "platform/net/Url.h"
#include "platform/render/Texture.h"

namespace engine {
namespace {

void UseResources(const ZipEntries& files) {
    SetContentRoot(DataFolder() / "content");
    for (const auto& [name, bytes] : files) WriteFile(ResourcesFolder() / name, bytes, Durability::Unsynced);
}

TEST(Resources, APathIgnoresSpellingAndATypePicksTheFile) {
    UseResources({{"UI/Row.txt", "notes"}, {"UI/Row.xml", "<SoundPlayer name='Row'/>"}, {"Bad.xml", "\n<Node"}});
    const Ref<Node> row = LoadBuiltIn<Node>("ui\\ROW");
    // A loaded node is a template and must not take part in the scene.
    EXPECT_FALSE(row->IsActiveInHierarchy());
    // The extension in the request is ignored: no Row.prefab exists, and the same node is found
    // again.
    EXPECT_EQ(LoadBuiltIn<SoundPlayer>("UI/Row.prefab")->GetNode(), row);
    EXPECT_EQ(LoadBuiltIn<TextAsset>("UI/Row")->Text(), "notes");
    EXPECT_EQ(LoadAllBuiltIn("UI").size(), 2u);
    EXPECT_FALSE(LoadBuiltIn("UI/None"));
    const ExpectedError malformed("Bad.xml:2");
    EXPECT_FALSE(LoadBuiltIn("Bad"));
}

// Takes the preload function as a parameter, so that the blocking and the background one must meet
// the same expectations.
void ExpectPreloadedPicturesToBeTheOnesThatLoadsGive(void (*preload)(std::span<const std::string>)) {
    UseResources({{"Art/A.png", Image(4, 2, kWhitePixel).EncodePng()},
                  {"Art/B.jpg", Image(3, 3, kWhitePixel).EncodeJpeg()},
                  {"Art/Bad.png", "\x89PNG, but no more"},
                  {"Art/Note.txt", "notes"}});
    // Stands before the preload because the broken picture may be reported there or at the later
    // load.
    const ExpectedError broken("Art/Bad.png");
    // Names one picture twice in different spellings, then a broken picture, a text and a file
    // that does not exist. None of these may make the preload throw or spoil the others.
    const std::string paths[] = {"art/a", "Art/B", "Art/A", "Art/Bad", "Art/Note", "Art/None"};
    preload(paths);
    // What the loads give was decoded before the files changed.
    WriteFile(ResourcesFolder() / "Art/A.png", Image(1, 1).EncodePng(), Durability::Unsynced);
    WriteFile(ResourcesFolder() / "Art/B.jpg", Image(1, 1).EncodeJpeg(), Durability::Unsynced);
    const Ref<Texture> a = LoadBuiltIn<Texture>("Art/A");
    EXPECT_EQ(a->Width(), 4);
    // The path is spelled as the load asked for it, although the preload named it "art/a" first.
    EXPECT_EQ(a->SourcePath(), "Art/A");
    EXPECT_EQ(LoadBuiltIn<Texture>("Art/B")->Width(), 3);
    EXPECT_FALSE(LoadBuiltIn<Texture>("Art/Bad"));
    EXPECT_EQ(LoadBuiltIn<TextAsset>("Art/Note")->Text(), "notes");
}

TEST(Resources, PreloadedPicturesAreTheOnesThatLoadsGive) {
    ExpectPreloadedPicturesToBeTheOnesThatLoadsGive(&PreloadAssets);
}

// The helper overwrites the pictures as soon as the preload returns. The result is dependable only
// if the background version has read the bytes by then, even if it decodes them later.
TEST(Resources, PicturesPreloadedInTheBackgroundAreTheOnesThatLoadsGive) {
    ExpectPreloadedPicturesToBeTheOnesThatLoadsGive(&PreloadAssetsInBackground);
}

TEST(Resources, APreloadWaitsForTheSameFilesDecodingInTheBackground) {
    UseResources({{"Art/A.png", Image(4, 2, kWhitePixel).EncodePng()}});
    const std::string paths[] = {"Art/A"};
    PreloadAssetsInBackground(paths);
    // Asking again for a file that may still be decoding must do no harm, and the blocking call
    // after it must cope with that work too.
    PreloadAssetsInBackground(paths);
    PreloadAssets(paths);
    const Ref<Texture> a = LoadBuiltIn<Texture>("Art/A");
    EXPECT_EQ(a->Width(), 4);
    // With no bundle open that overrides it, the general load gives the very object that the
    // built-in load gave.
    EXPECT_EQ(LoadAsset<Texture>("Art/A"), a);
}

TEST(Bundle, OverridesBuiltInFilesOnlyWhileOpen) {
    UseResources({{"Note.txt", "old"}});
    const Ref<Bundle> bundle = Bundle::Open("b", Bundle::Pack({{"Note.txt", "new"}}));
    const Ref<TextAsset> note = LoadAsset<TextAsset>("note");
    // Keep leaves the loaded note usable with its "new" text, but a later load must go back to the
    // built-in file instead of finding that note again.
    bundle->Close(LoadedAssets::Keep);
    EXPECT_EQ(note->Text(), "new");
    EXPECT_EQ(LoadAsset<TextAsset>("note")->Text(), "old");
}

TEST(Bundle, DamageIsAnErrorOrHarmlessButNeverWrongData) {
    const ZipEntries files{{"a.txt", "some text, some text, some text"}};
    const std::string archive = PackZip(files);
    for (size_t at = 0; at < archive.size(); ++at) {
        // Each shortened archive must be refused, from the empty one to the one that lacks just
        // its last byte.
        EXPECT_THROW(UnpackZip(archive.substr(0, at), "b"), ParseError) << at;
        std::string damaged = archive;
        damaged[at] ^= 0x55;
        try {
            // Damage to a field that does not matter may pass, but then the content must be
            // intact. The entry is compared with "a.txt" and not looked up by name, because the
            // name itself may be the damaged part.
            for (const auto& [name, bytes] : UnpackZip(damaged, "b")) EXPECT_EQ(bytes, files.at("a.txt")) << at;
        } catch (const ParseError&) {
        }
    }
}

/// The most memory that the process has held so far, in bytes.
long PeakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes.
    return usage.ru_maxrss * 1024;
}

TEST(Bundle, ASizeThatTheEntryDoesNotHoldCostsNoMemory) {
    std::string archive = PackZip({{"a.txt", "some text, some text, some text"}});
    // The uncompressed size, just short of the limit, in the entry's own header and in the directory.
    const uint32_t claimed = (1u << 30) - 1;
    // In the ZIP format this field lies 22 bytes into the local header and 24 bytes into the
    // directory entry. Both get the same value, so that the refusal cannot come from a mismatch
    // between the two.
    for (const auto& [signature, offset] : {std::pair{std::string("PK\3\4"), 22}, {std::string("PK\1\2"), 24}})
        std::memcpy(archive.data() + archive.find(signature) + offset, &claimed, sizeof claimed);
    // The peak never falls, so the difference is what unpacking added. Filling a buffer of the
    // claimed size would add about 1 GB, far above the 64 MB allowed.
    const long before = PeakMemory();
    EXPECT_THROW(UnpackZip(archive, "b"), ParseError);
    EXPECT_LT(PeakMemory() - before, 64l << 20);
}

TEST(BundleCache, ServesWithoutTheServerAndKeepsOnlyWhatWasChecked) {
    const std::string archive = Bundle::Pack({{"a.txt", "a"}});
    const Path served = DataFolder() / "served";
    WriteFile(served, archive);
    // Waits for the fetch to finish and gives its bundle, or an empty reference when it failed.
    // The hash tells which version is wanted; the checksum is varied to make the check fail.
    const auto fetch = [&](uint32_t crc) {
        BundleFetch request(FileUrl(served), {"b", Hash128::Of(archive), crc});
        request.Block();
        return request.Result();
    };
    // A wrong checksum must fail the fetch and also leave nothing in the cache, or a later fetch
    // could be served unchecked data.
    EXPECT_FALSE(fetch(1));
    EXPECT_FALSE(BundleCache::Has("b", Hash128::Of(archive)));
    EXPECT_TRUE(fetch(Crc32(archive)));
    // From here on the source is gone, so a fetch can succeed only from what was kept.
    RemoveFile(served);
    EXPECT_TRUE(fetch(Crc32(archive)));
    // Clearing is refused while a bundle is open. Once CloseAll has run it succeeds, and the last
    // fetch finds neither a cached copy nor the source.
    EXPECT_FALSE(BundleCache::Clear());
    Bundle::CloseAll(LoadedAssets::Destroy);
    EXPECT_TRUE(BundleCache::Clear());
    EXPECT_FALSE(fetch(Crc32(archive)));
}

TEST(BundleManifest, DependenciesComeDeepestFirstEvenInACycle) {
    // Here a needs b and c, and b needs c and a. From a the walk goes to b and then to c, which
    // has no entry and so no needs: c comes first, then b. The way back to a is not followed, and
    // a is not listed as its own dependency.
    const BundleManifest manifest{{{"a", {"", {"b", "c"}}}, {"b", {"", {"c", "a"}}}}};
    EXPECT_THAT(BundleManifest::Unpack(manifest.Pack(), "m").AllDependencies("a"), testing::ElementsAre("c", "b"));
}

}  // namespace
}  // namespace engine
