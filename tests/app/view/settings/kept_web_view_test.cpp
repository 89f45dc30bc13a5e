// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <chrono>
#include <memory>

#include "app/view/settings/kept_web_view.h"
#include "support/qt_application.h"

namespace numbrix {
namespace {

using namespace std::chrono_literals;

// A view given back by its page, kept in a window. Any item stands for the
// web view: what is kept, for how long, does not depend on what it shows.
class KeptWebViewTest : public test::QtApplicationTest {
protected:
    void SetUp() override {
        window_ = std::make_unique<QQuickWindow>();
        page_ = new QQuickItem(window_->contentItem());
        keeper_ = std::make_unique<KeptWebView>(engine_);
        keeper_->setIdleLimit(500ms);
        view_ = new QQuickItem(page_);
        keeper_->keep({view_, QUrl(QStringLiteral("https://example.com/privacy")),
                       KeptWebView::Progress::Shown},
                      window_.get());
    }

    QQmlEngine engine_;
    std::unique_ptr<QQuickWindow> window_;
    QQuickItem* page_ = nullptr;
    std::unique_ptr<KeptWebView> keeper_;
    QPointer<QQuickItem> view_;
};

TEST_F(KeptWebViewTest, AViewTakenBackSoonIsTheKeptOneStillDrawn) {
    QTest::qWait(50);
    const KeptWebView::Kept kept = keeper_->take();
    EXPECT_EQ(kept.view, view_.data());
    EXPECT_EQ(kept.progress, KeptWebView::Progress::Shown);
    delete kept.view;
}

TEST_F(KeptWebViewTest, AViewLeftUnusedPastTheLimitIsDeleted) {
    EXPECT_TRUE(QTest::qWaitFor([this] { return view_.isNull(); }, 2000));
    EXPECT_EQ(keeper_->take().view, nullptr);
}

TEST_F(KeptWebViewTest, TakingAndKeepingAgainStartsTheLimitAfresh) {
    QTest::qWait(350);
    const KeptWebView::Kept kept = keeper_->take();
    ASSERT_EQ(kept.view, view_.data());
    QTest::qWait(350);  // lent to a page: never dropped meanwhile
    ASSERT_FALSE(view_.isNull());
    keeper_->keep(kept, window_.get());
    QTest::qWait(200);  // 900 ms since the first keep, 200 since this one
    EXPECT_FALSE(view_.isNull());
    EXPECT_TRUE(QTest::qWaitFor([this] { return view_.isNull(); }, 2000));
}

}  // namespace
}  // namespace numbrix
