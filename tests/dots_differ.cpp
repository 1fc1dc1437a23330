// Counts the dots that differ between two pictures, ink against paper (darker than mid grey is
// ink): korvane_dots_differ A.png B.png prints "DIFFERING WIDTHxHEIGHT", or says why the two
// cannot be compared (exit 2); with SHOWN, the first SHOWN differing dots go to standard error. For
// comparing the pages of two builds, machines or releases.

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Picture {
  unsigned width = 0;
  unsigned height = 0;
  std::vector<unsigned char> grey;
};

bool Read(const char* path, Picture& picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path) == 0) {
    std::fprintf(stderr, "korvane_dots_differ: %s: %s\n", path, image.message);
    return false;
  }
  image.format = PNG_FORMAT_GRAY;
  picture.width = image.width;
  picture.height = image.height;
  picture.grey.resize(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, picture.grey.data(), 0, nullptr) == 0) {
    std::fprintf(stderr, "korvane_dots_differ: %s: %s\n", path, image.message);
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: korvane_dots_differ A.png B.png [SHOWN]\n");
    return 2;
  }
  const long shown = argc == 4 ? std::atol(argv[3]) : 0;
  Picture a;
  Picture b;
  if (!Read(argv[1], a) || !Read(argv[2], b)) {
    return 2;
  }
  if (a.width != b.width || a.height != b.height) {
    std::printf("sizes differ: %ux%u and %ux%u\n", a.width, a.height, b.width, b.height);
    return 2;
  }
  long differing = 0;
  for (std::size_t i = 0; i < a.grey.size(); ++i) {
    if ((a.grey[i] < 128) != (b.grey[i] < 128)) {
      // The first few, to see where they lie: x y and which picture has the ink.
      if (differing++ < shown) {
        std::fprintf(stderr, "%zu %zu %c\n", i % a.width, i / a.width, a.grey[i] < 128 ? 'A' : 'B');
      }
    }
  }
  std::printf("%ld %ux%u\n", differing, a.width, a.height);
  return 0;
}
