#include "configjson.h"
#include "fuzzfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray json(reinterpret_cast<const char *>(data), qsizetype(size));
    gsm::ImageBuffer image;
    if (const gsm::Result<> imported = gsm::cli::ImportJson(json, image); !imported) {
        fuzz::require(!imported.error().reason().isEmpty());
        fuzz::require(image.bytes == gsm::ImageBuffer().bytes); // untouched on refusal
        return 0;
    }
    // What an import stores, exported and imported again, is stored the same way.
    gsm::ImageBuffer again;
    fuzz::require(gsm::cli::ImportJson(gsm::cli::ExportJson(image), again).ok());
    fuzz::require(again == image);
    return 0;
}
