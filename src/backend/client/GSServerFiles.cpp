// Pictures and bundles that come from the backend, and the files that go to it.
#include "backend/account/UserManager.h"
#include "backend/boot/GLOBAL.h"
#include "backend/client/BackendCalls.h"
#include "backend/client/GSServer.h"
#include "engine/core/Console.h"
#include "engine/core/Files.h"
#include "engine/time/Job.h"
#include "engine/time/Time.h"
#include "game/records/WorkFileWork.h"
#include "platform/IWebLoader.h"

#include <QBuffer>
#include <QFileInfo>

using namespace Engine;
using Platform::BackendReply;
using Platform::WebResult;

namespace {

// 3000 hours is 125 days; after that a kept picture is downloaded again, unless it is the only
// copy.
constexpr std::chrono::hours kPreviewLifetime(3000);

Platform::IWebLoader& Web()
{
    return Platform::Get<Platform::IWebLoader>();
}

// A reply without a readable url gives an empty address, which the callers pass on to the web
// loader as it is.
QString AddressIn(const BackendReply& reply)
{
    return reply.body["url"].ToString().value_or(QString());
}

// False means the bytes could not be decoded. DownloadPicture then treats the picture as lost and
// does not write the bytes to disk.
bool Show(Texture& texture, const QByteArray& encoded)
{
    if (!texture.LoadImage(encoded))
        return false;
    texture.Apply();
    return true;
}

/// A kept picture that is the only copy never grows stale: the backend has none to send.
bool IsFresh(const QFileInfo& file, bool onlyCopy)
{
    // The age runs from the last change of the file to now in UTC, so a file dated in the future
    // has a negative age and counts as fresh.
    return file.isFile() &&
           (onlyCopy || std::chrono::seconds(file.lastModified().secsTo(Time::UtcNow())) <= kPreviewLifetime);
}

// Takes two steps: the backend turns the code into an address, then the address is fetched. A
// refusal by the backend is logged and ends in onComplete; onLost is for a fetch that fails or
// bytes that do not decode.
void DownloadPicture(const QString& code, const QString& path, const TexturePtr& texture,
                     const GSServer::Action& onComplete, const GSServer::Action& onLost)
{
    const auto take = [path, texture, onComplete, onLost](const WebResult& result) {
        if (result.Failed() || !Show(*texture, result.bytes)) {
            CallIfSet(onLost);
            return;
        }
        // A failed write is ignored because the texture already shows the picture; without the
        // file, the next load has to download it again.
        std::ignore = Files::Write(path, result.bytes);
        CallIfSet(onComplete);
    };
    Backend().GetDownloadable(code, [take, onComplete](const BackendReply& reply) {
        if (reply.HasErrors()) {
            Console::Info(reply.ErrorsText());
            CallIfSet(onComplete);
        } else {
            Web().Fetch(AddressIn(reply), take);
        }
    });
}

// The parameters are taken by value because the routine goes on after its caller has returned,
// when references could dangle. A missing, stale or undecodable file leads to the download, even
// with onlyCopy.
Routine LoadPicture(QString code, TexturePtr texture, GSServer::Action onComplete, GSServer::Action onLost,
                    bool onlyCopy)
{
    // The caller must have the texture before it is told that it is complete.
    co_await NextFrame();
    const QString path = WorkFileWork::GetFullPath("PatternsData/" + code, "Preview", ".jpg");
    if (IsFresh(QFileInfo(path), onlyCopy)) {
        // Read and decoded on a worker: a page of covers would otherwise hold up a frame.
        Job<QImage> decoding([path] { return Texture::Decode(Files::Read(path).value_or(QByteArray())); });
        co_await Until([&] { return decoding.IsDone(); });
        if (const QImage picture = decoding.Take().value_or(QImage()); !picture.isNull()) {
            texture->SetImage(picture);
            texture->Apply();
            CallIfSet(onComplete);
            co_return;
        }
        // The only copy is kept for whoever can mend it; another is downloaded again.
        if (onlyCopy)
            Files::SetAside(path);
        else
            QFile::remove(path);
    }
    DownloadPicture(code, path, texture, onComplete, onLost);
}

Platform::WebForm Form(const QString& fileName, const QString& contentType, const QByteArray& bytes)
{
    return {{{"someField", "someData"}}, fileName, contentType, bytes};
}

// Both the upload and the local copy use the same JPEG bytes. The lambda holds its own copy of
// them, since the buffer is gone by the time the result arrives.
void UploadToServer(const QString& address, const QImage& picture, const QString& fileName)
{
    QBuffer jpeg;
    picture.save(&jpeg, "JPEG");
    const auto keepCopy = [address, bytes = jpeg.data()](const WebResult& result) {
        if (result.Failed()) {
            ShowConnectionProblems();
            Console::Info("upload failed" + result.error);
            return;
        }
        // The local name is the last part of the address without its query: "pics/abc.jpg?x=1"
        // gives "abc.jpg". The extension is therefore passed empty.
        const QString path =
            WorkFileWork::GetFullPath("icons", address.section('/', -1).section('?', 0, 0), "");
        if (!path.isEmpty() && Files::Write(path, bytes))
            emit UserManager::Events()->onDetailsChanged();
    };
    Web().Post(address, Form(fileName + ".jpg", "image/jpg", jpeg.data()), keepCopy);
}

} // namespace

// Returns the texture at once and fills it later through LoadPicture. When it returns null,
// neither callback is ever called. The code becomes part of a file path, so it must pass the plain
// name check first.
TexturePtr GSServer::GetImage(const QString& imageShortCode, int preferWidth, int preferHeight,
                              Action onComplete, Action onLost, bool onlyCopy)
{
    if (!instance)
        return nullptr;
    if (!Files::IsPlainName(imageShortCode)) {
        Console::Info("null");
        return nullptr;
    }
    TexturePtr texture = Texture::Make(preferWidth, preferHeight);
    instance->StartRoutine(
        LoadPicture(imageShortCode, texture, std::move(onComplete), std::move(onLost), onlyCopy));
    return texture;
}

// A failed fetch leaves the texture as it was, and the caller is not told.
void GSServer::LoadAndSetup(const QString& url, const TexturePtr& texture)
{
    Web().Fetch(url, [texture](const WebResult& result) {
        if (!result.Failed())
            Show(*texture, result.bytes);
    });
}

// Without an instance the result is an empty template and delayedResponse is dropped uncalled.
Template GSServer::GetAssetBundle(const QString& shortCode, const QString& AssetName, Action delayedResponse)
{
    return instance ? instance->_bundles.Get(shortCode, AssetName, std::move(delayedResponse)) : Template();
}

// Calls done whether or not the log got through: after a refusal, or after the upload with its
// result ignored. The log text is read when the upload address arrives, so it includes lines
// written while waiting.
void GSServer::SendLog(Action done)
{
    Backend().GetUploadUrl([done = std::move(done)](const BackendReply& reply) {
        if (reply.HasErrors()) {
            CallIfSet(done);
            return;
        }
        Web().Post(AddressIn(reply),
                   Form(UserManager::Info().userId + ".txt", "text/txt", GLOBAL::logger.Text().toUtf8()),
                   [done](const WebResult&) { CallIfSet(done); });
    });
}

void GSServer::ChangeTexture(const TexturePtr& texture, const QString& fileName)
{
    if (!texture || !Files::IsPlainName(fileName))
        return;
    // The picture is taken from the texture when the reply comes, so changes made to it in the
    // meantime are uploaded too.
    Backend().GetUploadUrl([texture, fileName](const BackendReply& reply) {
        if (reply.HasErrors())
            Console::Info(reply.body.Text());
        else
            UploadToServer(AddressIn(reply), texture->Image(), fileName);
    });
}
