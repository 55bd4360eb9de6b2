#include "fuzzfile.h"
#include "portbindings.h"

// ports.ini as the window and the command line read it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString file = QStringLiteral("ports.ini");
    QString problem = QStringLiteral("unchanged");
    const gsm::PortBindings bindings = gsm::ParsePortBindings(bytes, file, &problem);
    fuzz::require(problem.isEmpty() || problem.contains(file));
    // Only absolute paths without control characters ever reach a port.
    for (int n = 1; n <= gsm::kComNames; ++n) {
        const QString device = bindings.device(n);
        if (device.isEmpty())
            continue;
        fuzz::require(device.startsWith(QLatin1Char('/')));
        for (const QChar c : device)
            fuzz::require(c.unicode() >= 0x20);
        fuzz::require(gsm::RoutePort(gsm::ComName(n), bindings).device == device ||
                      !qEnvironmentVariableIsEmpty(qPrintable(gsm::PortVariable(n))));
    }
    return 0;
}
