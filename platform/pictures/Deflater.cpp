/*
 * Compresses input given in pieces as one continuous zlib stream, whose state carries over from
 * call to call until a Finish flush ends it. If zlib could not begin, Deflate and SetDictionary
 * return false without touching the stream.
 */
#include "Deflater.h"

#include <zlib.h>

struct TDeflater::Stream {
  z_stream z{};
};

TDeflater::TDeflater(TFraming framing, TSearch search) : stream_(std::make_unique<Stream>()) {
  // Negative window bits make zlib omit its header and check; the window is 32 KB either way.
  began_ = deflateInit2(&stream_->z, 6, Z_DEFLATED, framing == TFraming::Zlib ? 15 : -15, 8,
                        search == TSearch::Runs ? Z_RLE : Z_DEFAULT_STRATEGY) == Z_OK;
}

TDeflater::~TDeflater() {
  if (began_) {
    deflateEnd(&stream_->z);
  }
}

bool TDeflater::Began() const {
  return began_;
}

// With zlib framing, the dictionary must be set before the first Deflate.
bool TDeflater::SetDictionary(const unsigned char* bytes, std::size_t size) {
  return began_ && deflateSetDictionary(&stream_->z, bytes, static_cast<uInt>(size)) == Z_OK;
}

bool TDeflater::Deflate(const unsigned char* bytes, std::size_t size, TFlush flush,
                        const TWrite& write) {
  if (!began_) {
    return false;
  }
  z_stream& z = stream_->z;
  const int zflush = flush == TFlush::None     ? Z_NO_FLUSH
                     : flush == TFlush::ToByte ? Z_SYNC_FLUSH
                                               : Z_FINISH;
  z.next_in = const_cast<unsigned char*>(bytes);
  z.avail_in = static_cast<uInt>(size);
  unsigned char out[64 * 1024];
  int status = Z_OK;
  // zlib gives as much as there is room for: called again until it leaves room unused.
  do {
    // For example, 150000 bytes of output leave as 65536, 65536 and 18928; the third call leaves
    // room unused, which ends the loop.
    z.next_out = out;
    z.avail_out = sizeof(out);
    status = deflate(&z, zflush);
    const std::size_t produced = sizeof(out) - z.avail_out;
    if (produced > 0) {
      write(out, produced);
    }
  } while (z.avail_out == 0 && status != Z_STREAM_END);
  if (z.avail_in != 0) {
    return false;
  }
  // Called again with nothing left to give, zlib says it could make no progress.
  return flush == TFlush::Finish ? status == Z_STREAM_END : status == Z_OK || status == Z_BUF_ERROR;
}
