#pragma once

#include <string>

#include "platform/assets/Asset.h"

struct Mix_Chunk;

namespace engine {

/// A sound effect or piece of music, from a ".wav" file.
class Sound final : public Asset {
public:
    /// Throws ParseError when the bytes are no WAV file.
    explicit Sound(std::string wav);
    ~Sound() override;

    float Seconds() const { return m_Seconds; }

private:
    friend class Audio;

    /// Ready for the open device on first use; null when that fails. Samples already in the device's format are
    /// played from the file's own bytes.
    Mix_Chunk* Samples();

    std::string m_Wav;
    size_t m_SamplesAt = 0;
    unsigned m_SampleBytes = 0;
    int m_Rate = 0;
    unsigned short m_Format = 0;
    int m_Channels = 0;
    float m_Seconds = 0;
    Mix_Chunk* m_Samples = nullptr;
};

}  // namespace engine
