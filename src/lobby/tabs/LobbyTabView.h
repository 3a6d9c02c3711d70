#pragma once

#include "engine/core/PerRun.h"
#include "game/records/Album.h"
#include "game/records/PatternMeta.h"
#include "lobby/tabs/TabViewBase.h"

namespace Tessaly::UI::Stitch {
class AlbumPurchaseView;
}

namespace Tessaly::Stitch::UI {

class PatternMenuView;
class SeparatePatternListView;

/// The lobby: its tabs under a title and, in front of them, the album page, the pattern menu and the album
/// purchase window, which it makes when the lobby controller asks for them.
class LobbyTabView : public Tessaly::Stitch::UI::TabViewBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER _title NOTIFY changed FINAL)
    Q_PROPERTY(State animatorState MEMBER _state NOTIFY changed FINAL)
    /// What plays the states; without it tabs switch at once.
    Q_PROPERTY(QQuickItem* lobbyAnimator MEMBER _lobbyAnimator NOTIFY changed FINAL)
    /// All that an album page hides.
    Q_PROPERTY(QQuickItem* objMain MEMBER _objMain NOTIFY changed FINAL)
    Q_PROPERTY(QQuickItem* importTab MEMBER _importTab NOTIFY changed FINAL)
    Q_PROPERTY(QQuickItem* profileTab MEMBER _profileTab NOTIFY changed FINAL)

public:
    enum State { LobbyIn = 1, LobbyOut, Closing, Opening };
    Q_ENUM(State)

    /// The old tab has animated out.
    inline static Engine::PerRun<bool> TabClosed;

    void OpenTab(Tessaly::UI::TabOpener* opener) override;
    void OpenDefaultTab();
    Q_INVOKABLE void SetTitle(const QString& title);

    void OnOpenAlbum(const Album& album);
    /// Refreshes the album page if it shows that album.
    void UpdatePatterns(int albumId);
    void OnBuyAlbum(const Album& album);
    void OnOpenPatternMenu(const PatternMetaPtr& meta, bool enableClear);
    void OnOpenGame() { setVisible(false); }

signals:
    void changed();

protected:
    void OnActivated() override;

private:
    Engine::Routine AnimateSwitch(Tessaly::UI::TabOpener* opener);
    void Switch(Tessaly::UI::TabOpener* opener);
    void Play(State state, const QString& animation);
    void CloseAlbum();

    QString _title;
    State _state = Opening;
    QQuickItem* _lobbyAnimator = nullptr;
    QQuickItem* _objMain = nullptr;
    QQuickItem* _importTab = nullptr;
    QQuickItem* _profileTab = nullptr;
    Engine::Ref<SeparatePatternListView> _patternList;
    Engine::Ref<PatternMenuView> _patternMenu;
    Engine::Ref<Tessaly::UI::Stitch::AlbumPurchaseView> _albumPurchase;
    std::optional<int> _currentAlbum;
    Engine::TaskHandle _switching;
};

} // namespace Tessaly::Stitch::UI
