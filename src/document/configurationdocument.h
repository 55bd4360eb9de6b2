#pragma once

// The configuration the window edits, held once: the image the editor writes into as the user
// types, the file it came from or was last saved to, and the commands that replaced it, for
// Undo. The editor, the status bar, Differences, Print, Save and the transfers all read it
// here and follow changed().

#include "configfileformat.h"
#include "editorhistory.h"
#include "eeprom.h"
#include "savetarget.h"

#include <QObject>
#include <QString>

namespace gsm {

class ConfigurationDocument : public QObject
{
    Q_OBJECT
public:
    explicit ConfigurationDocument(QObject *parent = nullptr);

    const ImageBuffer &image() const { return m_image; }
    // The file the configuration came from or was last saved to, as status panel 0 shows it.
    QString fileName() const { return m_fileName; }
    // Whether the image differs from the file last opened or saved.
    bool isModified() const;

    // An edit: the editor's values as it encodes them, or bytes no control shows. Undo does
    // not take it back; each field keeps its own typing.
    void setImage(const ImageBuffer &image);

    // The configuration at start, from `fileName`: nothing to undo, nothing modified.
    void reset(const ImageBuffer &image, const QString &fileName);
    // Replaces the whole configuration without asking (the standard configuration, a Read):
    // what it was is kept for Undo under the name of `command`.
    void replace(const ImageBuffer &image, const QString &fileName, const QString &command);
    // File > Open: the file's configuration replaces this one, as replace() does. A failure
    // (its reason as ReadConfigFile gives it) leaves the document as it was.
    Result<> open(const QString &fileName, const QString &command);
    // Writes the configuration (its check byte included) into `fileName`; once written, the
    // document is that file's. The error says why it could not be.
    Result<> saveAs(const QString &fileName);
    // Writes a copy (default.cnt at close): the document stays the file it was.
    Result<> saveCopy(const QString &fileName, SaveMode mode);

    bool canUndo() const { return m_history.canUndo(); }
    // The Undo item's caption: "&Undo", followed by what it would undo.
    QString undoText() const { return m_history.undoText(); }
    void undo();

    // The image as the editor holds it: decoded and encoded again, so that a value the editor
    // cannot show is stored as the editor shows it. Bytes no control shows stay as they are.
    static ImageBuffer asEdited(const ImageBuffer &image);

signals:
    // Anything above changed: the image, the file name, what Undo would do.
    void changed();

private:
    // Whether the replacement is the file's own content, as opened.
    enum class Filed { No, Yes };
    void replaceWith(const ImageBuffer &image, const QString &fileName, const QString &command,
                     Filed filed);

    ImageBuffer m_image;
    ImageBuffer m_filed; // the image of the file last opened or saved
    QString m_fileName;
    EditorHistory m_history;
};

} // namespace gsm
