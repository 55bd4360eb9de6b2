#include "configurationdocument.h"

#include "configfile.h"
#include "translate.h"

namespace gsm {

ConfigurationDocument::ConfigurationDocument(QObject *parent) : QObject(parent)
{
    BuildStandardConfiguration(m_image);
    m_filed = m_image;
}

bool ConfigurationDocument::isModified() const
{
    // The check slot follows the bytes: only what the controller would get counts.
    return m_image != m_filed;
}

ImageBuffer ConfigurationDocument::asEdited(const ImageBuffer &image)
{
    ImageBuffer edited = image;
    NormaliseImage(edited);
    EditorToImage(ImageToEditor(edited), edited);
    return edited;
}

void ConfigurationDocument::setImage(const ImageBuffer &image)
{
    // The check slot counts here: it is what a save last stored.
    if (image.bytes == m_image.bytes)
        return;
    m_image = image;
    emit changed();
}

void ConfigurationDocument::reset(const ImageBuffer &image, const QString &fileName)
{
    m_image = asEdited(image);
    m_filed = m_image;
    m_fileName = fileName;
    emit changed();
}

void ConfigurationDocument::replace(const ImageBuffer &image, const QString &fileName,
                                    const QString &command)
{
    replaceWith(image, fileName, command, Filed::No);
}

void ConfigurationDocument::replaceWith(const ImageBuffer &image, const QString &fileName,
                                        const QString &command, Filed filed)
{
    m_history.record({m_image, m_fileName, command});
    m_image = asEdited(image);
    // Not modified by the time anyone hears of the change.
    if (filed == Filed::Yes)
        m_filed = m_image;
    m_fileName = fileName;
    emit changed();
}

Result<> ConfigurationDocument::open(const QString &fileName, const QString &command)
{
    ImageBuffer image = m_image; // the check slot stays unless the file is read whole
    Result<> result = ReadConfigFile(fileName, image);
    if (!result)
        return result;
    replaceWith(image, fileName, command, Filed::Yes);
    return result;
}

Result<> ConfigurationDocument::saveAs(const QString &fileName)
{
    Result<> result = saveCopy(fileName, SaveMode::Explicit);
    if (result) {
        m_filed = m_image;
        m_fileName = fileName;
        emit changed();
    }
    return result;
}

Result<> ConfigurationDocument::saveCopy(const QString &fileName, SaveMode mode)
{
    const ImageBuffer before = m_image;
    Result<> result = WriteConfigFile(fileName, m_image, mode);
    if (m_image.bytes != before.bytes)
        emit changed(); // the check slot now holds the image's check byte
    return result;
}

void ConfigurationDocument::undo()
{
    if (!m_history.canUndo())
        return;
    const EditorSnapshot before = m_history.takeLatest();
    m_image = before.image;
    m_fileName = before.fileName;
    emit changed();
}

} // namespace gsm
