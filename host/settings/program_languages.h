// The language last used in each program, kept in talvornimeprograms.ini beside the host's
// settings: at most kMaxRememberedPrograms programs, the most recently used first.
#pragma once

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvorn {

inline constexpr const char* kProgramLanguagesFileName = "talvornimeprograms.ini";
inline constexpr std::size_t kMaxRememberedPrograms = 200;

// A keyboard and one of its languages, by name.
struct KeyboardLanguage {
    std::u16string keyboard;
    std::u16string language;
    bool operator==(const KeyboardLanguage&) const = default;
};

class ProgramLanguages {
  public:
    explicit ProgramLanguages(std::filesystem::path path);

    // A missing or unreadable file is an empty list. Lines that are not an entry, entries for
    // a program already read, and entries beyond the limit are skipped.
    void load();
    void loadFrom(std::istream& in);
    // Rewrites the whole file, the latest program first; false when it cannot be written.
    bool save() const;
    void saveTo(std::ostream& out) const;

    // The language last used in the program (file names compared without regard to case).
    std::optional<KeyboardLanguage> find(std::u16string_view program) const;
    // Makes the program the most recently used one with that language; the least recently
    // used program goes when the list is full.
    void remember(std::u16string_view program, const KeyboardLanguage& choice);

    std::size_t size() const { return entries_.size(); }
    const std::filesystem::path& path() const { return path_; }

  private:
    struct Entry {
        std::u16string program;
        KeyboardLanguage choice;
    };
    std::vector<Entry>::iterator findEntry(std::u16string_view program);
    void readLine(std::string_view line);

    std::filesystem::path path_;
    std::vector<Entry> entries_;  // the most recently used first
};

}  // namespace talvorn
