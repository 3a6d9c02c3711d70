/*
 * Measures frame rate and resident memory at intervals for labels to show, and asks the build type
 * and the device whether a developer's items may appear.
 */
#include "framework/debug/DebugComponents.h"

#include "engine/core/App.h"
#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/time/Time.h"
#include "platform/IDevice.h"
#include "platform/Services.h"

#include <unistd.h>

namespace Tessaly::Debuging {
namespace {

constexpr qint64 kBytesInMegabyte = 1'000'000;

bool IsEditor()
{
    return Platform::Get<Platform::IDevice>().IsEditor();
}

qint64 ResidentBytes()
{
    // The second field of statm counts resident pages; if the file cannot be read, the result is
    // 0.
    const QByteArray pages = Engine::Files::Read("/proc/self/statm").value_or("").split(' ').value(1);
    return pages.toLongLong() * sysconf(_SC_PAGESIZE);
}

} // namespace

bool IsDebugBuildOrEditor()
{
    return Engine::App::IsDebugBuild() || IsEditor();
}

void DebugFPSCounter::OnFrame()
{
    const double seconds = Engine::Time::RealDelta();
    if (seconds <= 0)
        return;
    _timeleft -= seconds;
    // Averages the rates, not the times: frames of 0.01 s and 0.04 s give (100 + 25) / 2 = 62.5,
    // though two frames in 0.05 s are 40 per second.
    _accum += 1 / seconds;
    ++_frames;
    if (_timeleft > 0)
        return;
    _text = "FPS " + QString::number(_accum / _frames, 'f', 2);
    _timeleft = _updateInterval;
    _accum = 0;
    _frames = 0;
    emit changed();
}

void DebugMemoryCounter::OnFrame()
{
    _updateTimer += Engine::Time::RealDelta();
    if (_updateTimer < updateInterval)
        return;
    _updateTimer = 0;
    _text = "MB " + QString::number(ResidentBytes() / kBytesInMegabyte);
    emit changed();
}

void ShowOnlyInEditor::OnFirstFrame()
{
    if (!IsEditor())
        parentItem()->setVisible(false);
}

void PreferenceCleaner::clear()
{
    Engine::Preferences::DeleteAll();
}

} // namespace Tessaly::Debuging
