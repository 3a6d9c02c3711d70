#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace Platform {

struct WebResult
{
    QByteArray bytes;
    /// Empty when all went well.
    QString error;

    bool Failed() const { return !error.isEmpty(); }
};

/// A multipart form with one file, in the part "file".
struct WebForm
{
    std::vector<std::pair<QString, QString>> fields;
    QString fileName;
    QString contentType;
    QByteArray bytes;
};

/// Fetches from and posts to web addresses, and no other kind. It answers later, on the main thread.
class IWebLoader
{
public:
    /// May be empty.
    using Handler = std::function<void(const WebResult&)>;

    virtual ~IWebLoader() = default;

    virtual void Fetch(const QString& address, Handler handler) = 0;
    virtual void Post(const QString& address, const WebForm& form, Handler handler) = 0;
};

} // namespace Platform
