#pragma once

#include "engine/scene/Behaviour.h"

namespace Platform {

class DesktopAndroidBridge;

/// Stands for a phone's share sheet: it shows what is shared, to copy or to find among the saved pictures.
class ShareSheetPage : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER _title NOTIFY changed FINAL)
    Q_PROPERTY(QString subject MEMBER _subject NOTIFY changed FINAL)
    Q_PROPERTY(QString text MEMBER _text NOTIFY changed FINAL)
    Q_PROPERTY(QStringList files MEMBER _files NOTIFY changed FINAL)
    Q_PROPERTY(QStringList mimes MEMBER _mimes NOTIFY changed FINAL)
    /// The files' names, a line each.
    Q_PROPERTY(QString fileNames READ FileNames NOTIFY changed FINAL)
    /// The title and the subject, on one line.
    Q_PROPERTY(QString heading READ Heading NOTIFY changed FINAL)
    /// The first of the files that is a picture; empty when there is none.
    Q_PROPERTY(QUrl picture READ Picture NOTIFY changed FINAL)
    Q_PROPERTY(bool hasPicture READ HasPicture NOTIFY changed FINAL)
    Q_PROPERTY(bool copied MEMBER _copied NOTIFY copiedChanged FINAL)

public:
    /// Answers the share class's calls with this sheet. A desktop has no app to share to directly.
    static void AnswerOn(DesktopAndroidBridge& bridge);

    /// Puts the text and the files on the clipboard.
    Q_INVOKABLE void Copy();
    /// Opens the folder of the saved pictures, with the files in it.
    Q_INVOKABLE void OpenFolder() const;
    Q_INVOKABLE void Close();

signals:
    void changed();
    void copiedChanged();

private:
    QString FileNames() const;
    QString Heading() const;
    QUrl Picture() const;
    bool HasPicture() const { return !Picture().isEmpty(); }

    QString _title;
    QString _subject;
    QString _text;
    QStringList _files;
    QStringList _mimes;
    bool _copied = false;
};

} // namespace Platform
