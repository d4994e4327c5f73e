#pragma once
// Turns a fuzz input into what a window would receive: each line is one typed text or one list
// choice, in the order the target asks for them. Past the end of the input, texts are empty and
// choices are the first entry, as a fresh window would have them.

#include <cstdint>
#include <string>
#include <string_view>

namespace vireloft::fuzz {

class FuzzInput {
 public:
  explicit FuzzInput(std::string_view data) : data_(data) {}

  // The next line, cut to `maxChars` characters when the field limits typing (0: no limit).
  std::string text(std::size_t maxChars = 0) {
    std::string line = nextLine();
    if (maxChars > 0 && line.size() > maxChars) line.resize(maxChars);
    return line;
  }

  // A list choice 0 .. count - 1 from the next line's digits.
  int choice(int count) {
    const std::string line = nextLine();
    std::uint64_t n = 0;
    for (char c : line) n = n * 31 + static_cast<unsigned char>(c);
    return count > 0 ? static_cast<int>(n % static_cast<std::uint64_t>(count)) : 0;
  }

  bool flag() { return choice(2) == 1; }

 private:
  std::string nextLine() {
    if (position_ >= data_.size()) return {};
    const std::size_t end = data_.find('\n', position_);
    const std::size_t stop = end == std::string_view::npos ? data_.size() : end;
    std::string line(data_.substr(position_, stop - position_));
    position_ = stop + 1;
    return line;
  }

  std::string_view data_;
  std::size_t position_ = 0;
};

}  // namespace vireloft::fuzz
