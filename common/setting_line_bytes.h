// One line of a settings file as its bytes are read: LF ends it, and a CR
// right before that LF (or before the end of the file) belongs to the line
// end, not to the line, so it neither stays in the line nor counts toward the
// limit. A line ending in CR LF is then kept or skipped exactly as the same
// line ending in LF.
#pragma once

#include <cstddef>
#include <string>

namespace talvorn {

class SettingLineBytes {
  public:
    SettingLineBytes(std::string& line, std::size_t limit) : line_(line), limit_(limit) {
        line_.clear();
    }

    // Any byte of the line other than its LF.
    void add(char c) {
        if (heldCr_) keep('\r');  // a CR inside the line
        heldCr_ = c == '\r';
        if (!heldCr_) keep(c);
    }
    // More than the limit of the line's own bytes came; what was kept is not the line.
    bool tooLong() const { return tooLong_; }

  private:
    void keep(char c) {
        if (line_.size() < limit_)
            line_.push_back(c);
        else
            tooLong_ = true;
    }

    std::string& line_;
    const std::size_t limit_;
    bool heldCr_ = false;
    bool tooLong_ = false;
};

}  // namespace talvorn
