#include "testsupport.h"

#include "translate.h"

#include <QFile>

namespace gsm::test {

ImageBuffer StandardImage()
{
    ImageBuffer image;
    BuildStandardConfiguration(image);
    return image;
}

QByteArray ReadFileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot prepare %s", qPrintable(path));
}

} // namespace gsm::test
