// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWindow>

namespace numbrix::windows {

// Keeps a top-level window's title bar in the user's light or dark app theme:
// applies the theme at once (create the follower before the window is first
// shown, so it never flashes light) and again whenever Windows broadcasts a
// colour or theme change.
class SystemThemeFollower final : public QAbstractNativeEventFilter {
public:
    explicit SystemThemeFollower(QWindow& window);
    ~SystemThemeFollower() override;
    SystemThemeFollower(const SystemThemeFollower&) = delete;
    SystemThemeFollower& operator=(const SystemThemeFollower&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QPointer<QWindow> window_;
};

}  // namespace numbrix::windows
