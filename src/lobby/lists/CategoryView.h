#pragma once

#include "framework/lists/Placer.h"
#include "game/records/Album.h"
#include "game/records/Category.h"
#include "game/records/PatternMeta.h"

namespace Tessaly::Stitch::UI {

class PatternView;

/// One list of the lobby: album cards or pattern tiles, as its content type has it.
class CategoryView : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ContentType contentType MEMBER _contentType NOTIFY settingsChanged FINAL)
    Q_PROPERTY(Placer* singleAlbumplacer MEMBER _singleAlbumplacer NOTIFY settingsChanged FINAL)
    /// The model of the cards' list view, whose cards ask for their album with SetAlbumElement.
    Q_PROPERTY(int albumCount READ AlbumCount NOTIFY albumsChanged FINAL)
    Q_PROPERTY(int patternCount READ PatternCount NOTIFY patternsChanged FINAL)

public:
    enum ContentType { Category, MyAlbums, InProgress, Completed, Imported };
    Q_ENUM(ContentType)

    void InitializeData();
    /// Gives a list of the type Category its category.
    void InitializeCategory(const ::Category& category);
    void UpdateAlbum(int /*albumId*/) { InitializeData(); }
    Q_INVOKABLE void SetAlbumElement(QQuickItem* card, int indexInList) const;
    static void OnPatternClick(PatternView* tile);

    int AlbumCount() const { return static_cast<int>(_albums.size()); }
    int PatternCount() const { return _patternsMeta ? static_cast<int>(_patternsMeta->size()) : 0; }

signals:
    void settingsChanged();
    /// The cards must ask for their albums again.
    void albumsChanged();
    void patternsChanged();
    void scrollToTop();

protected:
    using Metas = std::vector<PatternMetaPtr>;

    /// Nothing for a content that this list does not show as tiles.
    virtual std::optional<Metas> GetPatternMetas(ContentType contentType) const;
    virtual std::vector<double> GetElementRatios(const Metas& metas) const;
    virtual void SetPatternElement(int indexInList, QQuickItem* element);

    void OnActivated() override;
    void OnDeactivated() override { emit scrollToTop(); }

private:
    void ShowAlbums(std::vector<Album> albums);
    void ShowPatterns(std::optional<Metas> metas);

    ContentType _contentType = Category;
    Placer* _singleAlbumplacer = nullptr;
    std::optional<::Category> _currentCategory;
    /// At most one of the two holds anything.
    std::vector<Album> _albums;
    std::optional<Metas> _patternsMeta;
};

} // namespace Tessaly::Stitch::UI
