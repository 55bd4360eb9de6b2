#include "framing.h"
#include "fuzzfile.h"

#include <vector>

// A controller's reply as the programmer receives it. The first byte chooses which reply is
// awaited; the rest is what arrived.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The request sizes too, as the simulator awaits them: "01" and a check, and the
    // version's.
    static constexpr int kImageRequestChars = 9;
    static constexpr int kExpected[] = {gsm::kVersionReplyChars, gsm::kBlockReplyChars,
                                        gsm::kImageReplyChars, gsm::kVersionRequestChars,
                                        kImageRequestChars};
    if (size < 1 || size > 1 + std::size_t(gsm::kMaxFrame))
        return 0;
    const int expected = kExpected[data[0] % (sizeof kExpected / sizeof kExpected[0])];
    const std::vector<char> text(data + 1, data + size); // exactly what arrived, for ASan
    const int received = int(text.size());
    // Exactly the bytes the reply holds, so that a write past them is caught.
    std::vector<std::uint8_t> message(std::size_t((expected - 1) / 2));

    const gsm::ReplyCheck check = gsm::CheckReply(text.data(), received, expected, message.data());
    if (received != expected || text.back() != gsm::kCarriageReturn) {
        fuzz::require(check == gsm::ReplyCheck::Missing);
        return 0;
    }
    fuzz::require(check != gsm::ReplyCheck::Missing);
    if (check != gsm::ReplyCheck::Accepted)
        return 0;
    // An accepted reply, framed again, is accepted with the same bytes, and differs from what
    // arrived only where a character that is no digit was read as 0.
    std::vector<char> frame(static_cast<std::size_t>(gsm::kMaxFrame));
    fuzz::require(gsm::EncodeFrame(message.data(), int(message.size()), frame.data()) == expected);
    for (int i = 0; i < expected; ++i)
        fuzz::require(frame[std::size_t(i)] == text[std::size_t(i)] ||
                      frame[std::size_t(i)] == '0');
    std::vector<std::uint8_t> again(message.size());
    fuzz::require(gsm::CheckReply(frame.data(), expected, expected, again.data()) ==
                  gsm::ReplyCheck::Accepted);
    fuzz::require(again == message);
    return 0;
}
