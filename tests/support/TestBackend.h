#pragma once

#include "engine/core/Json.h"
#include "game/records/Wallet.h"
#include "server/LocalBackend.h"

#include <QTemporaryDir>
#include <QUrl>

#include <vector>

/// The real backend with a private copy of the shipped content, as a test sees it from behind. What
/// concerns "the player" logs in with the device of the open game; done before the first launch, that
/// makes them a known player.
class TestBackend
{
public:
    TestBackend();

    QUrl Url() const;
    QString DataFolder() const { return _folder.filePath("data"); }
    /// Takes the backend down, and brings it back at the same address with the same data.
    void Stop() { _server.reset(); }
    void Start();

    // The content, which the game finds at its next request

    /// One member of the general configuration.
    void SetConfig(const QString& member, const Engine::Json& value);
    void SetProperty(const QString& set, const QString& property, const Engine::Json& value);
    void SetRemoteValue(const QString& key, const Engine::Json& value);
    void ClearPromotions() { WriteContent("property-sets/Promos.json", "{}"); }
    /// Leaves the daily bonus the only promotion, with these coins on its days.
    void SetOnlyDailyCoins(const std::vector<int>& days);
    void WriteContent(const QString& path, const QByteArray& bytes);
    Engine::Json ReadContent(const QString& path) const;

    // The player

    Engine::Json Account();
    /// Sends an event and answers with the whole reply.
    Engine::Json Event(const QString& key, const Engine::Json& attributes = Engine::Json::Object());
    /// Any route, as the player. A null body makes it a GET.
    Engine::Json AsPlayer(const QString& route, const Engine::Json& body = {});
    Wallet GetWallet();
    void SetWallet(const Wallet& wallet);

    /// Any route, with any token. A null body makes it a GET.
    Engine::Json Request(const QString& route, const Engine::Json& body = {},
                         const QString& token = {}) const;

private:
    QString Token();

    QTemporaryDir _folder;
    int _port = 0;
    std::optional<Server::LocalBackend> _server;
    QString _token;
};
