/*
 * Float samples pass through libvorbis in chunks, come out as packets, and are gathered by libogg
 * into pages appended to the output file. Encoder holds the library state for one call, so an
 * early return still releases what was set up. writeOggVorbis sends the three header packets
 * first, then alternates between feeding samples and calling drain, which empties the encoder
 * before the next chunk goes in.
 */
#include "media/vorbis_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace datagen {
namespace {

constexpr int kSerialNumber = 0x4D525647;
constexpr long kChunkFrames = 4096;

// Owns the libvorbis and libogg encoder state, released in reverse order of creation.
struct Encoder {
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    // Set once the dsp, block and stream states are initialised. If the encoder refuses its
    // parameters they never are, and the destructor then clears just info and comment.
    bool analysisReady = false;

    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~Encoder() {
        if (analysisReady) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
};

void writePage(std::ofstream& out, const ogg_page& page) {
    out.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out.write(reinterpret_cast<const char*>(page.body), page.body_len);
}

// Moves every finished block through the encoder into pages on the file.
void drain(Encoder& e, std::ofstream& out) {
    ogg_packet packet;
    ogg_page page;
    while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
        vorbis_analysis(&e.block, nullptr);
        vorbis_bitrate_addblock(&e.block);
        while (vorbis_bitrate_flushpacket(&e.dsp, &packet)) {
            // libogg copies the packet, so the variable can be reused at once. A page points into
            // the stream's own memory and must be written before the next call on that stream.
            ogg_stream_packetin(&e.stream, &packet);
            while (ogg_stream_pageout(&e.stream, &page)) writePage(out, page);
        }
    }
}

} // namespace

bool writeOggVorbis(const std::filesystem::path& file, std::span<const std::vector<float>* const> channels,
                    int sampleRate, float quality) {
    if (channels.empty()) return false;
    Encoder e;
    if (vorbis_encode_init_vbr(&e.info, static_cast<long>(channels.size()), sampleRate, quality) != 0) {
        std::fprintf(stderr, "The Vorbis encoder refuses %zu channels at %d Hz\n", channels.size(), sampleRate);
        return false;
    }
    vorbis_comment_add_tag(&e.comment, "TITLE", "Morvik Game");
    vorbis_analysis_init(&e.dsp, &e.info);
    vorbis_block_init(&e.dsp, &e.block);
    ogg_stream_init(&e.stream, kSerialNumber);
    e.analysisReady = true;

    // Opened after the encoder has accepted the parameters, so a refused call leaves an existing
    // file untouched.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    ogg_packet header, commentHeader, codebooks;
    vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &commentHeader, &codebooks);
    ogg_stream_packetin(&e.stream, &header);
    ogg_stream_packetin(&e.stream, &commentHeader);
    ogg_stream_packetin(&e.stream, &codebooks);
    ogg_page page;
    // The headers end on a page of their own, as decoders expect.
    while (ogg_stream_flush(&e.stream, &page)) writePage(out, page);

    // The first channel sets the length for all; a shorter one would be read past its end.
    const std::size_t frames = channels.front()->size();
    for (std::size_t done = 0; done < frames;) {
        // 10000 frames go in as 4096, 4096 and 1808.
        const long count = static_cast<long>(std::min<std::size_t>(kChunkFrames, frames - done));
        float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(count));
        for (std::size_t c = 0; c < channels.size(); ++c)
            std::copy_n(channels[c]->begin() + static_cast<std::ptrdiff_t>(done), count, buffer[c]);
        vorbis_analysis_wrote(&e.dsp, static_cast<int>(count));
        drain(e, out);
        done += static_cast<std::size_t>(count);
    }
    // Zero frames tell libvorbis that the input has ended, so it hands out the last blocks and
    // marks the final packet as the end of the stream.
    vorbis_analysis_wrote(&e.dsp, 0);
    drain(e, out);
    while (ogg_stream_flush(&e.stream, &page)) writePage(out, page);

    // Closing flushes the buffer, so the test below catches a failed open, write or flush alike.
    out.close();
    if (!out) {
        std::fprintf(stderr, "Cannot write '%s'\n", file.string().c_str());
        return false;
    }
    return true;
}

} // namespace datagen
