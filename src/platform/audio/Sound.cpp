#include "platform/audio/Sound.h"

#include <SDL_mixer.h>

#include <cstring>

#include "platform/base/ParseError.h"

namespace engine {
namespace {

SDL_RWops* Reader(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

Ref<Object> DecodeSound(const AssetFile& file) {
    return CreateAsset<Sound>(std::string(file.bytes));
}

const AssetFormat kWavFormat{".wav", &DecodeSound};

uint32_t LittleEndian32(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

/// Where the samples of a WAV file begin in its bytes, if they lie there as `samples` holds them: the payload of its
/// "data" chunk. Zero otherwise.
size_t SamplesAt(const std::string& wav, const Uint8* samples, Uint32 size) {
    constexpr size_t kFirstChunk = 12, kChunkHeader = 8;
    for (size_t at = kFirstChunk; at + kChunkHeader <= wav.size();) {
        const uint32_t length = LittleEndian32(wav, at + 4);
        if (wav.compare(at, 4, "data") == 0) {
            const size_t begins = at + kChunkHeader;
            const bool same = begins + size <= wav.size() && std::memcmp(wav.data() + begins, samples, size) == 0;
            return same ? begins : 0;
        }
        at += kChunkHeader + length + (length & 1);
    }
    return 0;
}

}  // namespace

Sound::Sound(std::string wav) : m_Wav(std::move(wav)) {
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(Reader(m_Wav), SDL_TRUE, &format, &samples, &size)) throw ParseError("not a WAV file");
    m_SamplesAt = SamplesAt(m_Wav, samples, size);
    m_SampleBytes = m_SamplesAt ? size : 0;
    SDL_FreeWAV(samples);
    m_Rate = format.freq;
    m_Format = format.format;
    m_Channels = format.channels;
    const float bitsPerSecond = static_cast<float>(format.freq) * format.channels * SDL_AUDIO_BITSIZE(format.format);
    m_Seconds = static_cast<float>(size) * 8 / bitsPerSecond;
}

Sound::~Sound() {
    Mix_FreeChunk(m_Samples);
}

Mix_Chunk* Sound::Samples() {
    if (m_Samples) return m_Samples;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    const bool asPlayed = Mix_QuerySpec(&rate, &format, &channels) != 0 && rate == m_Rate && format == m_Format &&
                          channels == m_Channels && m_SampleBytes > 0;
    // The mixer's own conversion keeps a buffer of the size its steps needed on the way, four times the file's
    // samples for 16-bit mono to stereo, for as long as the sound is kept.
    m_Samples = asPlayed ? Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(m_Wav.data() + m_SamplesAt), m_SampleBytes)
                         : Mix_LoadWAV_RW(Reader(m_Wav), SDL_TRUE);
    return m_Samples;
}

}  // namespace engine
