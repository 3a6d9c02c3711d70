// What the executable finds in the media library, by name.
#include "platform/desktop/media/ondemand/MediaFunctions.h"

extern "C" Q_DECL_EXPORT const Platform::MediaLibrary* BrimlowMediaLibrary()
{
    static const Platform::MediaLibrary library{Platform::OpenMp4, Platform::Cameras, Platform::OpenCamera};
    return &library;
}
