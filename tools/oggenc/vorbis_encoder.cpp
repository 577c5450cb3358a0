/*
 * Turns interleaved float samples into a complete Ogg Vorbis stream in memory. Setup comes first,
 * then the three header packets go out on pages of their own, then the samples are fed in chunks.
 * Every finished block passes from analysis through the bitrate manager into packets, from packets
 * into pages, and from pages into the output vector. One local object owns the library states, and
 * its flags record how far setup got.
 */
#include "vorbis_encoder.h"

#include <vorbis/vorbisenc.h>

namespace sk::oggenc {
namespace {

// libvorbis' states, released in reverse order of setup whichever way the encoding ends.
struct Encoder {
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;
  // Each flag is raised only after its init calls, so a return before that point clears just info
  // and comment.
  bool analysing = false, streaming = false;
  Encoder() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  ~Encoder() {
    if (streaming) ogg_stream_clear(&stream);
    if (analysing) {
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
};

// The page only points into the stream's own buffers, which later stream calls reuse, so its bytes
// are copied out at once.
void Append(const ogg_page& page, std::vector<uint8_t>& out) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

bool EncodeVorbis(const std::vector<float>& samples, int channels, int rate, float quality,
                  std::vector<uint8_t>& out, std::string& error) {
  out.clear();
  if (channels != 1 && channels != 2) return error = "only mono and stereo are encoded", false;
  if (samples.empty() || samples.size() % static_cast<size_t>(channels) != 0)
    return error = "no whole frames to encode", false;
  Encoder e;
  if (vorbis_encode_init_vbr(&e.info, channels, rate, quality) != 0)
    return error = "libvorbisenc refuses " + std::to_string(channels) + " channels at " + std::to_string(rate) +
                   " Hz, quality " + std::to_string(quality),
           false;
  vorbis_comment_add_tag(&e.comment, "ENCODER", "steel-karma soundgen");
  vorbis_analysis_init(&e.dsp, &e.info);
  vorbis_block_init(&e.dsp, &e.block);
  e.analysing = true;
  constexpr int kSerial = 0x534b;  // fixed: the same track gives the same bytes
  ogg_stream_init(&e.stream, kSerial);
  e.streaming = true;

  ogg_packet id, comments, codebooks;
  vorbis_analysis_headerout(&e.dsp, &e.comment, &id, &comments, &codebooks);
  // A Vorbis decoder expects these three headers in this order before any audio.
  ogg_stream_packetin(&e.stream, &id);
  ogg_stream_packetin(&e.stream, &comments);
  ogg_stream_packetin(&e.stream, &codebooks);
  ogg_page page;
  while (ogg_stream_flush(&e.stream, &page) != 0) Append(page, out);  // audio starts on a page of its own

  const long frames = static_cast<long>(samples.size() / static_cast<size_t>(channels));
  constexpr long kChunk = 4096;
  bool ended = false;
  // 10000 frames go in as 4096, 4096 and 1808; a fourth round with n at 0 then marks the end.
  for (long at = 0; !ended;) {
    const long n = frames - at < kChunk ? frames - at : kChunk;
    if (n > 0) {
      float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
      for (long i = 0; i < n; ++i)
        for (int c = 0; c < channels; ++c) buffer[c][i] = samples[static_cast<size_t>((at + i) * channels + c)];
      vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));
      at += n;
    } else {
      vorbis_analysis_wrote(&e.dsp, 0);  // the end: the last page carries the exact length
    }
    // One chunk may complete no block or several, so this drains whatever is ready before more
    // samples go in.
    while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
      vorbis_analysis(&e.block, nullptr);
      vorbis_bitrate_addblock(&e.block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&e.dsp, &packet) == 1) {
        ogg_stream_packetin(&e.stream, &packet);
        while (!ended && ogg_stream_pageout(&e.stream, &page) != 0) {
          Append(page, out);
          ended = ogg_page_eos(&page) != 0;
        }
      }
    }
    // Pushes out packets still waiting for a page after the end mark, and makes sure the loop
    // stops.
    if (n == 0 && !ended) {
      while (ogg_stream_flush(&e.stream, &page) != 0) Append(page, out);
      ended = true;
    }
  }
  return true;
}

}  // namespace sk::oggenc
