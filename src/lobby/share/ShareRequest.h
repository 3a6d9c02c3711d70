#pragma once

#include <QStringList>

#include <optional>

enum class ShareNetworks { All = 0, Instagram = 1, Facebook = 2 };

/// Texts and files to hand to another app:
///
///     ShareRequest().SetText(link).SetSubject("sharing").Share(ShareNetworks::All);
///
/// A setter ignores a null string.
class ShareRequest
{
public:
    struct Target
    {
        QString packageName;
        QString className;

        bool operator==(const Target&) const = default;
    };

    ShareRequest& SetSubject(const QString& subject);
    ShareRequest& SetText(const QString& text);
    ShareRequest& SetTitle(const QString& title);
    /// Takes the text's place when sharing to a network's own app.
    ShareRequest& SetHashTag(const QString& hashTag);
    ShareRequest& SetTarget(const QString& androidPackageName, const QString& androidClassName = {});
    /// A file that does not exist is reported and left out.
    ShareRequest& AddFile(const QString& filePath, bool video);

    /// Opens the network's app, or the share sheet for `All` and when that app is absent.
    void Share(ShareNetworks shareNetwork);
    void ShareFacebook() const { OrdinaryShare(); }

    static bool TargetExists(const QString& androidPackageName, const QString& androidClassName = {});
    static std::optional<Target> FindTarget(const QString& packageNameRegex,
                                            const QString& classNameRegex = {});

private:
    void OrdinaryShare() const;
    void ShareNativeWay(ShareNetworks shareNetwork);
    void Send() const;

    QString _subject;
    QString _text;
    QString _title;
    QString _hashTag;
    Target _target;
    QStringList _files;
    QStringList _mimes;
};
