#pragma once
// zlib's deflate at its default level, for the 1-bit pages (PNG and the picture PDF): the input
// given in pieces, the output handed on as it comes.

#include <cstddef>
#include <functional>
#include <memory>

class TDeflater {
 public:
  enum class TFraming { Zlib, Raw };           // with zlib's header and check, or without
  enum class TSearch { Runs, Full };           // run-length matching, or the full search
  enum class TFlush { None, ToByte, Finish };  // Z_NO_FLUSH, Z_SYNC_FLUSH, Z_FINISH
  using TWrite = std::function<void(const unsigned char* bytes, std::size_t size)>;

  TDeflater(TFraming framing, TSearch search);
  ~TDeflater();
  TDeflater(const TDeflater&) = delete;
  TDeflater& operator=(const TDeflater&) = delete;

  // Whether zlib could begin (it had the memory).
  bool Began() const;
  // The bytes the first match may look back into; false when zlib refuses them.
  bool SetDictionary(const unsigned char* bytes, std::size_t size);
  // Deflates the bytes with that flush and hands on all that zlib gives for them: true when it
  // took them all (and, finishing, ended the stream).
  bool Deflate(const unsigned char* bytes, std::size_t size, TFlush flush, const TWrite& write);

 private:
  struct Stream;
  std::unique_ptr<Stream> stream_;
  bool began_ = false;
};
