#pragma once

#include "backend/account/UserInfo.h"
#include "backend/client/PropertySetCache.h"
#include "backend/content/PromoBundles.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Record.h"
#include "engine/graphics/Texture.h"
#include "framework/services/Module.h"
#include "platform/IBackend.h"

struct PatternData;
struct PromoList;

/// The backend client's events, which can be connected to before there is a client.
class GSEvents : public QObject
{
    Q_OBJECT

signals:
    /// After every login, and whenever else the account is worth reading again.
    void OnLoginSuccesfull();
    void OnLoginFailed(const QString& errors);
};

/// The game's client of the backend. It counts as initialised once the player is logged in, which holds
/// the launch until then. Answers come in a later frame: tie a callback to its owner with Engine::Guarded.
/// Any callback may be empty.
class GSServer : public Module
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Action = std::function<void()>;
    using TextAction = std::function<void(const QString&)>;
    /// The wallet that a reply carried, if any.
    using Balance = std::optional<Wallet>;

    inline static Engine::Ref<GSServer> instance;
    static GSEvents* Events();

    // The session (GSServer.cpp)

    void Init() override;
    /// Forgets the property sets, so that the configuration is read anew.
    QString UpdateData() override;
    void LoginAnonymus();
    static void FacebookLogin(const QString& accessToken, Action OnLoginSuccess, Action OnLoginFailed);
    bool CheckedConnection() const;
    void Connect();
    void Disconnect();

    /// `mainInfo` must last as long as this client. `data` is not called when the request fails.
    void GetUserInfo(UserInfo* mainInfo, Action data);
    void SetName(const QString& newName, Action success, TextAction error);
    void GetMessages(std::function<void(const std::vector<Engine::Json>&)> successResponse);
    static void PushNotificationKey(const QString& token);

    // Configuration and catalogue (GSServerData.cpp)

    /// Nothing while the set is not there yet; `onResponse` is called when it arrives.
    template <class T>
    static std::optional<T> GetProperty(const QString& propertySetName, const QString& propertyName,
                                        Action onResponse)
    {
        return Engine::FromJson<T>(GetPropertyJson(propertySetName, propertyName, std::move(onResponse)));
    }
    static Engine::Json GetPropertyJson(const QString& propertySetName, const QString& propertyName,
                                        Action onResponse);

    bool IsLoadingConfigs() const { return _configs.IsLoading(); }
    bool HasConfigs(const QString& propertySetName) const { return _configs.Has(propertySetName); }
    bool IsLoadingConfig(const QString& propertySetName) const { return _configs.Awaits(propertySetName); }

    /// A whole set, past the cache.
    template <class T>
    static void GetPropertySet(const QString& propertySetName,
                               std::function<void(const Engine::OrderedMap<QString, T>&)> responseAction,
                               Action failed)
    {
        const auto read = [responseAction = std::move(responseAction)](const Engine::Json& set) {
            Engine::OrderedMap<QString, T> records;
            for (const QString& name : set.Keys()) {
                if (std::optional<T> record = Engine::FromJson<T>(set[name]))
                    records.Set(name, std::move(*record));
            }
            if (responseAction)
                responseAction(records);
        };
        RequestPropertySet(propertySetName, read, std::move(failed));
    }
    static void GetPromos(std::function<void(const PromoList&)> responseAction, Action failed);

    template <class T>
    static void LoadData(const QString& eventKey, std::function<void(T)> successResponse, TextAction failed)
    {
        LoadDataJson(eventKey, QMetaType::fromType<T>().name(), ReaderOf<T>(std::move(successResponse)),
                     std::move(failed));
    }
    template <class T>
    static void LoadMissingMeta(const QString& eventKey, const std::vector<int>& ids,
                                std::function<void(T)> successResponse, TextAction failed)
    {
        LoadMissingMetaJson(eventKey, ids, ReaderOf<T>(std::move(successResponse)), std::move(failed));
    }

    // The game's events (GSServerEvents.cpp); a bool is whether the backend agreed

    static void SetSegmentsSet(const Engine::Json& segments, Action actionResponse);
    static void ChangeFirstSessionSegment();
    /// `extraData` is the text of a JSON object.
    static void UseLink(const QString& type, const QString& id, const QString& extraData, Action success);
    static void UseCurrency(const QString& currencyId, int amount, const QString& reason,
                            std::function<void(Balance, bool)> successResponse);
    /// The same event for a credit of `amount`, answered with the code of the reply's error, or with
    /// nothing when it was given. An error without a readable code answers an empty code.
    static void Credit(const QString& currencyId, int amount, const QString& reason,
                       std::function<void(Balance, std::optional<QString>)> answer);
    static void BuyBombs(std::function<void(Balance, bool)> responseAction);
    static void UseShield(int patternId, int colorId,
                          std::function<void(Balance, std::optional<PlayerScriptData>)> success,
                          std::function<void(Balance)> faild);
    static void PatternCompletted(int patternId, int rewardAmount,
                                  std::function<void(bool, Balance)> responseAction);
    static void ShareDone(std::function<void(bool, Balance)> responseAction);
    static void BuyAlbum(int albumId, std::function<void(int albumId, int coins)> success, Action faild);
    /// Adds the pattern to the player's own.
    static void GetPattern(int albumId, int patternId, Action faild = {});
    /// The same event, answered with the code of the reply's error, or with nothing when it was unlocked.
    static void UnlockPattern(int albumId, int patternId, std::function<void(std::optional<QString>)> answer);
    /// `failed` runs when the watch could not be counted.
    static void AdsAlbumWatched(int albumId, std::function<void(bool received, int watched)> responseAction,
                                Action failed = {});
    static void WatchAdsForPattern(int patternId, int adsNeeded,
                                   std::function<void(bool received, int watched)> responseAction);
    static void UseDaily(bool x2,
                         std::function<void(bool, Balance, int lastDaily, int daysInRow)> responseAction,
                         Action faild = {});
    static void SendPatternData(const PatternData& data, int id);
    static void UseProduct(const QString& productId, int amount,
                           std::function<void(Balance, bool)> successResponse);
    static void VirtualBought(const QString& shortCode, std::function<void(const QStringList&)> success);

    // Downloads and uploads (GSServerFiles.cpp)

    /// A transparent texture at once, which becomes the picture from the cache or the backend.
    /// `onComplete` also runs when the backend refuses; when the transfer fails, `onLost` runs instead.
    /// With `onlyCopy` (the player's own picture) the kept file is used however old it is, and set aside
    /// rather than deleted when it cannot be read.
    static Engine::TexturePtr GetImage(const QString& imageShortCode, int preferWidth, int preferHeight,
                                       Action onComplete, Action onLost = {}, bool onlyCopy = false);
    void LoadAndSetup(const QString& url, const Engine::TexturePtr& texture);
    /// No template while the bundle is not there yet; `delayedResponse` says when to ask again.
    static Engine::Template GetAssetBundle(const QString& shortCode, const QString& AssetName,
                                           Action delayedResponse);
    /// `done` is called when the upload has ended, well or not.
    static void SendLog(Action done = {});
    void ChangeTexture(const Engine::TexturePtr& texture, const QString& fileName);

signals:
    void configsReseted();

private:
    /// Hands a reply's script data on as a record; false when it is not one.
    using Reader = std::function<bool(const Engine::Json&)>;

    template <class T>
    static Reader ReaderOf(std::function<void(T)> take)
    {
        return [take = std::move(take)](const Engine::Json& json) {
            std::optional<T> record = Engine::FromJson<T>(json);
            if (record && take)
                take(std::move(*record));
            return record.has_value();
        };
    }
    static void LoadDataJson(const QString& eventKey, const QString& typeName, Reader read,
                             TextAction failed);
    static void LoadMissingMetaJson(const QString& eventKey, const std::vector<int>& ids, Reader read,
                                    TextAction failed);
    static void RequestPropertySet(const QString& name, std::function<void(const Engine::Json&)> take,
                                   Action failed);

    void GameSparksAvailable(bool state);
    void GameSparksAuthenticated(const QString& playerId);
    void SuccesfullLogin(const Platform::BackendReply& response);
    void LoginFailed(const Platform::BackendReply& response);
    void ScriptMessageReceived(const Engine::Json& message);
    static Engine::Routine RegisterPushToken(QString token);

    PropertySetCache _configs;
    PromoBundles _bundles;
    bool _subscribed = false;
};
