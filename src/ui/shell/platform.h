// SPDX-License-Identifier: MIT
#pragma once
// The one place with platform-specific code.

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace zc {

/// Empty when a window can be shown; otherwise one line saying why not.
QString displayUnavailableReason();

/// Whether the window's rounded outline is drawn on a translucent window rather than cut by the
/// window mask alone. On X11 the mask cuts the shape, with or without a compositor; on Wayland a
/// mask only limits input (the corners still let clicks through), so the window there is
/// translucent and draws its own outline.
bool outlineDrawnTranslucent(const QString& platformName);

/// Held while the application object starts its platform plugin. When no plugin can start (no
/// display server, or Wayland without Qt's Wayland plugin), Qt would end the program with a fatal
/// message and SIGABRT; instead the program prints one line and exits with status 1. Qt's
/// messages from the start are held back and printed once the platform is up.
class PlatformStartGuard {
public:
    explicit PlatformStartGuard(const char* program);
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;

private:
    QtMessageHandler m_previous;
};

} // namespace zc
