// Reading the update service's answer: a bounded receive buffer and the
// evaluation of what arrived.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace talvorn {

// The most the check keeps of one answer; anything beyond is never read.
inline constexpr std::size_t kUpdateResponseLimit = 64 * 1024;
// Size of one receive call.
inline constexpr std::size_t kUpdateReceivePiece = 512;

// Collects received pieces up to a fixed limit, so that a service that never
// stops sending cannot exhaust memory.
class ResponseBuffer {
  public:
    explicit ResponseBuffer(std::size_t limit = kUpdateResponseLimit) : limit_(limit) {}

    // Appends as much of the piece as fits; false once the limit is reached,
    // which means reception should stop.
    bool append(std::string_view piece);
    bool full() const { return bytes_.size() >= limit_; }
    const std::string& bytes() const { return bytes_; }

  private:
    std::size_t limit_;
    std::string bytes_;
};

// The body: what follows the first "\r\n\r\n", or else the first "\n\r\n\r";
// empty when neither occurs.
std::string_view updateResponseBody(std::string_view response);

// The answer counts as success when "200 OK" occurs anywhere in it.
bool isUpdateResponseSuccess(std::string_view response);

// The body up to its first zero byte as display text. Valid UTF-8 is decoded
// (ASCII is a part of it); each malformed sequence becomes U+FFFD.
std::u16string updateMessageText(std::string_view body);

// The text to show for an answer, within the limits of update_message.h, or
// nothing when it is not a success or there is nothing to show.
std::optional<std::u16string> updateMessageToShow(std::string_view response);

}  // namespace talvorn
