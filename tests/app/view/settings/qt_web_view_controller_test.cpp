// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

#include "app/core/host_services.h"
#include "app/view/settings/kept_web_view.h"
#include "app/view/settings/qt_web_view_controller.h"
#include "support/qt_application.h"

namespace numbrix {
namespace {

// A host whose web engine is always ready; no view is made from it here.
class ReadyWebEngine : public WebViewSupport {
public:
    bool isAvailable() const override { return true; }
    bool prepare() override { return true; }
};

// A page in a window, and the view kept from an earlier page (any item
// stands for the web view).
class QtWebViewControllerTest : public test::QtApplicationTest {
protected:
    void SetUp() override {
        HostServices services;
        services.webView = &engineReady_;
        installHostServices(services);
        engine_.addImportPath(QStringLiteral("qrc:/qt/qml"));
        // The page, made by the engine so that the keeper it finds is this
        // engine's.
        QQmlComponent component(&engine_);
        component.setData("import QtQuick\nimport Numbrix\nItem {}", QUrl());
        page_ = qobject_cast<QQuickItem*>(component.create());
        ASSERT_NE(page_, nullptr);
        window_ = std::make_unique<QQuickWindow>();
        page_->setParentItem(window_->contentItem());
        keeper_ = KeptWebView::of(engine_);
        ASSERT_NE(keeper_, nullptr);
        view_ = new QQuickItem;
        keeper_->keep({view_, QUrl(QStringLiteral("https://example.com/privacy")),
                       KeptWebView::Progress::Shown},
                      window_.get());
    }
    void TearDown() override {
        delete page_.data();
        installHostServices({});
    }

    ReadyWebEngine engineReady_;
    QQmlEngine engine_;
    std::unique_ptr<QQuickWindow> window_;
    QPointer<QQuickItem> page_;
    KeptWebView* keeper_ = nullptr;
    QPointer<QQuickItem> view_;
};

TEST_F(QtWebViewControllerTest, APageLeavingItsWindowGivesItsViewBackToBeKept) {
    auto controller = std::make_unique<QtWebViewController>(page_);
    bool initialized = false;
    controller->initialize([&initialized](const QString& error) {
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        initialized = true;
    });
    test::processPendingEvents();
    ASSERT_TRUE(initialized);
    ASSERT_EQ(view_->parentItem(), page_.data());  // the kept view, lent
    // As a closed page goes: out of the window first, then destroyed.
    page_->setParentItem(nullptr);
    controller.reset();
    ASSERT_FALSE(view_.isNull());
    const KeptWebView::Kept kept = keeper_->take();
    EXPECT_EQ(kept.view, view_.data());
    EXPECT_EQ(kept.progress, KeptWebView::Progress::Shown);
    delete kept.view;
}

}  // namespace
}  // namespace numbrix
