/*
 * Turns a wave's float samples into a complete MP3 in memory and puts byte buffers on disk.
 * encodeMp3 sets up a LAME handle, converts the samples to 16-bit, encodes and flushes them, then
 * lays the finished tag over the start of the stream. The two exported functions share no state;
 * each reports failure as false with a reason in error.
 */
#include "tools/sounds/Mp3Writer.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>

namespace sounds {

namespace {
struct LameCloser {
    void operator()(lame_global_flags* lame) const { lame_close(lame); }
};
using Lame = std::unique_ptr<lame_global_flags, LameCloser>;

std::vector<short> toPcm(const Wave& wave) {
    std::vector<short> pcm(wave.size());
    for (size_t i = 0; i < wave.size(); ++i) {
        float clipped = std::clamp(wave.samples[i], -1.0f, 1.0f);
        // Scaling by 32767 keeps both ends within a short: 1.0 gives 32767 and -1.0 gives -32767.
        pcm[i] = static_cast<short>(std::lround(clipped * 32767.0f));
    }
    return pcm;
}

Lame openEncoder(int kilobitsPerSecond) {
    Lame lame(lame_init());
    if (!lame)
        return lame;
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_out_samplerate(lame.get(), kSampleRate);
    lame_set_num_channels(lame.get(), 1);
    lame_set_mode(lame.get(), MONO);
    lame_set_brate(lame.get(), kilobitsPerSecond);
    lame_set_quality(lame.get(), 5);
    lame_set_bWriteVbrTag(lame.get(), 1);
    // An ID3 tag written automatically would come first in the stream, but encodeMp3 relies on the
    // reserved tag frame starting at byte 0.
    lame_set_write_id3tag_automatic(lame.get(), 0);
    if (lame_init_params(lame.get()) < 0)
        lame.reset();
    return lame;
}
}  // namespace

bool encodeMp3(const Wave& wave, int kilobitsPerSecond, std::vector<uint8_t>& mp3, std::string& error) {
    Lame lame = openEncoder(kilobitsPerSecond);
    if (!lame) {
        error = "LAME refuses the settings";
        return false;
    }
    std::vector<short> pcm = toPcm(wave);
    // LAME's worst case is 1.25 bytes a sample plus 7200; the extra 32768 leave room for the
    // flush. One second, 44100 samples, gets 55125 + 7200 + 32768 = 95093 bytes.
    mp3.assign(pcm.size() * 5 / 4 + 7200 + 2 * 16384, 0);
    int written = lame_encode_buffer(lame.get(), pcm.data(), pcm.data(), static_cast<int>(pcm.size()), mp3.data(),
                                     static_cast<int>(mp3.size()));
    if (written < 0) {
        error = "LAME failed to encode (" + std::to_string(written) + ")";
        return false;
    }
    int flushed = lame_encode_flush(lame.get(), mp3.data() + written, static_cast<int>(mp3.size()) - written);
    if (flushed < 0) {
        error = "LAME failed to finish (" + std::to_string(flushed) + ")";
        return false;
    }
    mp3.resize(static_cast<size_t>(written + flushed));
    // The first frame was left empty for the tag with the encoder's delay and padding.
    std::vector<uint8_t> tag(4096);
    // Has to follow the flush, when the totals are final. A result larger than the buffer is the
    // size LAME needed, with nothing copied.
    size_t tagSize = lame_get_lametag_frame(lame.get(), tag.data(), tag.size());
    if (tagSize == 0 || tagSize > tag.size() || tagSize > mp3.size()) {
        error = "LAME wrote no length tag";
        return false;
    }
    std::copy(tag.begin(), tag.begin() + static_cast<long>(tagSize), mp3.begin());
    return true;
}

bool writeFileBytes(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // The stream's fail state sticks, so this one test after close covers opening, writing and the
    // last flush.
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace sounds
