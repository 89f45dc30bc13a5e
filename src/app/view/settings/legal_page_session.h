// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>

#include <memory>

#include "app/view/settings/web_view_controller.h"

namespace numbrix {

// The state of a legal page while it is open: its web view controller and
// the loading flag that decides whether the overlay covers the page. The
// page creates one, gives it the address and the item its web view fills,
// calls start() as it opens and close() when it goes. Where no web page can
// be shown in the window (no web engine here, or its page process could not
// start or ended), the page offers to open the address in the browser.
class LegalPageSession : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY addressChanged)
    Q_PROPERTY(QQuickItem* viewContainer READ viewContainer WRITE setViewContainer NOTIFY
                   viewContainerChanged)
    // The web view takes the place of the waiting text.
    Q_PROPERTY(bool initialized READ initialized NOTIFY stateChanged)
    // The overlay with the progress indicator covers the body.
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    // The page says that it cannot be shown here and offers the browser.
    Q_PROPERTY(bool offersBrowser READ offersBrowser NOTIFY stateChanged)
    Q_PROPERTY(State state READ state NOTIFY stateChanged)

public:
    enum class State {
        Starting,                    // until the web view is initialised
        Loading,                     // the first page is on its way
        Loaded,                      // the last notification was navigation-completed
        NavigatingAgain,             // a later navigation is on its way
        FailedBeforeInitialization,  // no web view: the browser is offered
        FailedAfterInitialization,   // the load request was refused
        Stopped,                     // the web engine's page process ended: the browser is offered
    };
    Q_ENUM(State)

    // `factory` makes the controller at start(); empty: the installed one.
    explicit LegalPageSession(QObject* parent = nullptr);
    LegalPageSession(WebViewControllerFactory factory, QObject* parent = nullptr);
    ~LegalPageSession() override;

    QString address() const { return address_; }
    void setAddress(const QString& address);
    QQuickItem* viewContainer() const { return viewContainer_; }
    void setViewContainer(QQuickItem* container);

    State state() const { return state_; }
    bool initialized() const;
    bool loading() const;
    bool offersBrowser() const;

    // Creates the controller, initialises it and loads the address. Later
    // calls do nothing.
    Q_INVOKABLE void start();
    // The page is going: nothing that answers afterwards changes it. The
    // controller (and with it the web view) is released now if it is still
    // starting, else with this object.
    Q_INVOKABLE void close();

signals:
    void addressChanged();
    void viewContainerChanged();
    void stateChanged();

private:
    void initializeAnswered(const QString& error);
    void loadAnswered(const QString& error);
    void loadingStateReported(WebLoadingState state);
    void viewFailed(const QString& error);
    void fail(const QString& error, State failedState);
    void setState(State state);
    // Wraps a step's continuation so that it runs only while this session
    // is open and still owns the controller that answered.
    template <typename Step>
    auto whileOpen(Step step);

    WebViewControllerFactory factory_;
    std::unique_ptr<WebViewController> controller_;
    QString address_;
    QPointer<QQuickItem> viewContainer_;
    State state_ = State::Starting;
    bool started_ = false;
    bool closed_ = false;
};

}  // namespace numbrix
