// SPDX-License-Identifier: MIT
#pragma once

#include "app/core/host_services.h"

namespace numbrix::host {

// Opens addresses with the desktop's default handler.
class HostUrlLauncher final : public UrlLauncher {
public:
    bool launchUrl(const QUrl& url) override;
};

}  // namespace numbrix::host
