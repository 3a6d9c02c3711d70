#pragma once

#include "engine/graphics/Texture.h"
#include "engine/scene/Behaviour.h"
#include "lobby/import/ImportChoice.h"
#include "lobby/import/PictureFlips.h"
#include "platform/ICamera.h"

namespace Platform::Android {
class PermissionProvider;
}

namespace Tessaly::UI::Stitch {

/// The window that turns a photo, from the camera or the gallery, into a pattern for coins. It is no
/// WindowView, so the queue opens other windows over it.
class ImportView : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    /// The picture just as it will be stitched; null while there is none.
    Q_PROPERTY(Engine::Texture* preview READ Preview NOTIFY changed FINAL)
    Q_PROPERTY(double aspect READ Aspect NOTIFY changed FINAL)
    /// The accept controls are shown in place of the camera's.
    Q_PROPERTY(bool applying MEMBER _applying NOTIFY changed FINAL)
    Q_PROPERTY(bool hasCamera READ HasCamera NOTIFY changed FINAL)
    Q_PROPERTY(bool canSwitchCamera MEMBER _canSwitchCamera NOTIFY changed FINAL)
    /// A photo is being chosen or read, or the payment is on its way.
    Q_PROPERTY(bool busy MEMBER _busy NOTIFY changed FINAL)
    Q_PROPERTY(double sizeMin READ SizeMin CONSTANT FINAL)
    Q_PROPERTY(double sizeMax READ SizeMax CONSTANT FINAL)
    Q_PROPERTY(double size MEMBER _size NOTIFY changed FINAL)
    Q_PROPERTY(QSize patternSize READ PatternSize NOTIFY changed FINAL)
    Q_PROPERTY(int paletteSize READ PaletteSize NOTIFY changed FINAL)
    Q_PROPERTY(int currentPrice READ CurrentPrice NOTIFY changed FINAL)

public:
    enum class CameraType { NotSet = -1, Main = 0, Front = 1 };

    // The choice: ImportView.cpp

    Q_INVOKABLE void OnSizeChanged(double size);
    Q_INVOKABLE void OnRotate(bool clockwise);
    Q_INVOKABLE void OnUseThisImage();
    Q_INVOKABLE void OnRetakeImage();
    Q_INVOKABLE void Close();

    Engine::Texture* Preview() const { return _preview.get(); }
    double Aspect() const;
    static double SizeMin() { return ImportChoice::kSizeMin; }
    static double SizeMax() { return ImportChoice::kSizeMax; }
    QSize PatternSize() const { return _choice.patternSize; }
    int PaletteSize() const { return _choice.paletteSize; }
    int CurrentPrice() const { return _choice.price; }

    // The camera and the gallery: ImportViewSources.cpp

    Q_INVOKABLE void OnTakePicture();
    Q_INVOKABLE void OnSwitchCamera();
    Q_INVOKABLE void OnImport();

    bool HasCamera() const { return _cameraFeed != nullptr; }

signals:
    void changed();

protected:
    void OnActivated() override;
    void OnFrame() override;
    void OnDeactivated() override { DetachCamera(); }

private:
    void UpdateSize() { OnSizeChanged(_size); }
    /// Shows the picture under the current flips; a null one empties the preview.
    void ShowPicture(const QImage& picture);
    void ShowImportPanel();
    void ShowApplyPanel();
    void SetBusy(bool busy);

    bool InitializeCamera();
    bool SetCamera(CameraType type);
    void AttachCamera(const Platform::CameraDevice& device);
    void DetachCamera();
    void VerifyCameraPermission();
    void OnImageSelect(const QString& path);
    Engine::Routine LoadFile(QString path);
    void SetLoadedFilePreview(const QImage& picture);
    void OnPickerCancel();
    void OnPickerError(const QString& message);

    CameraType _currentCamera = CameraType::NotSet;
    std::unique_ptr<Platform::ICameraFeed> _cameraFeed;
    bool _canSwitchCamera = false;
    Platform::Android::PermissionProvider* _permissions = nullptr;

    /// As it came from the camera or the file.
    QImage _currentPicture;
    PictureFlips _flips;
    Engine::TexturePtr _preview;

    double _size = ImportChoice::kSizeMin;
    ImportChoice _choice;
    bool _applying = false;
    bool _busy = false;
};

} // namespace Tessaly::UI::Stitch
