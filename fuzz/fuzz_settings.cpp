/*
 * Runs each input through the settings reader via a scratch file. Failure must carry only the
 * cannot-open message, the port may change only to COM1 to COM8, and success needs a file of at
 * least the settings size.
 */
#include "configfile.h"
#include "fuzzfile.h"
#include "settingsfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::writeScratch(data, size);
    const QString before = QStringLiteral("unchanged");
    QString port = before;
    const gsm::Result<> status = gsm::ReadProgramSettings(fuzz::scratchPath(), port);
    fuzz::require(status || status.error().reason() == QLatin1String(gsm::kCannotOpenMessage));
    fuzz::require(port == before || (port.size() == 4 && port.startsWith(QLatin1String("COM")) &&
                                     port[3] >= QLatin1Char('1') && port[3] <= QLatin1Char('8')));
    if (status)
        fuzz::require(size >= std::size_t(gsm::kSettingsFileSize));
    return 0;
}
