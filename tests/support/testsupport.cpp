/*
 * Builds the shared test inputs and compares editor records member by member, through the layout
 * offsets and the editor member table.
 */
#include "testsupport.h"

#include "layout.h"
#include "members.h"
#include "translate.h"

#include <QFile>

#include <algorithm>

namespace gsm::test {

ImageBuffer StandardImage()
{
    ImageBuffer image;
    BuildStandardConfiguration(image);
    return image;
}

ImageBuffer WithStandardNoNumber(ImageBuffer image)
{
    const ImageBuffer standard = StandardImage();
    for (int n = 1; n <= kPhones; ++n) {
        // Each phone slot is found by its offset, and only a slot whose kPhoneBytes bytes are all
        // 0xFF is overwritten with the standard image's bytes at the same offset. Every other slot
        // keeps its own bytes.
        std::uint8_t *phone = image.data() + layout::phone(n);
        if (std::all_of(phone, phone + layout::kPhoneBytes,
                        [](std::uint8_t b) { return b == 0xFF; }))
            std::copy_n(standard.data() + layout::phone(n), layout::kPhoneBytes, phone);
    }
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

std::string FirstDifference(const EditorState &a, const EditorState &b)
{
    // Members are checked in table order, so the difference reported is the first member in
    // editorMembers() that differs. A member that holds text is compared as text, and any other is
    // compared by its number.
    for (const EditorMember &m : editorMembers()) {
        if (m.holdsText()) {
            if (m.text(a) != m.text(b))
                return m.name + ": [" + m.text(a) + "] vs [" + m.text(b) + "]";
        } else if (m.value(a) != m.value(b)) {
            return m.name + ": " + std::to_string(m.value(a)) + " vs " + std::to_string(m.value(b));
        }
    }
    return {};
}

} // namespace gsm::test
