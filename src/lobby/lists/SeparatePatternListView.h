#pragma once

#include "framework/lists/PlacerVertical.h"
#include "lobby/lists/AlbumBuyConfirm.h"
#include "lobby/lists/AlbumSummary.h"

namespace Tessaly::Stitch::UI {

class PatternView;

/// An album's page: its patterns, and the ways to unlock them.
class SeparatePatternListView : public Tessaly::Stitch::UI::AlbumSummary
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PlacerVertical* placer MEMBER _placer NOTIFY settingsChanged FINAL)
    Q_PROPERTY(
        Tessaly::Stitch::UI::AlbumBuyConfirm* albumConfirm MEMBER _albumConfirm NOTIFY settingsChanged FINAL)
    /// The template animates after it, and calls OnExit once the page has left.
    Q_PROPERTY(bool open MEMBER _open NOTIFY openChanged FINAL)

public:
    void InitializeAlbum(const Album& album);
    void SetElement(int index, QQuickItem* element);
    static void OnPatternClick(PatternView* tile);

    Q_INVOKABLE void StartAnim(bool open);
    Q_INVOKABLE void OnExit();
    Q_INVOKABLE void OpenBuyAlbumWindow();
    Q_INVOKABLE void BuyCurrentAlbum();

    std::function<void()> ExitAction;

signals:
    void settingsChanged();
    void openChanged();
    void scrollToTop();

protected:
    void Show(const Album& album) override { InitializeAlbum(album); }
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void ConfirmPurchase();
    /// The answer to a purchase or to an ad for an album.
    void AlbumAnswered(int albumId);
    void ShowUnlocked();

    PlacerVertical* _placer = nullptr;
    AlbumBuyConfirm* _albumConfirm = nullptr;
    std::vector<PatternMetaPtr> _patternMetas;
    bool _open = false;
    bool _buying = false;
    bool _justBuyed = false;
};

} // namespace Tessaly::Stitch::UI
