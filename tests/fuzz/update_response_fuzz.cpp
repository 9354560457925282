// The update service's answer as any bytes, received in pieces of any size: the buffer keeps
// exactly the first bytes up to its limit, the body is what follows the header end, and what
// is shown is well-formed text no longer than the body, only for an answer that says 200 OK.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "update_response.h"

using talvorn::fuzz::check;
using talvorn::fuzz::isValidUtf16;

namespace {

constexpr std::size_t kSmallLimit = 3000;  // so that inputs reach the limit

void checkBody(std::string_view response) {
    const std::string_view body = talvorn::updateResponseBody(response);
    if (body.empty()) return;
    check(body.data() >= response.data() + 4 &&
              body.data() + body.size() == response.data() + response.size(),
          "the body is the end of the answer");
    const std::string_view before(body.data() - 4, 4);
    check(before == "\r\n\r\n" || before == "\n\r\n\r", "the body follows a header end");
    const std::size_t start = static_cast<std::size_t>(before.data() - response.data());
    if (before == "\r\n\r\n") {
        check(response.find("\r\n\r\n") == start, "the first CR LF CR LF ends the headers");
    } else {
        check(response.find("\r\n\r\n") == std::string_view::npos &&
                  response.find("\n\r\n\r") == start,
              "LF CR LF CR ends the headers only without CR LF CR LF");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::size_t limit = input.ConsumeBool() ? kSmallLimit : talvorn::kUpdateResponseLimit;
    talvorn::ResponseBuffer buffer(limit);
    std::string sent;
    while (input.remaining_bytes() > 0) {
        const std::string piece = input.ConsumeRandomLengthString(talvorn::kUpdateReceivePiece);
        sent += piece;
        const bool more = buffer.append(piece);
        check(more == !buffer.full(), "append asks for more exactly while there is room");
        if (!more) break;
    }
    const std::string& response = buffer.bytes();
    check(response.size() <= limit, "the buffer keeps at most its limit");
    check(std::string_view(sent).substr(0, response.size()) == response,
          "the buffer keeps the first bytes received");

    checkBody(response);
    const bool success = talvorn::isUpdateResponseSuccess(response);
    check(success == (response.find("200 OK") != std::string::npos), "success is 200 OK anywhere");
    const auto shown = talvorn::updateMessageToShow(response);
    check(success || !shown, "an answer without 200 OK shows nothing");
    if (!shown) return 0;
    const std::string_view body = talvorn::updateResponseBody(response);
    check(!shown->empty(), "an empty text is not shown");
    check(shown->size() <= body.size(), "the text is no longer than the body");
    check(shown->find(u'\0') == std::u16string::npos, "the text ends at the body's first zero");
    check(isValidUtf16(*shown), "the text is well-formed UTF-16");
    return 0;
}
