#include "platform/audio/SoundPlayer.h"

#include <gmock/gmock.h>

#include "harness/Frames.h"
#include "harness/HeapInUse.h"
#include "platform/base/ParseError.h"

namespace engine {
namespace {

/// With and without a device, which must make no difference.
class SoundPlayerTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (GetParam()) ASSERT_TRUE(Audio::Open());
        // One second of 8-bit mono at 8,000 Hz.
        constexpr char kHeader[] =
            "RIFF\x64\x1F\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\x40\x1F\0\0";
        m_Player->SetSound(CreateAsset<Sound>(std::string(kHeader, sizeof(kHeader) - 1) + std::string(8000, '\x80')));
    }
    void TearDown() override { Audio::Close(); }

    const Ref<SoundPlayer> m_Player = Node::Create("Speaker")->AddComponent<SoundPlayer>();
};

TEST_P(SoundPlayerTest, ASoundLastsItsLengthLessPauses) {
    m_Player->Play();
    RunSeconds(0.5);
    m_Player->SetPaused(true);
    RunSeconds(2);
    m_Player->SetPaused(false);
    RunSeconds(0.4);
    EXPECT_TRUE(m_Player->IsPlaying());
    RunSeconds(0.2);
    EXPECT_FALSE(m_Player->IsPlaying());
    EXPECT_THROW(CreateAsset<Sound>("RIFF"), ParseError);
}

TEST_P(SoundPlayerTest, ALoopFollowsItsGroupAndEndsWithItsFade) {
    m_Player->SetLooping(true);
    m_Player->Play();
    Audio::Group(m_Player->Group()).volume.Set(0.5f);
    m_Player->FadeOut(4);
    RunSeconds(2);
    EXPECT_TRUE(m_Player->IsPlaying());
    EXPECT_NEAR(m_Player->Gain(), 0.25f, 0.01f);
    RunSeconds(2.1);
    EXPECT_FALSE(m_Player->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Device, SoundPlayerTest, testing::Bool());

/// Ten seconds of 16-bit mono at 22,050 Hz, as the content builder makes every sound, with a chunk before the samples.
std::string BuiltSound() {
    constexpr char kHeader[] =
        "RIFF\xD6\xBA\x06\0WAVEfmt \x10\0\0\0\1\0\1\0\x22\x56\0\0\x44\xAC\0\0\2\0\x10\0"
        "LIST\x02\0\0\0abdata\xA8\xBA\x06\0";
    std::string samples(441'000, '\0');
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<char>(i * 7);
    return std::string(kHeader, sizeof(kHeader) - 1) + samples;
}

TEST(Sound, SamplesInTheDevicesFormatPlayFromTheFileItself) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Audio::Open());
    const Ref<SoundPlayer> player = Node::Create("Speaker")->AddComponent<SoundPlayer>();
    player->SetSound(CreateAsset<Sound>(BuiltSound()));
    const double before = HeapInUseMegabytes();
    player->Play();
    // Converted for a stereo device, the samples were held again at four times their size (1.7 MB).
    EXPECT_LT(HeapInUseMegabytes() - before, 0.2);
    RunSeconds(9.9);
    EXPECT_TRUE(player->IsPlaying());
    RunSeconds(0.2);
    EXPECT_FALSE(player->IsPlaying());
    Audio::Close();
}

}  // namespace
}  // namespace engine
