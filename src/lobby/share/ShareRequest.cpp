/*
 * Collects texts and files through chained setters and hands them to the Android share plugin in
 * one call. Share either goes through OrdinaryShare, which refuses an empty request, or through
 * ShareNativeWay, which aims at a network's app and falls back to OrdinaryShare when the app is
 * absent. Both end in Send. The setters only fill fields, so they must come before Share.
 */
#include "lobby/share/ShareRequest.h"

#include "backend/boot/GLOBAL.h"
#include "engine/core/Console.h"
#include "platform/AndroidClasses.h"
#include "platform/IAndroidBridge.h"
#include "platform/IDevice.h"
#include "platform/Services.h"

#include <QFileInfo>

namespace {

QVariant CallPlugin(const QString& method, const QVariantList& arguments)
{
    return Platform::Get<Platform::IAndroidBridge>().CallStatic(Platform::AndroidClasses::kShare, method,
                                                                arguments);
}

// Null and empty differ here: a null QString keeps the earlier value, while an empty one that is
// not null replaces it.
void SetIfPresent(QString& field, const QString& value)
{
    if (!value.isNull())
        field = value;
}

} // namespace

ShareRequest& ShareRequest::SetSubject(const QString& subject)
{
    SetIfPresent(_subject, subject);
    return *this;
}

ShareRequest& ShareRequest::SetText(const QString& text)
{
    SetIfPresent(_text, text);
    return *this;
}

ShareRequest& ShareRequest::SetTitle(const QString& title)
{
    SetIfPresent(_title, title);
    return *this;
}

ShareRequest& ShareRequest::SetHashTag(const QString& hashTag)
{
    SetIfPresent(_hashTag, hashTag);
    return *this;
}

ShareRequest& ShareRequest::SetTarget(const QString& androidPackageName, const QString& androidClassName)
{
    // Without a package name the class name is ignored too, as it means nothing alone.
    if (!androidPackageName.isEmpty()) {
        _target.packageName = androidPackageName;
        SetIfPresent(_target.className, androidClassName);
    }
    return *this;
}

ShareRequest& ShareRequest::AddFile(const QString& filePath, bool video)
{
    if (const QFileInfo file(filePath); file.isFile()) {
        // Both lists grow together, so _mimes[i] describes _files[i]. The type comes from the flag
        // and the suffix: "a.png" as a picture gives "image/png", "b.mp4" as a video "video/mp4".
        _files.append(filePath);
        _mimes.append((video ? "video/" : "image/") + file.suffix());
    } else {
        Engine::Console::Error("File does not exist at path or permission denied: " + filePath);
    }
    return *this;
}

void ShareRequest::Share(ShareNetworks shareNetwork)
{
    // A standard exception from the plugin call ends here as a log entry, so the caller gets no
    // sign of the failure.
    try {
        if (shareNetwork == ShareNetworks::All)
            OrdinaryShare();
        else
            ShareNativeWay(shareNetwork);
    } catch (const std::exception&) {
        GLOBAL::Log("Fail to share on " + Platform::Get<Platform::IDevice>().Model(), LogType::Error);
    }
}

bool ShareRequest::TargetExists(const QString& androidPackageName, const QString& androidClassName)
{
    return !androidPackageName.isEmpty() &&
           CallPlugin("TargetExists", {androidPackageName, androidClassName}).toBool();
}

std::optional<ShareRequest::Target> ShareRequest::FindTarget(const QString& packageNameRegex,
                                                             const QString& classNameRegex)
{
    if (packageNameRegex.isEmpty())
        return std::nullopt;
    const QString answer = CallPlugin("FindMatchingTarget", {packageNameRegex, classNameRegex}).toString();
    const qsizetype split = answer.indexOf('>');
    // The plugin answers "package>class". For "a.b>C" the split is 3, giving "a.b" and "C". No
    // separator gives -1 and, like an empty half on either side, yields no target.
    if (split <= 0 || split == answer.size() - 1)
        return std::nullopt;
    return Target{answer.left(split), answer.mid(split + 1)};
}

void ShareRequest::OrdinaryShare() const
{
    // A title alone does not count as content, so a request with nothing else is only warned
    // about.
    if (_files.isEmpty() && _subject.isEmpty() && _text.isEmpty())
        Engine::Console::Warning("Share Error: attempting to share nothing!");
    else
        Send();
}

void ShareRequest::ShareNativeWay(ShareNetworks shareNetwork)
{
    _text = _hashTag;
    if (shareNetwork == ShareNetworks::Instagram)
        _target.packageName = "com.instagram.android";
    else if (shareNetwork == ShareNetworks::Facebook)
        _target.packageName = "com.facebook.katana";

    if (TargetExists(_target.packageName))
        return Send();
    // Cleared so that Send does not name an app that is not installed.
    _target.packageName.clear();
    Engine::Console::Info("target absent ");
    OrdinaryShare();
}

void ShareRequest::Send() const
{
    // The plugin takes its arguments by position, so this order is part of the contract with its
    // Share method.
    CallPlugin("Share", {_target.packageName, _target.className, _files, _mimes, _subject, _text, _title});
}
