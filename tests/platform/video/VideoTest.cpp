/*
 * Writes a short video, plays it into a VideoPlayer's texture and checks the events, the playing
 * state and the colour on the way. A path with no file behind it must be refused.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "harness/Frames.h"
#include "platform/render/Image.h"
#include "platform/render/Texture.h"
#include "platform/scene/Node.h"
#include "platform/video/VideoPlayer.h"

using namespace engine;

namespace {

/// A second of video, 10 pictures, each a flat colour that grows redder.
std::string WriteRamp() {
    const std::string path = (std::filesystem::temp_directory_path() / "farhold-video-test.mp4").string();
    WriteVideo(path, 64, 48, 10, 10, [](int frame, Image& picture) {
        // Red goes from 0 in the first picture to 9 * 25 = 225 in the last, so it fits a byte and
        // tells which picture is showing.
        for (Pixel& pixel : picture.Pixels()) pixel = {static_cast<uint8_t>(frame * 25), 40, 200, 255};
    });
    return path;
}

}  // namespace

TEST(VideoPlayer, PlaysAWrittenFileIntoItsTextureAndTellsItsPreparationAndItsEnd) {
    const std::string path = WriteRamp();
    const Ref<VideoPlayer> player = Node::Create("Screen")->AddComponent<VideoPlayer>();
    int prepared = 0, ended = 0;
    player->prepareCompleted += {player, [&] { ++prepared; }};
    player->loopPointReached += {player, [&] { ++ended; }};
    player->url = path;
    ASSERT_TRUE(player->Prepare());
    EXPECT_EQ(prepared, 0) << "the event follows in the next frame";
    ASSERT_TRUE(player->GetTexture());
    EXPECT_EQ(player->GetTexture()->Width(), 64);
    EXPECT_NEAR(player->Length(), 1, 0.15);
    const auto red = [&] { return player->GetTexture()->Pixels().At(32, 24).r; };
    EXPECT_LT(red(), 20) << "the first picture";

    RunSeconds(0.05);
    EXPECT_EQ(prepared, 1);
    player->Play();
    RunSeconds(0.5);
    // Half a second is picture 5, and 5 * 25 = 125. The margin of 30 covers one picture either way
    // and a little loss from encoding.
    EXPECT_NEAR(red(), 125, 30) << "halfway";
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(ended, 0);
    // Now 1.2 seconds have been played, which is past the end of the file.
    RunSeconds(0.7);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_GT(red(), 190) << "the last picture stays";
    // More frames after the end must not report it again.
    RunSeconds(0.5);
    EXPECT_EQ(ended, 1);
    std::filesystem::remove(path);
}

TEST(VideoPlayer, AFileThatIsNoVideoIsRefused) {
    const Ref<VideoPlayer> player = Node::Create("Screen")->AddComponent<VideoPlayer>();
    player->url = "/nonexistent/opening.mp4";
    EXPECT_FALSE(player->Prepare());
    EXPECT_FALSE(player->IsPrepared());
    // Play after a failed Prepare must not start anything.
    player->Play();
    EXPECT_FALSE(player->IsPlaying());
}
