/*
 * Runs each input through the config-file reader via a scratch file. On success the buffer must
 * hold the bytes after the header, with a matching check byte. On failure it must stay as it was.
 */
#include "configfile.h"
#include "fuzzfile.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::writeScratch(data, size);
    gsm::ImageBuffer buffer;
    // A known pattern in every slot, so any byte that a refused read writes shows up in the
    // comparison below.
    for (std::size_t i = 0; i < gsm::kBufferSize; ++i)
        buffer[i] = static_cast<std::uint8_t>(i * 13 + 1);
    const gsm::ImageBuffer before = buffer;

    if (gsm::ReadConfigFile(fuzz::scratchPath(), buffer)) {
        fuzz::require(size >= std::size_t(gsm::kConfigFileSize));
        fuzz::require(std::equal(buffer.bytes.begin(), buffer.bytes.end(),
                                 data + gsm::kConfigFileHeaderSize));
        fuzz::require(buffer.imageCheckByte() == buffer[gsm::kCheckSlot]);
    } else {
        fuzz::require(buffer.bytes == before.bytes);
    }
    return 0;
}
