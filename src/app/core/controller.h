// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace numbrix {

// Base of every stateful screen's controller. The registry runs onInit once,
// when it registers the controller, and onClose right before it discards one
// whose page has closed.
class Controller : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controllers come from the controller registry")

public:
    using QObject::QObject;
    ~Controller() override = default;

    virtual void onInit() {}
    virtual void onClose() {}
};

}  // namespace numbrix
