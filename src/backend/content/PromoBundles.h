#pragma once

#include "backend/content/BundleFile.h"

/// The bundles of promotions. Each is checked against the backend once a run and then stays in memory.
class PromoBundles
{
public:
    /// No template until the bundle is there. `delayedResponse` is called when it has come promptly.
    Engine::Template Get(const QString& code, const QString& assetName,
                         std::function<void()> delayedResponse);

private:
    struct BundleData
    {
        std::optional<AssetBundle> bundle;
        bool isLoading = false;
    };

    void Located(const QString& code, const Platform::BackendReply& location,
                 const std::function<void()>& delayedResponse);

    QHash<QString, BundleData> _assetsLoaded;
    double _timeLoadStart = 0;
};
