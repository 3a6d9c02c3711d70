#pragma once

#include "engine/graphics/Texture.h"
#include "engine/scene/Behaviour.h"
#include "game/records/PixelData.h"
#include "lobby/library/PatternLibrary.h"

namespace Tessaly::Stitch::UI {

/// The lobby controller's events that do not depend on a controller being there.
class MenuEvents : public QObject
{
    Q_OBJECT

signals:
    /// The metas that the library lacked have arrived.
    void SceneLoaded();
};

/// The root of the lobby scene. It keeps the pattern library (whose queries it inherits) in step with the
/// backend, opens and saves the pattern that is played, and tells the views what has changed.
class MenuController : public Engine::Behaviour, public Tessaly::Stitch::UI::PatternLibrary
{
    Q_OBJECT
    QML_ELEMENT
    /// How many changed cells make a save.
    Q_PROPERTY(int saveFrequency MEMBER _saveFrequency NOTIFY settingsChanged FINAL)

public:
    /// Told whether the pattern opened, for play or on its completion screen.
    using OpenResponse = std::function<void(bool)>;

    inline static Engine::Ref<MenuController> instance;
    static MenuEvents* Events();

    // The library: MenuController.cpp

    /// The first album of the category "NEW" that is new, not owned and unlocked by ads, or null: only such
    /// an album can be offered for videos.
    static const Album* AlbumCanBeWatched();
    /// The first album on sale that is not owned, or null.
    static const Album* AlbumCanBeWatchedSale();

    void SetPatterns(const std::vector<PatternMetaPtr>& metas);
    void UpdatePattern(int patternId);
    void UpdateAlbum(int albumId);
    /// Forgets every stitch of a pattern.
    void ClearPattern(int patternId);
    /// How the making of an imported pattern ended.
    enum class ImportEnd { Made, NotPaid, NoRoom, NotKept, NotBuilt };
    /// Pays for an imported pattern, and then calls one of the two, once.
    using ImportCharge = std::function<void(std::function<void()> paid, std::function<void()> refused)>;

    /// Adds a pattern made from a picture, and opens it. It is charged for only once it is built and
    /// stored, and it is listed only once it is paid for; otherwise nothing of it is left. Without a
    /// charge it is free.
    void CreateCustomPattern(QSize size, int colorsAmount, const Engine::TexturePtr& preview,
                             const ImportCharge& charge = {},
                             const std::function<void(ImportEnd)>& ended = {});
    void OpenLastCustom();

    void OpenAlbum(const Album& album) { emit OnOpenAlbum(album); }
    void OpenPatternMenu(const PatternMetaPtr& meta, bool enableClear)
    {
        emit OnOpenPatternMenu(meta, enableClear);
    }
    /// Offers the album for sale and, given a meta, that one pattern for an ad.
    void BuyAlbum(int albumId, const PatternMetaPtr& patternMeta);

    Q_INVOKABLE void BackPressed();
    Q_INVOKABLE void OpenStore();
    Q_INVOKABLE void OpenPopup() { emit onOpenPopup(); }
    Q_INVOKABLE void ClosePopup() { emit onClosePopup(); }
    Q_INVOKABLE void OpenSettings() { emit onSettingBtnClick(); }
    Q_INVOKABLE void Share() { emit onShare(); }

    // Start-up: MenuControllerStartUp.cpp

    /// Makes the tutorial pattern's meta without asking the backend.
    Q_INVOKABLE void FakeLoadTutorialPattern();

    // The open pattern: MenuControllerSession.cpp

    void OpenGame(int id, const OpenResponse& response = {}, QQuickItem* opener = nullptr,
                  bool forceOpen = false);
    /// Shows a finished pattern's completion screen again.
    void OpenShare(int id, QQuickItem* opener = nullptr);
    void UpdateGame(const PixelList& pixels);
    /// Writes the open pattern's files, and returns when they are written.
    void Save();
    void Gamecompleted();
    Q_INVOKABLE void OpenLobby();
    Q_INVOKABLE void ClearDatasForCurrent();
    bool IsGame() const { return _isGame; }

    /// The pattern opened last, shared with the library. They stay set in the lobby.
    PatternMetaPtr CurrentMeta;
    PatternHistoryPtr CurrentHistory;
    ProgressDataPtr CurrentProgress;
    PatternDataPtr CurrentPatternData;

signals:
    void OnOpenAlbum(const Album& album);
    void OnBuyAlbum(const Album& album);
    void OnOpenPatternMenu(const PatternMetaPtr& meta, bool enableClear);
    void OnPatternsSetted();
    void OnPatternUpdated(int patternId);
    void OnAlbumUpdated(int albumId);
    void OnAlbumsSetted();
    void OnCategoryUpdated();
    void OnGameStart();
    void OnOpenLobby();
    void OnLogin();
    void OnGameCompletedEvent();
    void OnBackPressedEvent();
    void onSettingBtnClick();
    void onOpenPopup();
    void onClosePopup();
    void onShare();
    void settingsChanged();

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnAppPaused(bool paused) override;
    void OnDestroyed() override;

private:
    Engine::Routine StartUp();
    void OnCatalogueLoaded(const CategoryAlbumStructure& catalogue);
    void LoadMissingMeta(double retrySeconds);
    Engine::Routine MergeMissingMeta(std::vector<PatternMeta> metas);
    void LoadTutorPattern();

    enum class BuildEnd { Built, Failed, Overtaken };

    /// Builds a pattern's cells for the latest request to open one.
    void Build(const PatternMetaPtr& meta, const Engine::TexturePtr& preview,
               const std::function<void(BuildEnd)>& done);
    void OfferPattern(const Album& album, int patternId);
    void MakeCurrent(const PatternMetaPtr& meta, const PatternDataPtr& cells);
    void StartGame();
    void SaveRunningGame();
    void DropProgress(int patternId);
    /// For the analytics; nothing for a pattern that is in no album.
    std::optional<QString> CurrentAlbumName(const QString& nameForCustom) const;
    void ReportCompletion() const;
    void EndFirstSession();

    bool _isGame = false;
    int _saveFrequency = 20;
    int _changesAmount = 0;
    /// Counts the requests to open a pattern, so that a slow one can tell that it was overtaken.
    int _openRequests = 0;
};

} // namespace Tessaly::Stitch::UI
