// SPDX-License-Identifier: MIT
#include "ui/shell/platform.h"

#include <QByteArray>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace zc {

QString displayUnavailableReason() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS) && !defined(Q_OS_ANDROID)
    // On X11 and Wayland desktops Qt needs a display server; without one it
    // would abort, so say so and let the caller exit cleanly.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return QStringLiteral(
            "zentorix-calculator: no display found (set DISPLAY or WAYLAND_DISPLAY, "
            "or QT_QPA_PLATFORM=offscreen)");
#endif
    return {};
}

bool outlineDrawnTranslucent(const QString& platformName) {
    return platformName.startsWith(QLatin1String("wayland"));
}

namespace {

const char* g_program = "";
// Qt's messages while the platform starts, printed once it is up.
std::vector<std::pair<QtMsgType, QString>> g_held;

void holdStartMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        g_held.emplace_back(type, message);
        return;
    }
    // Qt aborts once this handler returns; the program ends here instead, with one line.
    const QByteArray asked = qgetenv("QT_QPA_PLATFORM");
    std::fprintf(stderr,
                 "%s: cannot open a window: no usable X11 or Wayland display%s%s (Wayland also "
                 "needs the qt6-wayland package)\n",
                 g_program, asked.isEmpty() ? "" : " for QT_QPA_PLATFORM=", asked.constData());
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

PlatformStartGuard::PlatformStartGuard(const char* program) {
    g_program = program;
    g_held.clear();
    m_previous = qInstallMessageHandler(holdStartMessages);
}

PlatformStartGuard::~PlatformStartGuard() {
    qInstallMessageHandler(m_previous);
    for (const auto& [type, message] : g_held)
        if (m_previous != nullptr) m_previous(type, QMessageLogContext(), message);
    g_held.clear();
}

} // namespace zc
